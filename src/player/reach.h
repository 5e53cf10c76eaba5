#pragma once

#include "platform/physics/physics.h"

namespace vetla {

/// Solid to things that fall, but he can look and reach through it: the guard over the well, the roof of the cage.
inline constexpr LayerMask reachThroughLayer = 1 << 8;

}  // namespace vetla
