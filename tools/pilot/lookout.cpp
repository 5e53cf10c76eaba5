#include "pilot/lookout.h"

#include <algorithm>

#include "enemy/noise.h"
#include "enemy/vetla.h"
#include "pilot/walker.h"
#include "platform/navigation/agent.h"
#include "platform/physics/character_controller.h"
#include "platform/physics/physics.h"
#include "platform/render/room.h"
#include "player/controller.h"

namespace vetla {
namespace {

constexpr float glanceSeconds = 0.2f;
constexpr float hisSpeed = standingSpeeds.forward;
/// She catches from 4, or 4.5 on a stair.
constexpr float herReach = 5.5f;
/// For how long he reckons with her coming straight at him, when she hunts and when she does not.
constexpr float huntingSeconds = 4, strollingSeconds = 2;
/// She may set off at any moment.
constexpr float leastSpeed = 1.5f;
/// By the time he has walked this far, they will be somewhere else.
constexpr float foresight = 50;
/// An enemy further off than this is no reason to move.
constexpr float comfortableDistance = 24;
constexpr float secondsToGetAway = 1, secondsForADeed = 2.5f;

std::optional<float> noToll(FloorGrid::Cell, FloorGrid::Cell, float) { return 0; }

}  // namespace

std::vector<const EnemyAIVetla*> Lookout::enemiesAbout() {
  std::vector<const EnemyAIVetla*> enemies;
  for (const std::string_view name : {firstEnemyName, secondEnemyName})
    if (const Ref<Object> body = pilot_.scene().find(name))
      if (const auto& enemy = body->get<EnemyAIVetla>(); enemy.live() && !enemy.knockedOut()) enemies.push_back(&enemy);
  return enemies;
}

bool Lookout::atRisk() {
  if (enemiesAbout().empty()) return false;
  if (!grid_) learnTheHouse();
  grid_->follow(pilot_.walker().planner().floor());
  return grid_->at(feet()) != FloorGrid::none;
}

bool Lookout::inDanger() {
  const double now = pilot_.engine().clock().realTime;
  if (now < nextLook_) return false;
  nextLook_ = now + glanceSeconds;
  if (!atRisk()) return false;
  takeStock();
  return leeway(grid_->at(feet()), secondsToGetAway) < 0;
}

bool Lookout::sneakUpTo(Object& thing) {
  constexpr float nearEnough = 2, patienceSeconds = 6;
  float waited = 0;
  const Cell goal = lastCellOnTheWayTo(thing);
  while (goal != FloorGrid::none && atRisk()) {
    takeStock();
    const Cell here = grid_->at(feet());

    const FloorGrid::Distances ways = safeWays(here);
    const bool clear = std::isfinite(ways.to[goal]) &&
                       (ways.to[goal] > foresight || leeway(goal, ways.to[goal] / hisSpeed + secondsForADeed) > 0);
    if (clear && ways.to[goal] <= nearEnough) break;
    if (!clear && leeway(here, INFINITY) > 0 && (waited += glanceSeconds) > patienceSeconds) return false;
    runToward(clear ? goal : bestRefuge(ways, here), ways);
  }
  return true;
}

void Lookout::learnTheHouse() {
  constexpr float doorwayRadius = 1.5f, berth = 0.9f, widestNoise = 5;
  // The vault's door would not wait for him to run through.
  const Room& vault = pilot_.object("Vault").get<Room>();
  grid_.emplace(pilot_.walker().planner().floor(), pilot_.object("Nav1").position(),
                [&](Vec3 point) { return vault.distanceTo(point + worldUp) > 0; });

  std::vector<FloorGrid::Start> doorways;
  for (const Object* object : pilot_.scene().allObjects()) {
    if (const Room* room = object->find<Room>())
      for (const Portal& portal : room->portals) {
        if (room->portals.size() < 2 || portal.to->portals.size() < 2) continue;
        const Vec3 sill = horizontal(portal.bounds().center()) + worldUp * portal.min.y;
        for (const Cell cell : grid_->around(sill, doorwayRadius)) doorways.push_back({cell});
      }
    if (const auto* zone = object->active() && object->find<NoiseMaker>() ? object->find<BoxCollider>() : nullptr) {
      const Footprint footprint = Footprint::around(*object, zone->center, zone->size);
      for (const Cell cell : grid_->around(footprint.center, widestNoise))
        if (footprint.meets(grid_->pointOf(cell), berth)) noisyCells_.push_back(cell);
    }
  }
  depths_ = grid_->spread(doorways, INFINITY, noToll).to;
}

void Lookout::takeStock() {
  markDelays();
  threats_.clear();
  for (const EnemyAIVetla* enemy : enemiesAbout()) threats_.push_back(threatFrom(*enemy));
}

void Lookout::markDelays() {
  constexpr float doorDelay = 13, trapDelay = 15, noiseDelay = 15;
  constexpr float doorWidth = 2, doorDepth = 0.55f, trapRadius = 1.5f;
  delays_.assign(grid_->size(), 0);
  // Once they are after him, a noise more makes no difference.
  if (std::ranges::none_of(enemiesAbout(), &EnemyAIVetla::vetlaIsFollow))
    for (const Cell cell : noisyCells_) delays_[cell] = noiseDelay;
  for (const auto& [leaf, footprint] : pilot_.walker().planner().doors())
    for (const Cell cell : grid_->around(footprint.center - worldUp * footprint.halfSize.y, doorWidth))
      if (std::abs(footprint.toLocal(grid_->pointOf(cell)).z) < doorDepth) delays_[cell] = doorDelay;
  for (const Ref<Object>& trap : pilot_.scene().findAllWithTag("beartrap"))
    for (const Cell cell : grid_->around(trap->position(), trapRadius)) delays_[cell] = trapDelay;
}

Lookout::Threat Lookout::threatFrom(const EnemyAIVetla& enemy) {
  constexpr float eyeHeight = 2.5f;
  const Vec3 herFeet = enemy.object().position();
  // She reaches over tables and banisters.
  std::vector<FloorGrid::Start> starts;
  for (const Cell cell : grid_->around(herFeet, herReach)) {
    const Vec3 eye = herFeet + worldUp * eyeHeight, way = grid_->pointOf(cell) - herFeet;
    if (!pilot_.engine().physics().raycastScenery({eye, normalizedOrZero(way)}, glm::length(way)))
      starts.push_back({cell, glm::length(way)});
  }
  return {.distanceTo = grid_->spread(starts, comfortableDistance, noToll).to,
          .speed = enemy.vetlaIsFollow ? enemy.vetlasVarSpeed : std::max(enemy.navComponent->speed, leastSpeed),
          .seconds = enemy.vetlaIsFollow ? huntingSeconds : strollingSeconds};
}

float Lookout::leeway(Cell cell, float seconds) const {
  float least = INFINITY;
  for (const Threat& threat : threats_)
    least = std::min(least, threat.distanceTo[cell] - herReach - threat.speed * std::min(seconds, threat.seconds));
  return least;
}

Lookout::Cell Lookout::lastCellOnTheWayTo(Object& thing) {
  constexpr float stride = 0.5f;
  const std::vector<Vec3> corners = pilot_.walker().wayTo(thing);
  if (!atRisk()) return FloorGrid::none;
  for (std::size_t i = corners.size(); i-- > 1;)
    for (float back = 0, length = glm::distance(corners[i], corners[i - 1]); back < length; back += stride)
      if (const Cell cell = grid_->at(glm::mix(corners[i], corners[i - 1], back / length)); cell != FloorGrid::none)
        return cell;
  return FloorGrid::none;
}

// Once they are too near, any step that gains on them is a good one.
FloorGrid::Distances Lookout::safeWays(Cell from) {
  return grid_->spread({{from}}, INFINITY, [&](Cell cell, Cell next, float distance) -> std::optional<float> {
    const float delay = delays_[cell] > 0 ? 0 : delays_[next];
    if (distance > foresight) return delay;
    const float after = leeway(next, (distance + 1 + delay) / hisSpeed);
    if (after < 0 && after < leeway(cell, distance / hisSpeed)) return {};
    return delay;
  });
}

// Far from them, but near a doorway: in a corner he would be shut in.
Lookout::Cell Lookout::bestRefuge(const FloorGrid::Distances& ways, Cell from) const {
  constexpr float effortCost = 0.1f, depthCost = 0.4f;
  const auto worth = [&](Cell cell) {
    float nearest = comfortableDistance;
    for (const Threat& threat : threats_) nearest = std::min(nearest, threat.distanceTo[cell]);
    return nearest - effortCost * ways.to[cell] - depthCost * std::min(depths_[cell], comfortableDistance);
  };
  Cell best = from;
  for (Cell cell = 0; cell < grid_->size(); ++cell)
    if (ways.to[cell] <= foresight && worth(cell) > worth(best)) best = cell;
  return best;
}

void Lookout::runToward(Cell cell, const FloorGrid::Distances& ways) {
  std::vector<Vec3> way;
  for (; ways.before[cell] != FloorGrid::none; cell = ways.before[cell]) way.push_back(grid_->pointOf(cell));
  std::ranges::reverse(way);
  pilot_.walker().runAlong(way, glanceSeconds);
}

Vec3 Lookout::feet() { return pilot_.object("Player").get<CharacterController>().feet(); }

}  // namespace vetla
