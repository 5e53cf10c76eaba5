#pragma once

#include <algorithm>

#include "platform/scene/object.h"

namespace vetla {

/// Makes that share of the turn that would leave `object` upright and facing `point`.
inline void turnLevelToward(Object& object, Vec3 point, float share) {
  const Quat facing = lookRotation(horizontal(point - object.position()));
  object.setRotation(glm::slerp(object.rotation(), facing, std::min(share, 1.0f)));
}

}  // namespace vetla
