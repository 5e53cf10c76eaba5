#include "pilot/lookout.h"

#include <algorithm>
#include <array>
#include <span>
#include <tuple>

#include "enemy/noise.h"
#include "enemy/senses.h"
#include "enemy/vetla.h"
#include "flow/difficulty.h"
#include "house/doors/door_kinds.h"
#include "house/doors/door_ray.h"
#include "house/props/noisy_props.h"
#include "pilot/armoury.h"
#include "pilot/walker.h"
#include "platform/app/engine.h"
#include "platform/app/log.h"
#include "platform/gui/gui.h"
#include "platform/navigation/agent.h"
#include "platform/physics/character_controller.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/render/graphics.h"
#include "platform/render/room.h"
#include "platform/settings/settings.h"
#include "player/controller.h"
#include "player/hiding_places.h"

namespace vetla {
namespace {

constexpr float glanceSeconds = 0.2f;
constexpr float hisSpeed = standingSpeeds.forward;
/// One who hunts him faster than this comes on however far he runs: he seldom gets out of her sight for long enough
/// that she gives him up.
constexpr float closePace = 0.8f * hisSpeed;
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
constexpr float eyeHeight = 2.5f;
/// She gives him up once she has not seen him for this long, and a little more for what he may have missed of her.
constexpr float followsUnseenFor = 5.5f;

/// How far she sees him standing, and crouching, as he has learnt it.
std::pair<float, float> sightRangesOn(Difficulty mode) {
  switch (mode) {
    case Difficulty::normal: return {26.5f, 22.4f};
    case Difficulty::hard:
    case Difficulty::extrem: return {28.3f, 24.5f};
    default: return {14.2f, 12.3f};
  }
}

std::optional<float> noToll(FloorGrid::Cell, FloorGrid::Cell, float) { return 0; }

/// A plank or a bar that has fallen and lies on the floor: it has made its noise, and touching what lies beside it
/// makes none.
bool fallenAlready(const Object& object) {
  const Lumber* lumber = object.find<Lumber>();
  return lumber && lumber->haveMakedSound;
}

/// The places he hides in, by where he stands to go in, and the button that takes him in.
constexpr std::pair<std::string_view, std::string_view> places[] = {
    {"UnderBed1/Beside", "BedButton1"},         {"UnderBed2/Beside", "BedButton2"},
    {"UnderBed3/Beside", "BedButton3"},         {"HouseCoffin/Beside", "CoffinButton1"},
    {"BackyardCoffin/Beside", "CoffinButton2"},
};

/// Where he can crawl in out of her sight and her reach. The far loft, beyond the hole in the attic floor, is another
/// such place, which he does not yet run for.
constexpr std::string_view holes[] = {"CrawlSpaceZone", "DuctZone"};

}  // namespace

std::vector<std::pair<const EnemyAIVetla*, Impression>> Lookout::enemiesAbout(float memorySeconds) {
  const double now = pilot_.engine().clock().realTime;
  std::vector<std::pair<const EnemyAIVetla*, Impression>> enemies;
  for (int index = 0; index < Senses::enemies; ++index) {
    const std::optional<Impression>& impression = pilot_.senses().of(index);
    if (!impression || impression->age(now) > memorySeconds) continue;
    if (const Ref<Object> body = pilot_.scene().find(index == 0 ? firstEnemyName : secondEnemyName))
      if (const auto& enemy = body->get<EnemyAIVetla>(); enemy.live()) enemies.emplace_back(&enemy, *impression);
  }
  return enemies;
}

bool Lookout::anyoneAbout() {
  return std::ranges::any_of(std::array{firstEnemyName, secondEnemyName}, [&](std::string_view name) {
    const Ref<Object> body = pilot_.scene().find(name);
    return body && body->get<EnemyAIVetla>().live();
  });
}

// Only a noise that he made to call them: any other noise may call them from anywhere, or not at all, and he would
// shun a place for nothing.
std::optional<Vec3> Lookout::noiseThatCalls() {
  // Time enough for her to come from the far end of the house, and to search.
  constexpr float longestWalk = 60, searchSeconds = 8;
  // A board that creaked under him calls them as surely as one he stepped on to call them, if anyone is about.
  if (const std::optional<Impression>& noise = pilot_.senses().lastNoise();
      noise && pilot_.senses().lastNoiseHis() && (!lure_ || noise->when > lure_->when) && anyoneAbout()) {
    // What he dropped or stepped on to call them makes its noise a moment later.
    constexpr double meantWithin = 3;
    lure_ = *noise;
    lureMeant_ = noise->when - lastMeantLure_ < meantWithin;
  }
  if (!lure_) return {};
  const float speed = std::max(pilot_.object(firstEnemyName).get<EnemyAIVetla>().vetlasVarSpeed, leastSpeed);
  if (lure_->age(pilot_.engine().clock().realTime) > longestWalk / speed + searchSeconds) return {};
  return lure_->feet;
}

void Lookout::expectThemAt(Vec3 noise) {
  lastMeantLure_ = pilot_.engine().clock().realTime;
  lure_ = Impression{.feet = noise, .when = lastMeantLure_};
  lureMeant_ = true;
}

// A noise that he made without meaning to, or that his errand made, calls them both at a run, from wherever they are:
// he goes in where he is hidden before they come, and waits out their search there. One that he made to call them
// away he uses instead.
bool Lookout::hideFromTheirComing(const FloorGrid::Distances& ways) {
  constexpr float farthest = 22, soonAfter = 6;
  const std::optional<Vec3> noise = noiseThatCalls();
  if (!noise || lureMeant_ || pilot_.senses().hunted() || lure_->when == hidFrom_ ||
      lure_->age(pilot_.engine().clock().realTime) > soonAfter)
    return false;
  hidFrom_ = lure_->when;
  // At the mouth of a crawl space, as when the grate that leans over it goes down, he is in it soonest. Once: the
  // grate is put back while he waits there, and he would knock it down again on his way out.
  constexpr float nearHole = 10, oncePer = 600;
  const double now = pilot_.engine().clock().realTime;
  if (!outwaitsHerRounds() && !inHole() && now - crawledInFromNoise_ > oncePer && crawlIntoHole(nearHole)) {
    crawledInFromNoise_ = now;
    log::info("win, at {:.1f} s: crawls in from those his noise calls", now);
    return true;
  }
  const std::optional<Hide> place = hidingPlaceNear(ways, farthest);
  if (!place) return false;
  log::info("win, at {:.1f} s: hides from those his noise calls", pilot_.engine().clock().realTime);
  return hideIn(*place, ways);
}

bool Lookout::atRisk() {
  if (enemiesAbout().empty() && !noiseThatCalls() && ambushesDue().empty()) return false;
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
    if (armoury_.fight()) continue;
    takeStock();
    const Cell here = grid_->at(feet());

    const FloorGrid::Distances ways = safeWays(here);
    if (hideFromTheirComing(ways)) return false;
    // From a nook that the lattice does not join to the rest, he goes his own way, and minds them as he goes.
    if (!std::isfinite(ways.to[goal]) && leeway(here, INFINITY) > 0 &&
        !std::isfinite(grid_->spread({{here}}, INFINITY, noToll).to[goal]))
      return true;
    // While one nearly as fast as he hunts him, his errand waits: she comes on wherever he goes.
    const bool clear = !closeChase() && std::isfinite(ways.to[goal]) &&
                       (ways.to[goal] > foresight || leeway(goal, ways.to[goal] / hisSpeed + secondsForADeed) > 0) &&
                       !seenOnTheWay(ways, goal);
    if (clear && ways.to[goal] <= nearEnough) break;
    if (!clear && leeway(here, INFINITY) > 0 && (waited += glanceSeconds) > patienceSeconds) return false;
    if (!clear && !onHisRounds())
      if (const std::optional<Hide> place = hidingPlaceNear(ways); place && hideIn(*place, ways)) return false;
    if (!clear && fleeIntoHole()) return false;
    if (!clear && shutDoorBehindHim()) continue;
    // A step or two is not worth standing up for.
    constexpr float stayingPut = 1;
    const Cell to = clear ? goal : bestRefuge(ways, here);
    if (!clear && ways.to[to] < stayingPut)
      pilot_.walker().holdStill(glanceSeconds, lowHere_);
    else
      runToward(to, ways);
  }
  return true;
}

float Lookout::walkBetween(Vec3 from, Vec3 to) {
  if (!grid_) learnTheHouse();
  grid_->follow(pilot_.walker().planner().floor());
  const Cell start = grid_->at(from), end = grid_->at(to);
  if (start == FloorGrid::none || end == FloorGrid::none) return INFINITY;
  return grid_->spread({{start}}, INFINITY, noToll).to[end];
}

bool Lookout::canSafelyReach(Vec3 point) {
  if (!atRisk()) return true;
  takeStock();
  const Cell cell = grid_->at(point), here = grid_->at(feet());
  if (cell == FloorGrid::none || here == FloorGrid::none) return false;
  const FloorGrid::Distances ways = safeWays(here);
  return std::isfinite(ways.to[cell]) && leeway(cell, ways.to[cell] / hisSpeed + secondsForADeed) > 0;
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
        // A doorway whose door is bolted on the far side, or that is blocked, is a corner like any other.
        if (!leadsThrough(*room, *portal.to, sill)) continue;
        for (const Cell cell : grid_->around(sill, doorwayRadius)) doorways.push_back({cell});
      }
    if (const auto* zone = object->active() && object->find<NoiseMaker>() ? object->find<BoxCollider>() : nullptr) {
      const Footprint footprint = Footprint::around(*object, zone->center, zone->size);
      for (const Cell cell : grid_->around(footprint.center, widestNoise))
        if (footprint.meets(grid_->pointOf(cell), berth)) noisyCells_.push_back(cell);
    }
  }
  depths_ = grid_->spread(doorways, INFINITY, noToll).to;
  constexpr int waypoints = 16;
  for (int number = 1; number <= waypoints; ++number)
    if (const Cell cell = floorBelow(pilot_.object(fmt::format("Nav{}", number)).position()); cell != FloorGrid::none)
      rounds_.push_back(grid_->spread({{cell}}, INFINITY, noToll));
}

bool Lookout::mayMakeANoiseAt(Object& thing, bool loud) {
  constexpr float noisyWithin = 1.2f, hideWithin = 12, farOff = 40, lately = 8;
  if (!huntIsLost() || !anyoneAbout()) return true;
  const Vec3 spot = thing.position();
  // Where she outpaces him he has learnt that what he let go of clatters only as it falls: lying still, it is as quiet
  // to take as anything else.
  const bool quietOnceDown = outpacesHim();
  const bool noisy =
      (loud && !outwaitsHerRounds()) || std::ranges::any_of(pilot_.scene().allObjects(), [&](const Object* object) {
        return object->active() && object->find<NoiseMaker>() && !(quietOnceDown && object->find<HandObjectFalls>()) &&
               !(outwaitsHerRounds() && fallenAlready(*object)) &&
               glm::distance(object->position(), spot) < noisyWithin;
      });
  if (!noisy) return true;
  if (!grid_) learnTheHouse();
  grid_->follow(pilot_.walker().planner().floor());
  const Cell from = floorBelow(spot);
  if (from == FloorGrid::none) return true;
  const FloorGrid::Distances ways = grid_->spread({{from}}, farOff, noToll);
  const auto near = [&](Vec3 point, float within) {
    return std::ranges::any_of(grid_->around(point, within), [&](Cell cell) { return ways.to[cell] <= hideWithin; });
  };
  for (const auto& [path, button] : places)
    if (const Object* beside = pilot_.scene().lookUp(path); beside && beside->active() && near(beside->position(), 1))
      return true;
  for (const std::string_view name : holes)
    if (const Ref<Object> zone = pilot_.scene().find(name); zone && zone->active() && near(zone->position(), 4))
      return true;
  // Or while he knows of each of them that she is far from it: lately seen or heard there, or long unheard.
  const double now = pilot_.engine().clock().realTime;
  int farAway = 0, about = 0;
  for (int index = 0; index < Senses::enemies; ++index) {
    const Ref<Object> body = pilot_.scene().find(index == 0 ? firstEnemyName : secondEnemyName);
    if (!body || !body->get<EnemyAIVetla>().live()) continue;
    ++about;
    const std::optional<Impression>& impression = pilot_.senses().of(index);
    if (impression && impression->age(now) < lately) {
      const Cell her = grid_->at(impression->feet);
      if (her == FloorGrid::none || !(ways.to[her] < farOff)) ++farAway;
    } else if (outOfEarshot(impression)) {
      ++farAway;
    }
  }
  return farAway == about;
}

// Where she walks her rounds slowly, her steps carry through the house for longer than she takes to come from beyond
// them: one whom he has not heard for a while, though he has listened, is far off.
bool Lookout::outOfEarshot(const std::optional<Impression>& impression) {
  constexpr float unheardFor = 30;
  const double now = pilot_.engine().clock().realTime;
  return outwaitsHerRounds() && (!impression || impression->age(now) > unheardFor) &&
         now - pilot_.senses().listeningSince() > unheardFor;
}

std::optional<Lookout::Board> Lookout::boardToWaitAt(Object& thing) {
  constexpr float stride = 0.25f, bodyRadius = 0.5f, waitShort = 3, nearIt = 40, longestWait = 90, clearFor = 20;
  // A creak calls them at a run to where he is: from one slower than he is he gets away, so he waits before a board
  // only where she hunts at his pace or faster.
  if (!huntIsLost() || !runsAtHisPace() || !anyoneAbout() || pilot_.senses().hunted()) return {};
  // While he is not his own to move, as when she has taken him, he has no way to go.
  if (!pilot_.scene().findWithTag("Player")) return {};
  const double now = pilot_.engine().clock().realTime;
  const std::vector<Vec3> corners = pilot_.walker().wayTo(thing);
  if (corners.size() < 2) return {};
  std::vector<Footprint> boards;
  for (const Object* object : pilot_.scene().allObjects())
    if (const auto* box = object->active() && object->find<VetlaHear>() ? object->find<BoxCollider>() : nullptr)
      boards.push_back(Footprint::around(*object, box->center, box->size));
  const auto onBoard = [&](Vec3 point) -> const Footprint* {
    const auto found =
        std::ranges::find_if(boards, [&](const Footprint& board) { return board.meets(point, bodyRadius); });
    return found == boards.end() ? nullptr : &*found;
  };
  // One that he stands on he has crossed already.
  const Footprint* underfoot = onBoard(corners.front());
  std::optional<Board> board;
  float along = 0;
  for (std::size_t i = 1; i < corners.size() && !board; ++i) {
    const float length = glm::distance(corners[i - 1], corners[i]);
    for (float step = 0; step < length && !board; step += stride)
      if (const Footprint* met = onBoard(glm::mix(corners[i - 1], corners[i], step / length)); met && met != underfoot)
        board = Board{.at = met->center, .waitAt = corners.front(), .ahead = along + step};
    along += length;
  }
  if (!board) return {};
  if (boardCleared_ && glm::distance(*boardCleared_, board->at) < 1 && now < boardClearedUntil_) return {};
  // Where to wait: a little short of it, on his way.
  along = 0;
  for (std::size_t i = 1; i < corners.size(); ++i) {
    const float length = glm::distance(corners[i - 1], corners[i]), wanted = board->ahead - waitShort;
    if (wanted < along) break;
    if (wanted <= along + length) board->waitAt = glm::mix(corners[i - 1], corners[i], (wanted - along) / length);
    along += length;
  }

  if (!grid_) learnTheHouse();
  grid_->follow(pilot_.walker().planner().floor());
  const Cell cell = floorBelow(board->at);
  if (cell == FloorGrid::none) return {};
  const FloorGrid::Distances ways = grid_->spread({{cell}}, nearIt, noToll);
  // On her rounds she walks slowly, and he has not heard her go: he keeps her in mind for longer than elsewhere.
  constexpr float memorySeconds = 45;
  const bool someoneNear = std::ranges::any_of(enemiesAbout(memorySeconds), [&](const auto& enemy) {
    const Cell her = grid_->at(enemy.second.feet);
    return her != FloorGrid::none && ways.to[her] < nearIt;
  });
  const std::optional<Vec3> noise = noiseThatCalls();
  const Cell noiseCell = noise ? floorBelow(*noise) : FloorGrid::none;
  const bool calledNear = noiseCell != FloorGrid::none && ways.to[noiseCell] < nearIt;
  if (!boardWaitedAt_ || glm::distance(*boardWaitedAt_, board->at) > 1) {
    boardWaitedAt_ = board->at;
    boardWaitSince_ = now;
  }
  if ((someoneNear || calledNear) && now - boardWaitSince_ < longestWait) return board;
  boardCleared_ = board->at;
  boardClearedUntil_ = now + clearFor;
  boardWaitedAt_.reset();
  return {};
}

void Lookout::waitBefore(const Board& board) {
  constexpr float nearEnough = 1.5f;
  if (levelDistance(feet(), board.waitAt) > nearEnough && !inDanger())
    pilot_.walker().walkTo(board.waitAt, 1);
  else
    pilot_.walker().holdStill(glanceSeconds, true);
}

bool Lookout::closeChase() {
  return pilot_.senses().hunted() && pilot_.object(firstEnemyName).get<EnemyAIVetla>().vetlasVarSpeed > closePace;
}

bool Lookout::keepsHisPace() {
  return runsAtHisPace() && pilot_.object(firstEnemyName).get<EnemyAIVetla>().vetlasVarSpeed <= hisSpeed;
}

void Lookout::dayBegins(bool caught) {
  const double now = pilot_.engine().clock().realTime;
  if (const std::optional<Impression>& began = pilot_.senses().huntBegan();
      caught && keepsHisPace() && began && began->when > dayBegan_)
    ambushes_.push_back({.her = began->feet, .intoTheDay = began->when - dayBegan_});
  dayBegan_ = now;
}

std::vector<Vec3> Lookout::ambushesDue() {
  // She comes there on her way from elsewhere, and goes on a little after.
  constexpr double before = 20, after = 8;
  // Seen or heard far from there, she is not there.
  constexpr float lately = 3, elsewhere = 15;
  std::vector<Vec3> due;
  if (ambushes_.empty()) return due;
  const double now = pilot_.engine().clock().realTime, intoTheDay = now - dayBegan_;
  const auto enemies = enemiesAbout(lately);
  for (const Ambush& ambush : ambushes_)
    if (intoTheDay > ambush.intoTheDay - before && intoTheDay < ambush.intoTheDay + after &&
        enemies.size() < std::size_t(Senses::enemies) && std::ranges::none_of(enemies, [&](const auto& enemy) {
          return glm::distance(enemy.second.feet, ambush.her) < elsewhere;
        }))
      due.push_back(ambush.her);
  return due;
}

bool Lookout::runsAtHisPace() { return pilot_.object(firstEnemyName).get<EnemyAIVetla>().vetlasVarSpeed >= hisSpeed; }

bool Lookout::outpacesHim() { return pilot_.object(firstEnemyName).get<EnemyAIVetla>().vetlasVarSpeed > hisSpeed; }

bool Lookout::outwaitsHerRounds() { return huntIsLost() && !runsAtHisPace(); }

bool Lookout::huntIsLost() { return pilot_.object(firstEnemyName).get<EnemyAIVetla>().vetlasVarSpeed > closePace; }

bool Lookout::leadsThrough(const Room& from, const Room& to, Vec3 sill) {
  constexpr float reach = 3, across = 6;
  std::vector<FloorGrid::Start> near;
  std::vector<Cell> far;
  for (const Cell cell : grid_->around(sill, reach)) {
    const Vec3 waist = grid_->pointOf(cell) + worldUp;
    if (from.distanceTo(waist) == 0)
      near.push_back({cell});
    else if (to.distanceTo(waist) == 0)
      far.push_back(cell);
  }
  if (near.empty() || far.empty()) return false;
  const std::vector<float> ways = grid_->spread(near, across, noToll).to;
  return std::ranges::any_of(far, [&](Cell cell) { return std::isfinite(ways[cell]); });
}

void Lookout::takeStock() {
  markDelays();
  std::tie(sightRange_, lowSightRange_) = sightRangesOn(storedDifficulty(pilot_.engine().settings()));
  wary_ = huntIsLost();
  here_ = grid_->at(feet());
  lowHere_ = sheIsNear();
  threats_.clear();
  for (const auto& [enemy, impression] : enemiesAbout()) threats_.push_back(threatFrom(*enemy, impression));
  // Where he stands in sight of one who hunts him, she sees him; a hunt begins with her seeing him.
  const double now = pilot_.engine().clock().realTime;
  if (!pilot_.senses().hunted() || std::ranges::any_of(threats_, [&](const Threat& threat) {
        return !threat.awaited && here_ != FloorGrid::none && inSight(threat, here_);
      }))
    lastSeenByHer_ = now;
  if (const std::optional<Vec3> noise = noiseThatCalls(); noise && !pilot_.senses().hunted()) {
    threats_.push_back(searcherAt(*noise));
    // They come to it by the shortest way, and at a run.
    const auto known = enemiesAbout();
    for (const auto& [enemy, impression] : known)
      if (std::optional<Threat> coming = comingTo(*noise, *enemy, impression)) threats_.push_back(std::move(*coming));
    if (keepsHisPace() && known.size() < std::size_t(Senses::enemies))
      if (std::optional<Threat> coming = comingFromAfar(*noise)) threats_.push_back(std::move(*coming));
  }
  // He keeps out of the way of where she came upon him before, and out of its sight: she may come out of a door
  // there, or up a stair, a few steps from him.
  if (!pilot_.senses().hunted())
    for (const Vec3 her : ambushesDue()) threats_.push_back(expectedAt(her));
}

Lookout::Threat Lookout::expectedAt(Vec3 feet) {
  constexpr float seconds = 3;
  const Cell cell = floorBelow(feet);
  const Vec3 herFeet = cell == FloorGrid::none ? feet : grid_->pointOf(cell);
  return {.distanceTo = grid_->spread(reachFrom(herFeet, 0), comfortableDistance, noToll).to,
          .speed = pilot_.object(firstEnemyName).get<EnemyAIVetla>().vetlasVarSpeed,
          .seconds = seconds,
          .eye = herFeet + worldUp * eyeHeight,
          .facing = std::nullopt,
          .sees = std::vector<signed char>(grid_->size(), -1)};
}

void Lookout::markDelays() {
  constexpr float doorDelay = 13, noiseDelay = 60;
  constexpr float doorWidth = 2, doorDepth = 0.55f, trapRadius = 1.5f;
  // A trap that snaps on him holds him for her who hunts him: then no way is worth it.
  const float trapDelay = pilot_.senses().hunted() && !outwaitsHerRounds() ? INFINITY : 60;
  delays_.assign(grid_->size(), 0);
  const RoutePlanner& planner = pilot_.walker().planner();
  // Once they are after him, a noise more near them makes little difference; what he would tread on he still minds, by
  // the step (`stepIsNoisy`).
  if (!pilot_.senses().hunted()) {
    constexpr float widest = 3;
    for (const Cell cell : noisyCells_) delays_[cell] = noiseDelay;
    for (const auto* zones : {&planner.noisy(), &planner.loose()})
      for (const Footprint& zone : *zones)
        for (const Cell cell : grid_->around(zone.center, zone.halfSize.x + zone.halfSize.z + widest))
          if (zone.meets(grid_->pointOf(cell), 0)) delays_[cell] = noiseDelay;
  }
  std::vector<Footprint> zones = planner.noisy();
  zones.insert(zones.end(), planner.loose().begin(), planner.loose().end());
  if (zones != noisyZones_ || int(noisySteps_.size()) != grid_->size()) {
    noisyZones_ = std::move(zones);
    noisySteps_.assign(grid_->size(), 0);
  }
  for (const auto& [leaf, footprint] : pilot_.walker().planner().doors())
    for (const Cell cell : grid_->around(footprint.center - worldUp * footprint.halfSize.y, doorWidth))
      if (std::abs(footprint.toLocal(grid_->pointOf(cell)).z) < doorDepth) delays_[cell] = doorDelay;
  for (const Ref<Object>& trap : pilot_.scene().findAllWithTag("beartrap"))
    for (const Cell cell : grid_->around(trap->position(), trapRadius)) delays_[cell] = trapDelay;
}

Lookout::Threat Lookout::threatFrom(const EnemyAIVetla& enemy, const Impression& impression) {
  constexpr float longestGuess = 3, facingKnownFor = 2;
  const Vec3 herFeet = impression.feet;
  const bool hunting = pilot_.senses().hunted();
  // He knows her pace on this mode from the days he has lost.
  const float speed = hunting ? enemy.vetlasVarSpeed : std::max(impression.speed, leastSpeed);
  const float age = impression.age(pilot_.engine().clock().realTime);
  // Where she may have got to since.
  const float guess = speed * std::min(age, longestGuess);
  // Where a hunt is lost, he does not wager on which way she looks: she may turn at any step.
  const bool facingKnown = !hunting && age < facingKnownFor && !huntIsLost();
  // Where a hunt is lost, he reckons with where she will look from next on her way, not only where she was.
  std::vector<Vec3> laterEyes;
  if (wary_ && !hunting) laterEyes = eyesAhead(herFeet, impression.facing);
  // One who hunts him at nearly his pace comes on however far he runs: a place far from him is not out of her reach,
  // and the way she would take to it counts.
  return {
      .distanceTo = grid_->spread(reachFrom(herFeet, guess), closeChase() ? INFINITY : comfortableDistance, noToll).to,
      .speed = speed,
      .seconds = hunting ? huntingSeconds : strollingSeconds,
      .eye = herFeet + worldUp * eyeHeight,
      .laterEyes = std::move(laterEyes),
      .facing = facingKnown ? std::optional(impression.facing) : std::nullopt,
      .sees = std::vector<signed char>(grid_->size(), -1)};
}

// On her rounds she walks from one of the sixteen waypoints to another, as he has learnt by watching her: where the
// way to one of them leaves her in the direction she faces, she may go on along it.
std::vector<Vec3> Lookout::eyesAhead(Vec3 feet, Vec3 facing) {
  constexpr float setOff = 3, eyeSpacing = 4, farthest = 12;
  const float alongHerWay = std::cos(glm::radians(40.0f));
  std::vector<Vec3> eyes;
  const Cell from = grid_->at(feet);
  if (from == FloorGrid::none) return eyes;
  for (const FloorGrid::Distances& way : rounds_) {
    if (!std::isfinite(way.to[from])) continue;
    Cell cell = from;
    while (way.before[cell] != FloorGrid::none && way.to[from] - way.to[cell] < setOff) cell = way.before[cell];
    const Vec3 first = horizontal(grid_->pointOf(cell) - feet);
    if (glm::length(first) < 1 || glm::dot(glm::normalize(first), facing) < alongHerWay) continue;
    for (float lastEye = 0; cell != FloorGrid::none && way.to[from] - way.to[cell] <= farthest; cell = way.before[cell])
      if (way.to[from] - way.to[cell] - lastEye >= eyeSpacing) {
        lastEye = way.to[from] - way.to[cell];
        eyes.push_back(grid_->pointOf(cell) + worldUp * eyeHeight);
      }
  }
  return eyes;
}

Lookout::Threat Lookout::searcherAt(Vec3 feet) {
  const Cell cell = floorBelow(feet);
  const Vec3 herFeet = cell == FloorGrid::none ? feet : grid_->pointOf(cell);
  return {.distanceTo = grid_->spread(reachFrom(herFeet, 0), comfortableDistance, noToll).to,
          .speed = 0,
          .seconds = 0,
          .eye = herFeet + worldUp * eyeHeight,
          .facing = std::nullopt,
          .sees = std::vector<signed char>(grid_->size(), -1),
          .awaited = true};
}

std::optional<Lookout::Threat> Lookout::comingTo(Vec3 noise, const EnemyAIVetla& enemy, const Impression& impression) {
  constexpr float eyeSpacing = 5;
  const Cell from = grid_->at(impression.feet), to = floorBelow(noise);
  if (from == FloorGrid::none || to == FloorGrid::none || !lure_) return {};
  // She set off when she heard it, or from where he last knew her to be.
  const double setOff = std::max(impression.when, lure_->when);
  const float walked = enemy.vetlasVarSpeed * std::max(0.0f, float(pilot_.engine().clock().realTime - setOff));
  const FloorGrid::Distances way = grid_->spread({{from}}, INFINITY, noToll);
  if (!(way.to[to] > walked)) return {};
  std::vector<FloorGrid::Start> ahead;
  std::vector<Vec3> eyes;
  std::vector<float> eyesAhead;
  float lastEye = INFINITY;
  for (Cell cell = to; cell != FloorGrid::none && way.to[cell] >= walked; cell = way.before[cell]) {
    ahead.push_back({cell});
    if (lastEye - way.to[cell] < eyeSpacing) continue;
    lastEye = way.to[cell];
    eyes.push_back(grid_->pointOf(cell) + worldUp * eyeHeight);
    eyesAhead.push_back(way.to[cell] - walked);
  }
  const Vec3 first = eyes.back();
  eyes.pop_back();
  eyesAhead.pop_back();
  return runningAlong(ahead, first, std::move(eyes), !outwaitsHerRounds(), std::move(eyesAhead));
}

// She comes by the ways of her rounds, through the doorways that lead to it: there she looks ahead of her as she runs,
// and from a doorway she sees far across a yard or a hall.
std::optional<Lookout::Threat> Lookout::comingFromAfar(Vec3 noise) {
  constexpr float lastStretch = 40, eyeSpacing = 5, apart = 4;
  const Cell to = floorBelow(noise);
  if (to == FloorGrid::none) return {};
  std::vector<FloorGrid::Start> ahead;
  std::vector<Vec3> eyes;
  for (const FloorGrid::Distances& way : rounds_) {
    if (!std::isfinite(way.to[to])) continue;
    float lastEye = 0;
    for (Cell cell = to; cell != FloorGrid::none && way.to[to] - way.to[cell] <= lastStretch; cell = way.before[cell]) {
      const float along = way.to[to] - way.to[cell];
      if (along - lastEye < eyeSpacing) continue;
      lastEye = along;
      const Vec3 eye = grid_->pointOf(cell) + worldUp * eyeHeight;
      if (std::ranges::any_of(eyes, [&](Vec3 other) { return glm::distance(other, eye) < apart; })) continue;
      eyes.push_back(eye);
      ahead.push_back({cell});
    }
  }
  if (eyes.empty()) return {};
  const Vec3 first = eyes.front();
  eyes.erase(eyes.begin());
  return runningAlong(ahead, first, std::move(eyes), true);
}

Lookout::Threat Lookout::runningAlong(const std::vector<FloorGrid::Start>& ahead, Vec3 eye, std::vector<Vec3> laterEyes,
                                      bool coming, std::vector<float> laterEyesAhead) {
  return Threat{.distanceTo = grid_->spread(ahead, comfortableDistance, noToll).to,
                .speed = 0,
                .seconds = 0,
                .eye = eye,
                .laterEyes = std::move(laterEyes),
                .facing = std::nullopt,
                .sees = std::vector<signed char>(grid_->size(), -1),
                .awaited = true,
                .coming = coming,
                .laterEyesAhead = std::move(laterEyesAhead)};
}

// A noise may come from a shelf, a wall or a lever: she walks to the floor nearest it.
Lookout::Cell Lookout::floorBelow(Vec3 noise) {
  constexpr float farthest = 4;
  if (const Cell cell = grid_->at(noise); cell != FloorGrid::none) return cell;
  const std::vector<Cell> cells = grid_->around(noise, farthest);
  if (cells.empty()) return FloorGrid::none;
  return std::ranges::min(cells, {}, [&](Cell cell) { return glm::distance(grid_->pointOf(cell), noise); });
}

// She reaches over tables and banisters.
std::vector<FloorGrid::Start> Lookout::reachFrom(Vec3 feet, float guess) {
  std::vector<FloorGrid::Start> starts;
  for (const Cell cell : grid_->around(feet, herReach)) {
    const Vec3 eye = feet + worldUp * eyeHeight, way = grid_->pointOf(cell) - feet;
    if (!pilot_.engine().physics().raycastScenery({eye, normalizedOrZero(way)}, glm::length(way)))
      starts.push_back({cell, glm::length(way) - guess});
  }
  return starts;
}

bool Lookout::inSight(const Threat& threat, Cell cell) const {
  // She looks for the middle of him, which is lower when he crouches.
  constexpr float chestHeight = 1.4f, lowChestHeight = 0.9f;
  // Her view is a little wider than it is tall, and she looks about her.
  const float widest = std::cos(glm::radians(70.0f));
  signed char& known = threat.sees[cell];
  if (known < 0) {
    const bool low = cell == here_ && lowHere_;
    const Vec3 him = grid_->pointOf(cell) + worldUp * (low ? lowChestHeight : chestHeight);
    const auto seesFrom = [&](Vec3 eye) {
      const Vec3 way = him - eye;
      const float length = glm::length(way);
      return length < (low ? lowSightRange_ : sightRange_) &&
             (!threat.facing || length < herReach ||
              glm::dot(normalizedOrZero(horizontal(way)), *threat.facing) > widest) &&
             !pilot_.engine().physics().raycastScenery({eye, way / length}, length);
    };
    known = seesFrom(threat.eye) || std::ranges::any_of(threat.laterEyes, seesFrom);
  }
  return known > 0;
}

float Lookout::leeway(Cell cell, float seconds, bool withSight) const {
  float least = INFINITY;
  for (const Threat& threat : threats_) {
    // On his way he need not keep clear of where she is yet to come: he will be gone by then.
    if (!withSight && threat.awaited) continue;
    least = std::min(least, threat.distanceTo[cell] - herReach - threat.speed * std::min(seconds, threat.seconds));
    if (withSight && inSight(threat, cell)) least = std::min(least, -1.0f);
  }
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

// Once they are too near, any step that gains on them is a good one. Where she hunts faster than he runs, a creak that
// calls both of them at a run costs him dear: he steps round a board or a table even while she hunts him, where the way
// round is not much longer.
FloorGrid::Distances Lookout::safeWays(Cell from) {
  constexpr float quietToll = 60, huntedQuietToll = 4;
  const float noisyStep = !outpacesHim() ? 0 : pilot_.senses().hunted() ? huntedQuietToll : quietToll;
  return grid_->spread({{from}}, INFINITY, [&](Cell cell, Cell next, float distance) -> std::optional<float> {
    const float delay =
        (delays_[cell] > 0 ? 0 : delays_[next]) + (noisyStep > 0 && stepIsNoisy(cell, next) ? noisyStep : 0);
    if (distance > foresight) return delay;
    // Sight is no reason to stand still: out of it lies only further on.
    const float after = leeway(next, (distance + 1 + delay) / hisSpeed, false);
    if (after < 0 && after < leeway(cell, distance / hisSpeed, false)) return {};
    return delay;
  });
}

// On the next stretch, by one whom he has just seen or heard and knows which way she looks: by the time he is further
// on, she will be elsewhere, and one who is yet to come does not see him pass. One who runs to a noise of his comes
// along her way as he goes along his, and sees what lies in view of it.
bool Lookout::seenOnTheWay(const FloorGrid::Distances& ways, Cell goal) const {
  constexpr float nextStretch = 12;
  for (Cell cell = goal; cell != FloorGrid::none; cell = ways.before[cell])
    if (ways.to[cell] <= nextStretch && std::ranges::any_of(threats_, [&](const Threat& threat) {
          return (threat.facing || (wary_ && !threat.awaited) || threat.coming) && inSight(threat, cell);
        }))
      return true;
  return false;
}

// Far from them, but near a doorway: in a corner he would be shut in. While she hunts him, a doorway or a stair that
// he reaches well before her is better still, even on her side of him: beyond it he is out of her sight, and she loses
// him if he keeps out of it for long enough.
Lookout::Cell Lookout::bestRefuge(const FloorGrid::Distances& ways, Cell from) {
  constexpr float effortCost = 0.1f, depthCost = 0.8f, wayOutWorth = 10, nearestWayOut = 3, lead = 3;
  const bool hunted = pilot_.senses().hunted();
  // Where she runs at his pace to a noise of his, a place that she would see him go to is as bad as one in her sight.
  const std::vector<bool> seenGoing = !hunted && keepsHisPace() ? seenByThoseComing(ways) : std::vector<bool>();
  const auto worth = [&](Cell cell) {
    float nearest = comfortableDistance;
    bool ahead = hunted && depths_[cell] == 0 && ways.to[cell] >= nearestWayOut;
    for (const Threat& threat : threats_) {
      nearest = std::min(nearest, threat.distanceTo[cell]);
      if (inSight(threat, cell)) nearest -= comfortableDistance;
      // She could cut him off there if her way to it is not much longer than his.
      if (threat.distanceTo[cell] - herReach - threat.speed * ways.to[cell] / hisSpeed < lead) ahead = false;
    }
    if (!seenGoing.empty() && seenGoing[cell]) nearest -= comfortableDistance;
    return nearest - effortCost * ways.to[cell] - depthCost * std::min(depths_[cell], comfortableDistance) +
           (ahead ? wayOutWorth : 0);
  };
  Cell best = from;
  for (Cell cell = 0; cell < grid_->size(); ++cell)
    if (ways.to[cell] <= foresight && worth(cell) > worth(best)) best = cell;
  // Turning this way and that he would throw away his lead, so he keeps to where he was running unless another place
  // is clearly better.
  constexpr float steadiness = 4;
  constexpr double lately = 1;
  const double now = pilot_.engine().clock().realTime;
  if (now - refugeChosen_ < lately && refuge_ != FloorGrid::none && refuge_ < grid_->size() && refuge_ != from &&
      ways.to[refuge_] <= foresight && worth(refuge_) > worth(best) - steadiness)
    best = refuge_;
  refuge_ = best;
  refugeChosen_ = now;
  return best;
}

std::vector<bool> Lookout::seenByThoseComing(const FloorGrid::Distances& ways) {
  // She is near an eye of her way from a little before she gets there to a little after.
  constexpr float eyeReach = 5;
  std::vector<const Threat*> coming;
  for (const Threat& threat : threats_)
    if (threat.coming && !threat.laterEyesAhead.empty()) coming.push_back(&threat);
  if (coming.empty()) return {};
  const float herSpeed = pilot_.object(firstEnemyName).get<EnemyAIVetla>().vetlasVarSpeed;
  const auto seesHim = [&](Cell cell) {
    const float run = herSpeed * ways.to[cell] / hisSpeed;
    const Vec3 him = grid_->pointOf(cell) + worldUp;
    const auto seesFrom = [&](Vec3 eye) {
      const Vec3 way = him - eye;
      const float length = glm::length(way);
      return length < sightRange_ && !pilot_.engine().physics().raycastScenery({eye, way / length}, length);
    };
    return std::ranges::any_of(coming, [&](const Threat* threat) {
      if (run < eyeReach && seesFrom(threat->eye)) return true;
      for (std::size_t i = 0; i < threat->laterEyes.size(); ++i) {
        // The first of them is at the noise, where she stays to search.
        const bool there = i == 0 && run > threat->laterEyesAhead[i];
        if ((there || std::abs(threat->laterEyesAhead[i] - run) < eyeReach) && seesFrom(threat->laterEyes[i]))
          return true;
      }
      return false;
    });
  };
  // Nearest first, so that the way to each is known before it.
  std::vector<Cell> order;
  for (Cell cell = 0; cell < grid_->size(); ++cell)
    if (ways.to[cell] <= foresight) order.push_back(cell);
  std::ranges::sort(order, {}, [&](Cell cell) { return ways.to[cell]; });
  std::vector<bool> seen(grid_->size(), false);
  for (const Cell cell : order)
    seen[cell] = (ways.before[cell] != FloorGrid::none && seen[ways.before[cell]]) || seesHim(cell);
  return seen;
}

bool Lookout::sheIsNear() {
  constexpr float lately = 2, pastHerSight = 4;
  if (pilot_.senses().hunted()) return false;
  const double now = pilot_.engine().clock().realTime;
  const float range = sightRangesOn(storedDifficulty(pilot_.engine().settings())).first + pastHerSight;
  const Vec3 here = feet();
  return std::ranges::any_of(enemiesAbout(), [&](const auto& enemy) {
    const Impression& her = enemy.second;
    return her.age(now) < lately && glm::distance(her.feet, here) < range;
  });
}

void Lookout::waitedOutASearch() { searchWaitedOut_ = pilot_.engine().clock().realTime; }

// Having waited out a search in hiding, he goes on with what he was about, out of her sight, rather than hide again
// for hearing her alone: only her hunt or the sight of her sends him back in.
bool Lookout::onHisRounds() {
  constexpr float awhile = 120, lately = 2;
  const double now = pilot_.engine().clock().realTime;
  if (searchWaitedOut_ < 0 || now - searchWaitedOut_ > awhile || pilot_.senses().hunted()) return false;
  return std::ranges::none_of(enemiesAbout(),
                              [&](const auto& enemy) { return enemy.second.seen && enemy.second.age(now) < lately; });
}

bool Lookout::betterStayHidden() {
  constexpr float nearEnough = 26, lately = 10, noiseLately = 20;
  const double now = pilot_.engine().clock().realTime;
  const Camera* camera = pilot_.engine().graphics().mainCamera();
  if (!camera) return false;
  const Vec3 here = camera->object().position();
  for (int index = 0; index < Senses::enemies; ++index)
    if (const std::optional<Impression>& impression = pilot_.senses().of(index);
        impression && impression->age(now) < lately && glm::distance(impression->feet, here) < nearEnough)
      return true;
  const std::optional<Impression>& noise = pilot_.senses().lastNoise();
  return noise && noise->age(now) < noiseLately && glm::distance(noise->feet, here) < nearEnough;
}

// Where she hunts at nearly his pace he seldom loses her once she has seen him, and on her rounds she walks slowly: she
// is soon past, and the longer wait costs him little. Where she runs as fast as he does, the days are short for all
// there is to do, and the time he would lose waiting on her rounds costs him more than it saves.
bool Lookout::hearsHerClose(float lately) {
  constexpr float pastHerSight = 4;
  if (!outwaitsHerRounds()) return false;
  const Camera* camera = pilot_.engine().graphics().mainCamera();
  if (!camera) return false;
  const double now = pilot_.engine().clock().realTime;
  const Vec3 here = camera->object().position();
  const float range = sightRangesOn(storedDifficulty(pilot_.engine().settings())).first + pastHerSight;
  // Her steps come to him by the way through the rooms and doors, as she would walk it to him: steps on the floor
  // above a coffin sound near, but she is a long walk off.
  if (!grid_) learnTheHouse();
  grid_->follow(pilot_.walker().planner().floor());
  const Cell from = floorBelow(whereHeHides().value_or(here));
  const FloorGrid::Distances ways =
      from == FloorGrid::none ? FloorGrid::Distances{} : grid_->spread({{from}}, range, noToll);
  return std::ranges::any_of(enemiesAbout(), [&](const auto& enemy) {
    if (enemy.second.age(now) >= lately) return false;
    const Cell her = floorBelow(enemy.second.feet);
    if (from == FloorGrid::none || her == FloorGrid::none) return glm::distance(enemy.second.feet, here) < range;
    return ways.to[her] < range;
  });
}

std::optional<Vec3> Lookout::whereHeHides() {
  for (const auto& [path, button] : places) {
    const Ref<Object> toggle = pilot_.scene().find(button);
    const HideToggle* hide = toggle ? toggle->find<HideToggle>() : nullptr;
    if (const Object* beside = pilot_.scene().lookUp(path); hide && hide->PlayerHiding && beside)
      return beside->position();
  }
  return {};
}

std::optional<Lookout::Hide> Lookout::hidingPlaceNear(const FloorGrid::Distances& ways, float farthest) {
  // One who hunts him walks on to where he is for as long as she still follows him, and looks inside if she gets
  // there first; so he goes in only by a way that she does not see, and where she will have given him up before she
  // comes.
  const bool hunted = pilot_.senses().hunted();
  const float stillFollowing =
      hunted ? std::max(0.0f, followsUnseenFor - float(pilot_.engine().clock().realTime - lastSeenByHer_)) : 0;
  const auto unseenOnTheWay = [&](Cell goal) {
    for (Cell cell = goal; cell != FloorGrid::none; cell = ways.before[cell])
      if (std::ranges::any_of(threats_, [&](const Threat& threat) { return !threat.awaited && inSight(threat, cell); }))
        return false;
    return true;
  };
  // One who is yet to come will not see him go in.
  const auto unseenAndOutOfReach = [&](Cell cell, float seconds) {
    return std::ranges::none_of(threats_,
                                [&](const Threat& threat) {
                                  const float ahead =
                                      hunted ? seconds + stillFollowing : std::min(seconds, threat.seconds);
                                  return threat.distanceTo[cell] - herReach - threat.speed * ahead < 0 ||
                                         (!threat.awaited && inSight(threat, cell));
                                }) &&
           (!hunted || unseenOnTheWay(cell));
  };
  std::optional<Hide> best;
  float nearest = farthest;
  for (const auto& [path, button] : places) {
    const Object* beside = pilot_.scene().lookUp(path);
    const Collider* zone = beside ? beside->find<Collider>() : nullptr;
    if (!zone || !beside->active()) continue;
    const Cell cell = grid_->at(zone->worldCenter() - worldUp * (zone->worldCenter().y - beside->position().y));
    if (cell == FloorGrid::none || !(ways.to[cell] < nearest) ||
        !unseenAndOutOfReach(cell, ways.to[cell] / hisSpeed + 1))
      continue;
    nearest = ways.to[cell];
    best = Hide{Ref(const_cast<Object&>(*beside)), button};
  }
  return best;
}

bool Lookout::hideIn(const Hide& place, const FloorGrid::Distances& ways) {
  constexpr int mostGlances = 50;
  const Cell cell = grid_->at(place.beside->position());
  // Once she has seen him on his way there, she would look inside. One who already hunts him he has made sure of.
  const bool huntedAlready = pilot_.senses().hunted();
  const auto seen = [&] { return !huntedAlready && pilot_.senses().hunted(); };
  try {
    for (int glances = 0; glances < mostGlances && !pilot_.showing(place.button) && !seen(); ++glances)
      if (cell != FloorGrid::none && ways.to[cell] > 1)
        runToward(cell, ways);
      else
        pilot_.walker().walkTo(place.beside->get<Collider>().worldCenter(), 1);
  } catch (const PilotError&) {
    // Something stands in the way; he looks for another way out.
  }
  if (!pilot_.showing(place.button) || seen()) return false;
  pilot_.walker().setCrouching(false);
  pilot_.liftFingers();
  pilot_.tap(place.button);
  return true;
}

bool Lookout::inHole() {
  const Vec3 here = feet();
  return std::ranges::any_of(holes, [&](std::string_view name) {
    const Ref<Object> zone = pilot_.scene().find(name);
    const BoxCollider* box = zone && zone->active() ? zone->find<BoxCollider>() : nullptr;
    return box && Footprint::around(*zone, box->center, box->size).meets(here, 0);
  });
}

bool Lookout::waitInHole() {
  constexpr double longest = 90;
  const double now = pilot_.engine().clock().realTime;
  if (!fled_ || !inHole() || now - inHoleSince_ > longest || !(pilot_.senses().hunted() || betterStayHidden())) {
    fled_ = false;
    return false;
  }
  pilot_.walker().holdStill(glanceSeconds, false);
  return true;
}

bool Lookout::fleeIntoHole() {
  // Further than this, she would have him before he is there; and on his knees he is slow.
  constexpr float farthest = 30;
  // Planning a way into each is slow, and a moment later the answer is much the same.
  constexpr double every = 1;
  const double now = pilot_.engine().clock().realTime;
  if (!pilot_.senses().hunted() || now < nextHoleLook_ || inHole()) return false;
  nextHoleLook_ = now + every;
  return crawlIntoHole(farthest);
}

bool Lookout::crawlIntoHole(float farthest) {
  constexpr float stride = 0.5f, crawlSeconds = 1.5f;
  const Vec3 from = feet();
  std::optional<Vec3> best;
  float nearest = farthest;
  for (const std::string_view name : holes) {
    const Ref<Object> zone = pilot_.scene().find(name);
    const BoxCollider* box = zone && zone->active() ? zone->find<BoxCollider>() : nullptr;
    if (!box) continue;
    const Vec3 inside = box->worldCenter();
    if (glm::distance(from, inside) > farthest) continue;
    const std::optional<Route> route = pilot_.walker().planner().plan(from, {.point = inside, .within = 1});
    if (!route || route->corners.empty()) continue;
    // The mouth is where the floor that she walks on ends.
    Cell mouth = FloorGrid::none;
    float along = 0, toMouth = 0;
    Vec3 last = from;
    for (const Vec3 corner : route->corners) {
      const float length = glm::distance(last, corner);
      for (float step = 0; step < length; step += stride)
        if (const Cell cell = grid_->at(glm::mix(last, corner, step / length)); cell != FloorGrid::none)
          std::tie(mouth, toMouth) = std::tuple(cell, along + step);
      along += length;
      last = corner;
    }
    if (mouth == FloorGrid::none || !(toMouth < nearest)) continue;
    const float seconds = toMouth / hisSpeed + crawlSeconds;
    if (std::ranges::any_of(threats_, [&](const Threat& threat) {
          return !threat.awaited && threat.distanceTo[mouth] - herReach - threat.speed * seconds < 0;
        }))
      continue;
    nearest = toMouth;
    best = inside;
  }
  if (!best) return false;
  try {
    pilot_.walker().walkTo(*best, 1);
  } catch (const PilotError&) {
    // Something stands in the way; he looks for another way out.
  }
  inHoleSince_ = pilot_.engine().clock().realTime;
  return fled_ = inHole();
}

bool Lookout::shutDoorBehindHim() {
  // Nearer than this, she would be through before it shuts; further, he need not bother.
  constexpr float nearest = 6, farthest = 22, reach = openDoors::reach - 0.8f, pastTheLeaf = 1.2f, oncePer = 20;
  const double now = pilot_.engine().clock().realTime;
  const Ref<openDoors> ray = pilot_.scene().findComponent<openDoors>();
  const Camera* camera = pilot_.engine().graphics().mainCamera();
  if (!pilot_.senses().hunted() || !ray || !camera) return false;
  const Vec3 here = feet(), eye = camera->object().position();
  for (const std::string_view tag : {doors::inner.openTag, doors::small.openTag})
    for (const Ref<Object>& door : pilot_.scene().findAllWithTag(tag)) {
      const Collider* leaf = door->find<Collider>();
      if (!leaf || glm::distance(leaf->worldCenter(), eye) > reach) continue;
      if (std::ranges::any_of(doorsShut_,
                              [&](const auto& shut) { return shut.first == door && now - shut.second < oncePer; }))
        continue;
      const Vec3 hinge = door->position();
      // She follows him through it: she is on the other side, and not yet at it.
      const bool sheIsBeyond = std::ranges::any_of(threats_, [&](const Threat& threat) {
        if (threat.awaited) return false;
        const Vec3 her = threat.eye - worldUp * (threat.eye.y - hinge.y);
        const float away = levelDistance(her, here);
        return away > nearest && away < farthest && glm::dot(horizontal(her - hinge), horizontal(here - hinge)) < 0;
      });
      if (!sheIsBeyond || levelDistance(here, hinge) < pastTheLeaf) continue;
      doorsShut_.emplace_back(door, now);
      pilot_.liftFingers();
      // The button shows only while he faces the leaf.
      pilot_.face(leaf->worldCenter());
      if (!pilot_.showing(ray->openDoorButton->path())) return false;
      pilot_.tap(ray->openDoorButton->path());
      log::info("win, at {:.1f} s: shuts {} in her face", now, door->name());
      return true;
    }
  return false;
}

bool Lookout::stepIsNoisy(Cell from, Cell to) {
  // He steers no nearer than this to a point of the lattice, and its points lie a unit apart.
  constexpr float margin = 0.2f, reach = 2;
  const Vec3 start = grid_->pointOf(from), step = grid_->pointOf(to) - start;
  const long across = std::lround(step.x), along = std::lround(step.z);
  if (std::max(std::abs(across), std::abs(along)) != 1) return false;
  // One bit for each of the eight neighbours, as they are read off left to right and row by row.
  const int side = int(across + 1) * 3 + int(along + 1), bit = side - (side > 4);
  std::uint16_t& known = noisySteps_[from];
  if (!(known & (1 << bit))) {
    known |= 1 << bit;
    const bool noisy = std::ranges::any_of(noisyZones_, [&](const Footprint& zone) {
      return levelDistance(zone.center, start) < zone.halfSize.x + zone.halfSize.z + reach && !zone.meets(start, 0) &&
             RoutePlanner::treadsOn(zone, start, start + step, margin);
    });
    if (noisy) known |= 1 << (bit + 8);
  }
  return known & (1 << (bit + 8));
}

void Lookout::runToward(Cell cell, const FloorGrid::Distances& ways) {
  // A board further on he can see to once he is nearer.
  constexpr float closeAhead = 6, pastIt = 2, detourWorth = 3;
  std::vector<Cell> cells;
  for (; ways.before[cell] != FloorGrid::none; cell = ways.before[cell]) cells.push_back(cell);
  cells.push_back(cell);
  std::ranges::reverse(cells);
  std::vector<Vec3> way;
  for (std::size_t i = 1; i < cells.size(); ++i) way.push_back(grid_->pointOf(cells[i]));
  if (!outpacesHim()) return pilot_.walker().runAlong(way, glanceSeconds);
  // Where the lattice's way treads on something close ahead, the way round may be too narrow for its points.
  float along = 0, crossedAt = INFINITY;
  std::size_t beyond = cells.size() - 1;
  const auto clearOfAll = [&](Cell cell) {
    return std::ranges::none_of(noisyZones_,
                                [&](const Footprint& zone) { return zone.meets(grid_->pointOf(cell), 0); });
  };
  for (std::size_t i = 1;
       i < cells.size() && (along < std::min(closeAhead, crossedAt + pastIt) || !clearOfAll(cells[i - 1])); ++i) {
    along += glm::distance(grid_->pointOf(cells[i - 1]), grid_->pointOf(cells[i]));
    if (!std::isfinite(crossedAt) && stepIsNoisy(cells[i - 1], cells[i])) crossedAt = along;
    beyond = i;
  }
  // Where there is no way round, as at the foot of the stair, the planned way crosses as few as it can, once and
  // straight; the lattice's points would take him on and off its edge, and each step back onto it creaks again. On one
  // already, he keeps to the planned way until he is off it.
  const Vec3 from = feet();
  const bool onOne = std::ranges::any_of(noisyZones_, [&](const Footprint& zone) { return zone.meets(from, 0); });
  if (std::isfinite(crossedAt) || onOne) {
    const std::optional<Route> route = waysRound_.plan(from, {.point = grid_->pointOf(cells[beyond]), .within = 0.7f});
    if (route && route->length() < along + detourWorth) {
      // Its first corner may be where he stands.
      constexpr float reached = 0.3f;
      std::span<const Vec3> corners = route->corners;
      while (corners.size() > 1 && levelDistance(corners.front(), from) < reached) corners = corners.subspan(1);
      return pilot_.walker().runAlong(corners, glanceSeconds, true);
    }
  }
  pilot_.walker().runAlong(way, glanceSeconds, true);
}

Vec3 Lookout::feet() { return pilot_.object("Player").get<CharacterController>().feet(); }

}  // namespace vetla
