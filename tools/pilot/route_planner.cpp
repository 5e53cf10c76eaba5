#include "pilot/route_planner.h"

#include <algorithm>
#include <span>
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
/// With his feet within this of what would give him away, his body meets it.
constexpr float bodyRadius = 0.5f;
/// How much farther off than that he keeps: where there is room, where there is little, and where there is least.
constexpr float wideSpare = 0.6f, narrowSpare = 0.25f, leastSpare = 0.1f;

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

/// A table or a candlestick that still stands, or a carton that he has not yet knocked flat if he minds them, and would
/// go over with a crash if he walked into it.
bool tipsOver(const Object& object, bool cartonsToo) {
  const RigidBody* body = object.find<RigidBody>();
  if (!body || body->isKinematic) return false;
  return std::ranges::any_of(object.findAllBelow<FallingFurniture>(), [](auto* prop) { return !prop->touchGround; }) ||
         (cartonsToo &&
          std::ranges::any_of(object.findAllBelow<Lumber>(), [](auto* lumber) { return !lumber->haveMakedSound; }));
}

bool isClosedDoor(const Object& object) {
  // The attic door only seems locked: it gives way when it is rattled.
  if (object.find<OpenCloseDoorVind>()) return object.hasTag(doors::attic.closedTag);
  return object.hasTag(doors::inner.closedTag) || object.hasTag(doors::small.closedTag);
}

}  // namespace

float Route::length() const {
  float length = 0;
  for (std::size_t i = 1; i < corners.size(); ++i) length += glm::distance(corners[i - 1], corners[i]);
  return length;
}

// Round the boards that creak, the bell's wire and the traps, where there is a way round; where there is none, over
// as few of them as he can, and over all of them only when nothing else will do.
std::optional<Route> RoutePlanner::plan(Vec3 from, const Goal& goal) {
  survey(goal);
  if (std::optional<Route> route = planQuietly(from, goal, {})) return route;
  std::optional<Route> loud = planOn(obstacles_, from, goal);
  if (!loud) return {};
  // What the loud way treads on, in the order he would come to it.
  std::vector<Footprint> crossed;
  Vec3 last = from;
  for (const Vec3 corner : loud->corners) {
    for (const std::vector<Footprint>* zones : {&noisy_, &loose_})
      for (const Footprint& zone : *zones)
        if (treadsOn(zone, last, corner) && std::ranges::count(crossed, zone) == 0) crossed.push_back(zone);
    last = corner;
  }
  for (const Footprint& zone : crossed)
    if (std::optional<Route> route = planQuietly(from, goal, {&zone, 1})) return route;
  for (std::size_t count = 2; count < crossed.size(); ++count)
    if (std::optional<Route> route = planQuietly(from, goal, std::span(crossed).first(count))) return route;
  return loud;
}

// With room to spare where there is room, so that a stumble or a cut corner costs nothing. Where there is not, as past
// a board just inside a doorway, or where the room would cost a long way round, he keeps only a little farther off
// than his body needs. The floor that he walks on stays the same, so he comes no nearer to walls and furniture for it.
std::optional<Route> RoutePlanner::planQuietly(Vec3 from, const Goal& goal, std::span<const Footprint> overIt) {
  // Past this, a shorter way with less room to spare is worth it.
  constexpr float detourWorth = 5;
  const float straight = glm::distance(from, goal.point);
  for (std::optional<NavMesh>* mesh : {&upright_, &crouching_}) {
    std::optional<Route> best;
    for (const float spare : {wideSpare, narrowSpare, leastSpare}) {
      // No way with less room to spare can be shorter than the straight line.
      if (best && best->length() < straight + detourWorth) break;
      const std::optional<Route> route = planOn(*mesh, keepingOff(from, goal, overIt, spare), from, goal);
      if (route && (!best || route->length() + detourWorth < best->length())) best = route;
    }
    if (best) return best;
  }
  return {};
}

std::vector<Footprint> RoutePlanner::keepingOff(Vec3 from, const Goal& goal, std::span<const Footprint> overIt,
                                                float spare) const {
  std::vector<Footprint> carved = obstacles_;
  for (const std::vector<Footprint>* zones : {&noisy_, &loose_})
    for (Footprint zone : *zones) {
      // Only where he already treads on it, or must, is there no keeping off it.
      if (zone.meets(from, 0) || zone.meets(goal.point, 0) || std::ranges::count(overIt, zone) > 0) continue;
      // The floor itself keeps his feet its own radius away from what is carved out of it.
      const float shrink = upright.radius - spare;
      zone.halfSize = glm::max(zone.halfSize - Vec3(shrink, 0, shrink), Vec3(0));
      carved.push_back(zone);
    }
  return carved;
}

std::optional<Route> RoutePlanner::planOn(std::optional<NavMesh>& mesh, const std::vector<Footprint>& carved, Vec3 from,
                                          const Goal& goal) {
  if (!mesh) mesh.emplace(scenery_, &mesh == &crouching_ ? crouching : upright);
  mesh->carve(carved);
  Route route = goal.thing ? routeToView(*mesh, from, goal) : routeToPlace(*mesh, from, goal);
  // From a crawl space, the nearest place to stand may be on the other side of a wall.
  if (route.corners.empty() || (&mesh != &crouching_ && glm::distance(route.corners.front(), from) >= 1)) return {};
  return route;
}

std::optional<Route> RoutePlanner::planOn(const std::vector<Footprint>& carved, Vec3 from, const Goal& goal) {
  for (std::optional<NavMesh>* mesh : {&upright_, &crouching_})
    if (std::optional<Route> route = planOn(*mesh, carved, from, goal)) return route;
  return {};
}

bool RoutePlanner::treadsOn(const Footprint& zone, Vec3 from, Vec3 to, float margin) {
  constexpr float stride = 0.25f;
  const float length = levelDistance(from, to);
  for (float along = 0;; along += stride) {
    if (zone.meets(glm::mix(from, to, length > 0 ? std::min(along / length, 1.0f) : 1.0f), margin)) return true;
    if (along >= length) return false;
  }
}

bool RoutePlanner::treadsOnAnything(Vec3 from, Vec3 to, float margin) const {
  for (const std::vector<Footprint>* zones : {&noisy_, &loose_})
    for (const Footprint& zone : *zones)
      if (!zone.meets(from, 0) && treadsOn(zone, from, to, margin)) return true;
  return false;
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
        Footprint zone = footprintOf(*collider);
        zone.halfSize += Vec3(bodyRadius, 0, bodyRadius);
        noisy_.push_back(zone);
      }
      if (collider && collider->live() && !collider->isTrigger && tipsOver(*object, mindsCartons_)) {
        Footprint zone = footprintOf(*collider);
        zone.halfSize += Vec3(bodyRadius, 0, bodyRadius);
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
