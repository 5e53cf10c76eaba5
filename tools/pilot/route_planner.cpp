#include "pilot/route_planner.h"

#include <algorithm>

#include "house/doors/door_kinds.h"
#include "platform/app/engine.h"
#include "platform/assets/model.h"
#include "platform/physics/character_controller.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/room.h"
#include "platform/scene/scene.h"

namespace vetla {
namespace {

constexpr AgentSize upright{.height = 2.8f, .climb = 0.4f}, crouching{.height = 1.9f, .climb = 0.4f};
constexpr float eyeHeight = 2.45f, crouchingEyeHeight = 1.2f;
constexpr float armsReach = 3.7f;
/// What is hidden by something this near to it, such as the front of its drawer, counts as seen.
constexpr float coverDepth = 0.9f;
/// What is flatter than this is walked on or over, not round.
constexpr float flatHalfHeight = 0.25f, leastBridgeHalfLength = 1.5f;

Footprint footprintOf(const Collider& collider) {
  const Geometry geometry = collider.geometry();
  const Object& object = collider.object();
  if (!geometry.mesh) return Footprint::around(object, collider.center, 2.0f * geometry.halfSize / object.scale());
  const MeshData& mesh = *geometry.mesh;
  return Footprint::around(object, collider.center + (mesh.min + mesh.max) / 2.0f, mesh.max - mesh.min);
}

bool staysPut(const Collider& collider) {
  for (const Object* above = &collider.object(); above; above = above->parent())
    if (above->find<Locomotion>() || above->find<CharacterController>()) return false;
  return !collider.body() || collider.body()->isKinematic;
}

bool isClosedDoor(const Object& object) {
  return object.hasTag(doors::inner.closedTag) || object.hasTag(doors::small.closedTag);
}

}  // namespace

std::optional<std::vector<Vec3>> RoutePlanner::plan(Vec3 from, const Goal& goal) {
  survey(goal);
  for (const auto& [mesh, size] : {std::pair(&upright_, upright), std::pair(&crouching_, crouching)}) {
    if (!*mesh) mesh->emplace(scenery_, size);
    (*mesh)->carve(obstacles_);
    std::vector<Vec3> corners =
        (*mesh)->findPath(from, goal.point, [&](const NavSpot& spot) { return meets(spot.point, goal); });
    // From a crawl space, the nearest place to stand may be on the other side of a wall.
    if (!corners.empty() && (mesh == &crouching_ || glm::distance(corners.front(), from) < 1)) return corners;
  }
  return {};
}

bool RoutePlanner::meets(Vec3 feet, const Goal& goal) const {
  if (goal.room) return goal.room->distanceTo(feet + worldUp) == 0;
  if (glm::length(horizontal(goal.point - feet)) > goal.within) return false;
  const Vec3 eye = feet + worldUp * (canStandAt(feet) ? eyeHeight : crouchingEyeHeight);
  if (!goal.thing) return std::abs(goal.point.y - (feet.y + 1)) < 2;
  if (glm::distance(eye, goal.point) > armsReach) return false;

  Physics& physics = scene_.engine().physics();
  std::optional<RayHit> hit = physics.linecast(eye, goal.point);
  if (hit && hit->object().find<CharacterController>())
    hit = physics.linecast(hit->point + glm::normalize(goal.point - eye) * 0.05f, goal.point);
  if (!hit || hit->object().isInside(*goal.thing)) return true;
  return !hit->object().hasTag(untagged) && glm::distance(hit->point, goal.point) < coverDepth;
}

bool RoutePlanner::canStandAt(Vec3 feet) const {
  constexpr float radius = 0.4f, knees = 0.8f;
  Physics& physics = scene_.engine().physics();
  return std::ranges::none_of(
      std::array{Vec3(0), worldRight, -worldRight, worldForward, -worldForward}, [&](Vec3 side) {
        const std::optional<RayHit> roof =
            physics.raycastScenery({feet + side * radius + worldUp * knees, worldUp}, upright.height - knees);
        return roof.has_value();
      });
}

void RoutePlanner::survey(const Goal& goal) {
  const Ref<NavSurface> surface = scene_.findComponent<NavSurface>();
  std::vector<const Collider*> scenery = surface ? surface->scenery() : std::vector<const Collider*>();
  std::vector<const Collider*> fixed = scenery;
  std::ranges::sort(fixed);
  obstacles_.clear();
  doors_.clear();
  for (Object* object : scene_.allObjects())
    for (const auto& component : object->components()) {
      auto* collider = dynamic_cast<Collider*>(component.get());
      if (!collider || !collider->live() || collider->isTrigger || std::ranges::binary_search(fixed, collider) ||
          !staysPut(*collider) || (surface && std::ranges::count(surface->ignoredTags, object->tag()) > 0))
        continue;
      const Footprint footprint = footprintOf(*collider);
      if (isClosedDoor(*object) && goal.thing.get() != object)
        doors_.push_back({collider, footprint});
      else if (footprint.halfSize.y > flatHalfHeight)
        obstacles_.push_back(footprint);
      else if (footprint.halfSize.x > leastBridgeHalfLength)
        scenery.push_back(collider);
    }

  std::vector<Vec3> places;
  for (const Collider* collider : scenery) places.push_back(collider->worldCenter());
  if (places != sceneryPlaces_) {
    upright_.reset();
    crouching_.reset();
  }
  scenery_ = std::move(scenery);
  sceneryPlaces_ = std::move(places);
}

}  // namespace vetla
