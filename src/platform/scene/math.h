#pragma once

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace vetla {

// Space is left-handed: x right, y up, z forward.
using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr Vec3 worldRight{1, 0, 0};
inline constexpr Vec3 worldUp{0, 1, 0};
inline constexpr Vec3 worldDown{0, -1, 0};
inline constexpr Vec3 worldForward{0, 0, 1};
inline constexpr Quat noRotation{1, 0, 0, 0};

/// Gamma-encoded, as a paint program shows it.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  bool operator==(const Color&) const = default;
};

/// On the screen: in pixels from its bottom left corner.
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;

  Vec2 corner() const { return {x, y}; }
  Vec2 size() const { return {width, height}; }
  Vec2 center() const { return corner() + size() / 2.0f; }
  bool contains(Vec2 point) const {
    return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
  }
};

struct Ray {
  Vec3 origin{0};
  Vec3 direction = worldForward;  ///< Of length 1.
};

/// Degrees, applied z, then x, then y. Positive x pitches down.
Quat fromAngles(Vec3 degrees);
/// Pitch in -90..90, the other two in -180..180.
Vec3 toAngles(Quat rotation);
/// The upright rotation whose forward axis is `forward`; none for a zero vector.
Quat lookRotation(Vec3 forward);
/// Turns `from` toward `to` by at most `maxRadians`, keeping its length.
Vec3 rotateTowards(Vec3 from, Vec3 to, float maxRadians);
Vec3 normalizedOrZero(Vec3 vector);
inline Vec3 horizontal(Vec3 vector) { return {vector.x, 0, vector.z}; }
/// As on a plan: a difference in height does not count.
inline float levelDistance(Vec3 a, Vec3 b) { return glm::length(horizontal(a - b)); }
/// Rises from 0 to `length`, falls back, and so on.
float pingPong(float value, float length);

}  // namespace vetla
