/*
 * Steers the view from swipes and draws the camera back from nearby surfaces. Sideways swipes turn
 * the body and vertical ones tilt the head, at speeds read from the sensitivity setting each
 * frame, so a change takes effect at once.
 */
#include "player/look.h"

#include "platform/input/input.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "ui/sensitivity.h"

namespace vetla {
namespace {
constexpr float pitchShare = 0.5f;
constexpr float gain = 1.2f;
constexpr float steepestPitch = 80;
}  // namespace

void CameraFollowExample::start() {
  YawSpeed = saveSensitivityData::sliderValue(engine());
  PitchSpeed = YawSpeed * pitchShare;
  callAfter(2, [this] { cameraFarClipPlane(); });
}

void CameraFollowExample::cameraFarClipPlane() { get<Camera>().farClipPlane = 33; }

void CameraFollowExample::update() {
  YawSpeed = saveSensitivityData::sliderValue(engine());
  PitchSpeed = playerActive->activeSelf() ? YawSpeed * pitchShare : 0;

  const float yaw = input().axis("Mouse X") * YawSpeed * gain * deltaTime();
  if (yaw != 0) player->rotateWorld({0, yaw, 0});

  rotationx += input().axis("Mouse Y") * PitchSpeed * gain * deltaTime();
  // Clamping the stored angle, not just the applied one, means a swipe past the limit leaves
  // nothing to undo before the head moves back.
  rotationx = glm::clamp(rotationx, -steepestPitch, steepestPitch);
  playerHead->setLocalAngles({-rotationx, playerHead->localAngles().y, 0});
}

void WallStandOff::update() {
  // What stands behind him, a wall or her, is never drawn into.
  constexpr float behindMargin = 0.15f;
  const Ray ahead = object().forwardRay();
  const std::optional<RayHit> front = physics().raycast(ahead, nearest, defaultRayLayers);
  const std::optional<RayHit> back = physics().raycast({ahead.origin, -ahead.direction}, deepest + behindMargin);
  const float room = back ? std::max(back->distance - behindMargin, 0.0f) : deepest;
  // With the defaults, a wall 0.7 ahead asks for 0.3; something 0.35 behind leaves room for only
  // 0.2, so 0.2 is wanted.
  const float wanted = front ? std::min(nearest - front->distance, room) : 0;

  float& standOff = get<Camera>().standOff;
  const float step = speed * deltaTime();
  // The outer limit ignores the speed: if the room behind shrinks, the eye moves forward at once.
  standOff = std::min(glm::clamp(wanted, standOff - step, standOff + step), room);
}

REGISTER_COMPONENTS(CameraFollowExample, WallStandOff)

}  // namespace vetla
