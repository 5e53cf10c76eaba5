#pragma once

#include "platform/scene/object.h"

namespace vetla {

/// An upright box, turned about the vertical.
struct Footprint {
  Vec3 center{0};
  Vec3 halfSize{0};
  Vec3 right = worldRight;  ///< Its x axis: the longer of the two level ones.

  /// Encloses a box given in the space of `object`.
  static Footprint around(const Object& object, Vec3 center, Vec3 size);

  Vec3 forward() const { return {-right.z, 0, right.x}; }
  Vec3 toLocal(Vec3 point) const;
  /// Whether an agent with its feet at `point` comes within `margin` of it.
  bool meets(Vec3 point, float margin) const;
  /// Whether a walk from one point to the other goes through it, from front to back or back to front.
  bool crossedBy(Vec3 from, Vec3 to) const;
  /// The farthest that any part of it is from the same part of `other`, at most.
  float shiftFrom(const Footprint& other) const;
  bool operator==(const Footprint&) const = default;
};

}  // namespace vetla
