/*
 * World points, view coordinates and pixels are converted through one projection, whose aspect
 * follows the screen or the texture size. Enabled cameras stand in the stage's list as raw
 * pointers, so onDisable has to take them out.
 */
#include "platform/render/camera.h"

#include <glm/ext/matrix_clip_space.hpp>

#include "platform/app/engine.h"
#include "platform/render/graphics.h"
#include "platform/render/stage.h"

namespace vetla {

Vec3 Camera::worldToViewport(Vec3 point) const {
  const Vec3 local = glm::inverse(object().rotation()) * (point - object().position());
  // The division below needs a depth other than 0. Behind the camera z is negative, and x and y
  // come out mirrored.
  if (local.z == 0) return Vec3(0);
  const Vec2 clip = projection() * Vec4(local, 1);
  return {clip / local.z / 2.0f + 0.5f, local.z};
}

Ray Camera::screenPointToRay(Vec2 pixel) const {
  const Mat4 lens = projection();
  // Undoes the projection at depth 1: in a view of 800 by 600, pixel (400, 300) gives a slope of 0
  // and a ray straight ahead.
  const Vec2 slope = (pixel / viewSize() * 2.0f - 1.0f) / Vec2(lens[0][0], lens[1][1]);
  return {object().position(), object().rotation() * glm::normalize(Vec3(slope, 1))};
}

Picture Camera::texture() {
  if (!texture_) {
    const glm::ivec2 size = glm::max(textureSize, 1.0f);
    Pixels blank{size.x, size.y, std::vector<std::uint8_t>(std::size_t(size.x) * size.y * 4)};
    texture_ = std::make_shared<Texture>(object().name(), std::move(blank));
  }
  return texture_;
}

Mat4 Camera::projection() const {
  constexpr float horizon = 1000;
  const Vec2 size = viewSize();
  // The far plane lies at 1000 or beyond, so with a farClipPlane of 100 things past 100 are not
  // cut off there.
  return glm::perspectiveLH_NO(glm::radians(fieldOfView), size.x / size.y, nearClipPlane,
                               std::max(horizon, farClipPlane));
}

void Camera::validate() {
  if (fieldOfView <= 0 || fieldOfView >= 180) throw ContentError("fieldOfView must be between 0 and 180");
  if (nearClipPlane <= 0 || farClipPlane <= nearClipPlane)
    throw ContentError("nearClipPlane must be between 0 and farClipPlane");
}

void Camera::onEnable() { engine().graphics().stage().cameras.push_back(this); }

void Camera::onDisable() { std::erase(engine().graphics().stage().cameras, this); }

// At least 1 each way, so that projection never divides by a height of 0.
Vec2 Camera::viewSize() const { return glm::max(drawsToScreen() ? engine().screenSize() : textureSize, 1.0f); }

REGISTER_COMPONENTS(Camera)

}  // namespace vetla
