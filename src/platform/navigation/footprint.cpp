/*
 * Reduces an object's box to an upright one, turned only about the vertical, and tests points and
 * paths against it. `around` picks the heading and size; the tests then work in the box's own axes
 * through `toLocal`.
 */
#include "platform/navigation/footprint.h"

namespace vetla {

Footprint Footprint::around(const Object& object, Vec3 center, Vec3 size) {
  Footprint footprint{object.matrix() * Vec4(center, 1)};
  Vec3 halfEdges[3];
  float longest = 0;
  for (int axis = 0; axis < 3; ++axis) {
    halfEdges[axis] = Vec3(object.matrix()[axis]) * size[axis] / 2.0f;
    const float length = glm::length(horizontal(halfEdges[axis]));
    // The small margin lets the earlier axis win when two are nearly equal, so rounding does not
    // flip the heading of a square box.
    if (length <= longest * 1.001f) continue;
    longest = length;
    footprint.right = horizontal(halfEdges[axis]) / length;
  }
  // Summing the extents of all three half edges makes the upright box enclose a tilted one.
  for (const Vec3 halfEdge : halfEdges) footprint.halfSize += glm::abs(footprint.toLocal(footprint.center + halfEdge));
  return footprint;
}

Vec3 Footprint::toLocal(Vec3 point) const {
  const Vec3 offset = point - center;
  return {glm::dot(offset, right), offset.y, glm::dot(offset, forward())};
}

bool Footprint::meets(Vec3 point, float margin) const {
  constexpr float waistHeight = 1;
  // The point is at the feet; raised by 1, it is the middle of a body 2 high.
  const Vec3 outside = glm::abs(toLocal(point + worldUp * waistHeight)) - halfSize;
  return outside.x < margin && outside.z < margin && outside.y < waistHeight;
}

bool Footprint::crossedBy(Vec3 from, Vec3 to) const {
  constexpr float margin = 0.05f;
  const float before = toLocal(from).z, after = toLocal(to).z;
  // From 1 before the middle plane to 3 behind it, the crossing is at 1 / 4 of the way. Unequal
  // ends rule out a division by zero.
  return before * after <= 0 && before != after && meets(glm::mix(from, to, before / (before - after)), margin);
}

float Footprint::shiftFrom(const Footprint& other) const {
  // The second term makes turning or widening on the spot count as a shift too.
  return glm::distance(center, other.center) + glm::distance(right * halfSize.x, other.right * other.halfSize.x);
}

}  // namespace vetla
