/*
 * Picks the colliders that a navigation mesh is built from: live, solid, without an ignored tag,
 * and scenery by their own object and those above it. The pointers are borrowed from the scene.
 */
#include "platform/navigation/surface.h"

#include <algorithm>

#include "platform/animation/animation.h"
#include "platform/navigation/agent.h"
#include "platform/physics/character_controller.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/scene.h"

namespace vetla {
namespace {

// Climbs from the object to its parents. The first modifier met decides before anything else: one
// that includes a crate lets it in even if the crate or its parent has a body.
bool isScenery(const Object& object) {
  if (const NavModifier* modifier = object.find<NavModifier>()) return modifier->include;
  if (object.find<RigidBody>() || object.find<Locomotion>() || object.find<CharacterController>() ||
      object.find<NavObstacle>() || object.find<Animation>())
    return false;
  return !object.parent() || isScenery(*object.parent());
}

}  // namespace

std::vector<const Collider*> NavSurface::scenery() const {
  std::vector<const Collider*> colliders;
  for (const Object* candidate : scene().allObjects()) {
    // Leaves out this object alone; its children go by their own tags.
    if (std::ranges::count(ignoredTags, candidate->tag()) > 0) continue;
    for (const auto& component : candidate->components()) {
      const auto* collider = dynamic_cast<const Collider*>(component.get());
      if (collider && collider->live() && !collider->isTrigger && isScenery(*candidate)) colliders.push_back(collider);
    }
  }
  return colliders;
}

REGISTER_COMPONENTS(NavSurface, NavModifier)

}  // namespace vetla
