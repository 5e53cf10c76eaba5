#include "items/lost_items.h"

#include "platform/physics/physics.h"
#include "platform/physics/rigid_body.h"

namespace vetla {

void bringBack(Object& item, const Object& resetPoint) {
  item.setPosition(resetPoint.position());
  // At the speed it has gathered it could go straight through the floor again.
  if (auto* body = item.find<RigidBody>()) body->setVelocity(Vec3(0));
}

void ClearOfWalls::update() {
  object().setLocalPosition(fullReach_);
  const Vec3 way = object().position() - from->position();
  const Ray ray{from->position(), normalizedOrZero(way)};
  if (const auto hit = physics().raycast(ray, glm::length(way) + clearance))
    object().setPosition(ray.origin + ray.direction * glm::max(hit->distance - clearance, 0.0f));
}

REGISTER_COMPONENTS(ClearOfWalls)

}  // namespace vetla
