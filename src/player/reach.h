#pragma once

#include <optional>

#include "platform/physics/physics.h"

namespace vetla {

/// Solid to things that fall, but he can look and reach through it: the guard over the well, the roof of the cage.
inline constexpr LayerMask reachThroughLayer = 1 << 8;

/// What a ray from his eye meets. It passes by his own body, which a toss of the head can put the eye outside of.
std::optional<RayHit> lookFrom(const Object& eye, const Ray& ray, float reach, LayerMask layers = allLayers);
inline std::optional<RayHit> lookFrom(const Object& eye, float reach, LayerMask layers = allLayers) {
  return lookFrom(eye, eye.forwardRay(), reach, layers);
}

}  // namespace vetla
