/*
 * Casts a ray past the viewer's own body, taken from the nearest character controller on the eye
 * or its parents. If there is none, the ray is cast plainly.
 */
#include "player/reach.h"

#include "platform/app/engine.h"
#include "platform/physics/character_controller.h"
#include "platform/scene/scene.h"

namespace vetla {

std::optional<RayHit> lookFrom(const Object& eye, const Ray& ray, float reach, LayerMask layers) {
  Physics& physics = eye.scene().engine().physics();
  for (const Object* body = &eye; body; body = body->parent())
    if (const auto* own = body->find<CharacterController>()) return physics.raycastPast(*own, ray, reach, layers);
  return physics.raycast(ray, reach, layers);
}

}  // namespace vetla
