/*
 * Converts between angles, directions and quaternions, and offers small helpers for turning and
 * repeating motion. The axes from the header fix the signs: yaw turns about up, pitch about right
 * and roll about forward.
 */
#include "platform/scene/math.h"

#include <cmath>

namespace vetla {
namespace {
constexpr float tiny = 1e-6f;
}

Quat fromAngles(Vec3 degrees) {
  const Vec3 radians = glm::radians(degrees);
  // The rightmost factor acts first, hence roll, then pitch, then yaw. `toAngles` undoes exactly
  // this order.
  return glm::angleAxis(radians.y, worldUp) * glm::angleAxis(radians.x, worldRight) *
         glm::angleAxis(radians.z, worldForward);
}

Vec3 toAngles(Quat rotation) {
  const Vec3 forward = rotation * worldForward, right = rotation * worldRight, up = rotation * worldUp;
  const float level = glm::length(horizontal(forward));
  const float pitch = std::atan2(-forward.y, level);
  // Looking straight up or down, yaw and roll turn about the same axis: call it all yaw.
  if (level < 1e-4f) return glm::degrees(Vec3(pitch, std::atan2(-right.z, right.x), 0));
  // `right.y` and `up.y` are the sine and cosine of the roll, both scaled by the cosine of the
  // pitch. That is positive here, so it cancels.
  return glm::degrees(Vec3(pitch, std::atan2(forward.x, forward.z), std::atan2(right.y, up.y)));
}

Quat lookRotation(Vec3 forward) {
  const float yaw = std::atan2(forward.x, forward.z);
  const float pitch = std::atan2(-forward.y, glm::length(horizontal(forward)));
  return glm::angleAxis(yaw, worldUp) * glm::angleAxis(pitch, worldRight);
}

Vec3 rotateTowards(Vec3 from, Vec3 to, float maxRadians) {
  const Vec3 start = normalizedOrZero(from), goal = normalizedOrZero(to);
  if (start == Vec3(0) || goal == Vec3(0)) return from;
  const Vec3 normal = glm::cross(start, goal);
  // Unlike an arccosine, this stays accurate for nearly equal or opposite directions.
  const float angle = std::atan2(glm::length(normal), glm::dot(start, goal));
  if (angle <= maxRadians) return goal * glm::length(from);
  // Opposite directions have no cross product to turn about, so the up axis of `start` serves:
  // from (0, 0, 1) to (0, 0, -1) the turn is about world up.
  const Vec3 axis = glm::length(normal) > tiny ? glm::normalize(normal) : lookRotation(start) * worldUp;
  return glm::angleAxis(maxRadians, axis) * from;
}

Vec3 normalizedOrZero(Vec3 vector) {
  const float length = glm::length(vector);
  return length > tiny ? vector / length : Vec3(0);
}

// With length 2, a value of 3 gives 2 - |3 - 2| = 1. `glm::mod` rounds down, so negative values
// follow the same wave: -1 also gives 1.
float pingPong(float value, float length) { return length - std::abs(glm::mod(value, 2 * length) - length); }

}  // namespace vetla
