/*
 * Answers ray queries and collision switches by handing them to one PhysicsWorld. Each ray query
 * first lets the world take in the changes reported so far, then searches its tree of solids with
 * a filter that says which fixtures count. Triggers are kept in the other tree, which is how rays
 * pass them by.
 */
#include "platform/physics/physics.h"

#include "platform/app/engine.h"
#include "platform/physics/physics_world.h"

namespace vetla {

PhysicsWorld& worldOf(const Component& component) { return *component.engine().physics().world_; }

Physics::Physics() : world_(std::make_unique<PhysicsWorld>()) {}

Physics::~Physics() = default;

std::optional<RayHit> Physics::raycast(const Ray& ray, float maxDistance, LayerMask layers) {
  return castPast(nullptr, ray, maxDistance, layers);
}

std::optional<RayHit> Physics::raycastPast(const Collider& own, const Ray& ray, float maxDistance, LayerMask layers) {
  return castPast(&own, ray, maxDistance, layers);
}

std::optional<RayHit> Physics::castPast(const Collider* own, const Ray& ray, float maxDistance, LayerMask layers) {
  const Vec3 direction = normalizedOrZero(ray.direction);
  // Without a heading there is nothing to hit, so a linecast between two equal points is a miss.
  if (direction == Vec3(0)) return {};
  world_->catchUp();
  return world_->solids.cast({ray.origin, direction}, maxDistance, [own, layers](const Fixture& fixture) {
    // The shift binds first, so this reads bit n for layer n: with ~(1 << 2), layer 2 gives 0 and
    // is passed by.
    return &fixture.collider != own && (layers >> fixture.collider.object().layer() & 1) != 0;
  });
}

std::optional<RayHit> Physics::linecast(Vec3 from, Vec3 to, LayerMask layers) {
  return raycast({from, to - from}, glm::distance(from, to), layers);
}

std::optional<RayHit> Physics::raycastScenery(const Ray& ray, float maxDistance) {
  world_->catchUp();
  return world_->solids.cast(ray, maxDistance, [](const Fixture& fixture) { return !fixture.mobile; });
}

void Physics::ignoreCollision(Collider& a, Collider& b, bool ignore) {
  if (a.ignores(b) == ignore) return;
  for (const auto& [own, other] : {std::pair(&a, &b), std::pair(&b, &a)}) {
    // Both colliders record the pair, so either can be asked. References that have expired go out
    // on the way.
    std::erase_if(own->ignored_,
                  [other = other](const Ref<Collider>& known) { return !known || known.get() == other; });
    if (ignore) own->ignored_.emplace_back(other);
    // Rebuilding a body drops the contacts it has.
    if (own->fixture_ && own->fixture_->free) own->reshape();
  }
}

void Physics::step() { world_->step(); }

}  // namespace vetla
