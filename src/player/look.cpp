#include "player/look.h"

#include "platform/input/input.h"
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
  rotationx = glm::clamp(rotationx, -steepestPitch, steepestPitch);
  playerHead->setLocalAngles({-rotationx, playerHead->localAngles().y, 0});
}

REGISTER_COMPONENTS(CameraFollowExample)

}  // namespace vetla
