#include "pilot/route_planner.h"

#include <algorithm>
#include <tuple>

#include "enemy/senses.h"
#include "house/doors/door_kinds.h"
#include "house/doors/door_watchers.h"
#include "house/props/loose_things.h"
#include "house/props/noisy_props.h"
#include "house/traps/sliding_door.h"
#include "platform/app/engine.h"
#include "platform/assets/model.h"
#include "platform/navigation/agent.h"
#include "platform/physics/character_controller.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/room.h"
#include "platform/scene/scene.h"
#include "player/reach.h"

namespace vetla {
namespace {

constexpr AgentSize upright{.height = 2.8f, .climb = 0.4f}, crouching{.height = 1.9f, .climb = 0.4f};
constexpr float eyeHeight = 2.45f, crouchingEyeHeight = 1.2f;
constexpr float armsReach = 3.7f;
constexpr float easiestDistance = 1.8f, stoppingError = 0.15f;
constexpr float coverDepth = 1.2f;
constexpr LayerMask seenLayers = ~reachThroughLayer;
constexpr Vec3 sides[] = {{1, 0, 0}, {-1, 0, 0}, {0, 0, 1}, {0, 0, -1}};
/// What is as flat and as long as a plank may be a bridge.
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

/// Low enough to be stepped over.
bool liesOnFloor(const Footprint& footprint, Physics& physics) {
  const Vec3 top = footprint.center + worldUp * footprint.halfSize.y;
  const std::optional<RayHit> under = physics.raycastScenery({top, worldDown}, upright.climb);
  return under && (under->collider->hasTag("golv") || under->collider->hasTag("grus"));
}

/// The duct's cover and the old doors swing aside for him, a plate opens the vault, and rotten boards are neither floor
/// nor wall.
bool givesWay(const Object& object) {
  if (const OldDoor* door = object.find<OldDoor>()) return !door->DoorOpen;
  return object.find<moveTunnellock>() || object.find<doorSlide>() || object.hasTag("golv");
}

/// What tells the enemies where he is as he steps on it, or brushes past it: a picture comes off its nail.
bool isNoisyUnderfoot(const Object& object) {
  return object.find<VetlaHear>() || object.find<klockaTrigger>() || object.hasTag("beartrap") ||
         object.find<rivNerTavla>();
}

/// A table or a candlestick that still stands, and would tip over if he walked into it.
bool tipsOver(const Object& object) {
  const RigidBody* body = object.find<RigidBody>();
  if (!body || body->isKinematic) return false;
  return std::ranges::any_of(object.findAllBelow<FallingFurniture>(), [](auto* prop) { return !prop->touchGround; });
}

bool isClosedDoor(const Object& object) {
  // The attic door only seems locked: it gives way when it is rattled.
  if (object.find<OpenCloseDoorVind>()) return object.hasTag(doors::attic.closedTag);
  return object.hasTag(doors::inner.closedTag) || object.hasTag(doors::small.closedTag);
}

}  // namespace

// Round the boards that creak, the bell's wire and the traps, where there is a way round.
std::optional<Route> RoutePlanner::plan(Vec3 from, const Goal& goal) {
  survey(goal);
  std::vector<Footprint> quietly = obstacles_;
  for (const std::vector<Footprint>* zones : {&noisy_, &loose_})
    std::ranges::copy_if(*zones, std::back_inserter(quietly),
                         [&](const Footprint& zone) { return !zone.meets(from, 0) && !zone.meets(goal.point, 0); });
  for (const std::vector<Footprint>* carved : {&quietly, &obstacles_})
    for (const auto& [mesh, size] : {std::pair(&upright_, upright), std::pair(&crouching_, crouching)}) {
      if (!*mesh) mesh->emplace(scenery_, size);
      (*mesh)->carve(*carved);
      const Route route = goal.thing ? routeToView(**mesh, from, goal) : routeToPlace(**mesh, from, goal);
      // From a crawl space, the nearest place to stand may be on the other side of a wall.
      if (!route.corners.empty() && (mesh == &crouching_ || glm::distance(route.corners.front(), from) < 1))
        return route;
    }
  return {};
}

const NavMesh& RoutePlanner::floor() {
  if (upright_ && std::ranges::all_of(sightings_, &Sighting::stillHolds)) return *upright_;
  survey({});
  if (!upright_) upright_.emplace(scenery_, upright);
  upright_->carve(obstacles_);
  return *upright_;
}

Route RoutePlanner::routeToPlace(const NavMesh& mesh, Vec3 from, const Goal& goal) const {
  return {mesh.findPath(from, goal.point, [&](const NavSpot& spot) {
    const Vec3 waist = spot.point + worldUp, offset = goal.point - waist;
    if (goal.room) return goal.room->distanceTo(waist) == 0;
    return glm::length(horizontal(offset)) <= goal.within && std::abs(offset.y) < 2;
  })};
}

Route RoutePlanner::routeToView(const NavMesh& mesh, Vec3 from, const Goal& goal) const {
  constexpr int bearings = 16;
  // What each drawback of a place to stand is worth, in units of walking.
  constexpr float coveredCost = 1000, chancyCost = 100, crouchingCost = 50, awkwardCost = 3;
  const NavSpot start = mesh.nearestRoomy(from);
  if (!start) return {};

  float leastCost = INFINITY;
  Vec3 best{0};
  bool crouches = false;
  const auto consider = [&](Vec3 feet, bool low) {
    const Vec3 eye = feet + worldUp * (low ? crouchingEyeHeight : eyeHeight);
    const Sight sight = sightFrom(eye, goal);
    if (sight == Sight::none || (!low && !canStandAt(feet))) return;
    const bool chancy =
        std::ranges::any_of(sides, [&](Vec3 side) { return sightFrom(eye + side * stoppingError, goal) < sight; });
    const float cost = glm::distance(from, feet) + (sight == Sight::covered ? coveredCost : 0) +
                       (chancy ? chancyCost : 0) + (low ? crouchingCost : 0) +
                       awkwardCost * std::abs(levelDistance(goal.point, feet) - easiestDistance);
    if (cost < leastCost) std::tie(leastCost, best, crouches) = std::tuple(cost, feet, low);
  };
  for (const float distance : {0.8f, 1.3f, easiestDistance, 2.4f, 3.0f})
    for (int bearing = 0; bearing < bearings; ++bearing) {
      const Vec3 away = fromAngles({0, 360.0f * bearing / bearings, 0}) * worldForward;
      const NavSpot spot = mesh.nearestReachable(start, goal.point + away * distance);
      for (const bool low : {false, true}) consider(spot.point, low);
    }
  return leastCost < INFINITY ? Route{mesh.findPath(from, best), crouches} : Route();
}

RoutePlanner::Sight RoutePlanner::sightFrom(Vec3 eye, const Goal& goal) const {
  constexpr float steepest = 0.96f, pastHisSkin = 0.05f;
  const Vec3 direction = normalizedOrZero(goal.point - eye);
  if (glm::distance(eye, goal.point) > armsReach || std::abs(direction.y) > steepest) return Sight::none;

  Physics& physics = scene_.engine().physics();
  std::optional<RayHit> hit = physics.linecast(eye, goal.point, seenLayers);
  if (hit && hit->object().find<CharacterController>())
    hit = physics.linecast(hit->point + direction * pastHisSkin, goal.point, seenLayers);
  if (!hit || hit->object().isInside(*goal.thing)) return Sight::clear;
  const bool opens = !hit->object().hasTag(untagged) && glm::distance(hit->point, goal.point) < coverDepth;
  return opens ? Sight::covered : Sight::none;
}

bool RoutePlanner::canStandAt(Vec3 feet) const {
  constexpr float radius = 0.4f, knees = 0.8f;
  Physics& physics = scene_.engine().physics();
  return std::ranges::none_of(sides, [&](Vec3 side) {
    const std::optional<RayHit> roof =
        physics.raycastScenery({feet + side * radius + worldUp * knees, worldUp}, upright.height - knees);
    return roof.has_value();
  });
}

bool RoutePlanner::Sighting::stillHolds() const {
  return collider && collider->live() && collider->worldCenter() == center && collider->hasTag(tag);
}

void RoutePlanner::survey(const Goal& goal) {
  const Ref<NavSurface> surface = scene_.findComponent<NavSurface>();
  std::vector<const Collider*> scenery = surface ? surface->scenery() : std::vector<const Collider*>();
  std::vector<const Collider*> fixed = scenery;
  std::ranges::sort(fixed);
  obstacles_.clear();
  noisy_.clear();
  loose_.clear();
  doors_.clear();
  sightings_.clear();
  for (Object* object : scene_.allObjects())
    for (const auto& component : object->components()) {
      auto* collider = dynamic_cast<Collider*>(component.get());
      if (collider && collider->live() && isNoisyUnderfoot(*object)) {
        constexpr float berth = 0.5f;
        Footprint zone = footprintOf(*collider);
        zone.halfSize += Vec3(berth, 0, berth);
        noisy_.push_back(zone);
      }
      if (collider && collider->live() && !collider->isTrigger && tipsOver(*object)) {
        constexpr float berth = 0.5f;
        Footprint zone = footprintOf(*collider);
        zone.halfSize += Vec3(berth, 0, berth);
        loose_.push_back(zone);
      }
      if (!collider || !collider->live() || collider->isTrigger || std::ranges::binary_search(fixed, collider) ||
          !(staysPut(*collider) || (goal.roundFigures && object->find<NavAgent>())) ||
          (surface && std::ranges::count(surface->ignoredTags, object->tag()) > 0))
        continue;
      sightings_.push_back({collider, collider->worldCenter(), object->tag()});
      const Footprint footprint = footprintOf(*collider);
      if (isClosedDoor(*object) && goal.thing.get() != object)
        doors_.push_back({collider, footprint});
      else if (footprint.halfSize.y < flatHalfHeight && footprint.halfSize.x > leastBridgeHalfLength)
        scenery.push_back(collider);
      else if (!givesWay(*object) && !liesOnFloor(footprint, scene_.engine().physics()))
        obstacles_.push_back(footprint);
    }

  std::vector<Vec3> places;
  places.reserve(scenery.size());
  for (const Collider* collider : scenery) places.push_back(collider->worldCenter());
  if (places != sceneryPlaces_) {
    upright_.reset();
    crouching_.reset();
  }
  scenery_ = std::move(scenery);
  sceneryPlaces_ = std::move(places);
}

}  // namespace vetla
