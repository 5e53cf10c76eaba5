/*
 * Moves the player by putting touches on the stick, the view and the buttons. travel() plans a
 * route from where he stands, lets follow() steer him along its corners frame by frame, and plans
 * afresh after each door, window or setback. When the planner finds no route, it tries the window,
 * then a step out of a nook, then one wait, and at last throws a PilotError. runAlong() is the
 * other way to move: it takes close-set points from its caller and, when its time runs out, leaves
 * the stick held for the next call to carry on.
 */
#include "pilot/walker.h"

#include <fmt/core.h>

#include <tuple>

#include "house/doors/door_kinds.h"
#include "house/doors/door_ray.h"
#include "house/traps/sliding_door.h"
#include "platform/physics/character_controller.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/render/graphics.h"
#include "platform/render/room.h"
#include "player/crouch.h"
#include "player/window_passage.h"

namespace vetla {
namespace {

// A leg is one plan and what came of it. An opened door uses up a leg but no setback, so a way
// through many doors is not mistaken for being stuck.
constexpr int mostSetbacks = 6, mostDoors = 40;
// It is also the least gain that counts as progress in follow(), and the least move that keeps
// runAlong() from counting a stall.
constexpr float cornerRadius = 0.12f;
/// He is blocked if he has come no nearer to the next corner for this long.
constexpr float patienceSeconds = 1;
// Measured from his eye to the middle of the doorway, and a little short of the door ray's own
// reach, which leaves some room for drift as he stops.
constexpr float doorReach = openDoors::reach - 0.4f;
constexpr float doorSeconds = 2.5f, climbSeconds = 3;
/// How much farther off than his body needs he keeps from a board as he cuts a corner: he steers no closer than this.
constexpr float boardMargin = 0.2f;

// The first case that fits wins. A room gives a point 1 above the floor of its first volume; a
// bare object, or a trigger without a tag, is a mere place, and within 2 of it will do; anything
// else goes into the goal itself.
Goal goalFor(Object& target) {
  if (const Room* room = target.find<Room>()) {
    const Bounds& volume = room->volumes.front();
    return {.point = horizontal(volume.center()) + worldUp * (volume.min.y + 1), .room = room};
  }
  const Collider* collider = target.find<Collider>();
  if (!collider && target.components().empty()) return {target.position(), 2};
  if (collider && collider->isTrigger && target.hasTag(untagged)) return {collider->worldCenter(), 2};
  return {collider ? collider->worldCenter() : target.position(), 0, target};
}

}  // namespace

void Walker::walkTo(Vec3 point, float within) {
  travel({point, within}, fmt::format("({}, {}, {})", point.x, point.y, point.z));
}

void Walker::walkTo(Object& target) { travel(goalFor(target), fmt::format("\"{}\"", target.name())); }

// Only plans, and moves nobody. It knows of the window, but not of the step out of a nook or the
// wait for a door, so travel() may get through where this says no.
bool Walker::canReach(Object& target) {
  const Goal goal = goalFor(target);
  return planner_.plan(player().feet(), goal) || windowToward(goal);
}

// The window is not considered here, so the way can be empty although canReach() is true.
std::vector<Vec3> Walker::wayTo(Object& target) {
  constexpr float nearIt = 3;
  for (const Goal& goal : {goalFor(target), Goal{target.position(), nearIt}})
    if (const std::optional<Route> route = planner_.plan(player().feet(), goal)) return route->corners;
  return {};
}

void Walker::runAlong(std::span<const Vec3> points, float seconds, bool quietly) {
  // At most three points are dropped in one go, and only the next six are searched for a door.
  constexpr std::size_t pointsCut = 3, pointsSeen = 6;
  if (points.empty()) return holdStill(seconds, false);
  alongLattice_ = true;
  setCrouching(false);
  // Opening a door ends the stretch, whatever time is left; the caller has to call again to go on.
  if (Object* door = doorAhead(points.first(std::min(points.size(), pointsSeen)))) return void(open(*door));

  const NavMesh& floor = planner_.floor();
  const Vec3 start = player().feet();
  // Drops the points that he can pass by, then steers at the first that is left. With six points
  // half a metre apart and a clear floor, three go at once and he heads for the fourth. The last
  // point is never dropped, so points[0] exists throughout.
  const auto runOn = [&] {
    const NavSpot here = floor.nearestRoomy(player().feet());
    // A cut across a creaking board or past a table would undo the way round it.
    for (std::size_t cut = 0; cut < pointsCut && points.size() > 1 && floor.clearLine(here, points[1]) &&
                              levelDistance(here.point, points[0]) < float(pointsCut) &&
                              !(quietly && planner_.treadsOnAnything(player().feet(), points[1], boardMargin));
         ++cut)
      points = points.subspan(1);
    if (levelDistance(player().feet(), points[0]) < cornerRadius) return true;
    steerToward(points[0], points.size() == 1);
    return false;
  };
  if (pilot_.waitUntil(runOn, seconds)) return stand();
  // Getting less than cornerRadius from the start in the whole stretch is a stall. The second in a
  // row makes him back off, and the growing count changes the side and length of the step: 2 gives
  // 0.45 s one way, 3 gives 0.6 s the other.
  stalls_ = levelDistance(start, player().feet()) < cornerRadius ? stalls_ + 1 : 0;
  if (stalls_ > 1) backOff(stalls_ % mostSetbacks);
}

void Walker::holdStill(float seconds, bool low) {
  stand();
  setCrouching(low);
  pilot_.wait(seconds);
}

void Walker::setCrouching(bool crouching) {
  // The reference turns null when its scene goes, and the button is then looked up again.
  if (!crouchButton_) crouchButton_ = pilot_.scene().findComponent<playerCrawl>();
  // A tap flips the state, so it is sent only when the state differs. Without an active button
  // nothing happens, and the caller is not told.
  if (crouchButton_ && crouchButton_->object().active() && crouchButton_->PlayerHukarSig != crouching)
    pilot_.tap(crouchButton_->object().path());
}

bool Walker::crouching() {
  if (!crouchButton_) crouchButton_ = pilot_.scene().findComponent<playerCrawl>();
  return crouchButton_ && crouchButton_->PlayerHukarSig;
}

void Walker::travel(const Goal& goal, std::string_view name) {
  int setbacks = 0;
  for (int legs = 0; legs < mostDoors && setbacks < mostSetbacks; ++legs) {
    if (const std::optional<Route> route =
            setbacks > 0 ? planAfterSetback(goal) : planner_.plan(player().feet(), goal)) {
      // Only the two ends of the route decide on the dash. It reports an opened door once he is
      // across, so the next leg plans the rest from there.
      const Outcome outcome = leadsThroughVaultDoor(route->corners) ? dashThroughVaultDoor() : follow(route->corners);
      stand();
      // follow() may have left him crouching. He stays low if the route ends so or there is no
      // headroom here, and otherwise gets up.
      if (outcome == Outcome::arrived)
        return setCrouching(route->endsCrouching || !planner_.canStandAt(player().feet()));
      if (outcome == Outcome::blocked) backOff(setbacks++);
    } else if (const std::optional<Vec3> window = windowToward(goal)) {
      // This calls travel() again for the near side of the window. windowToward() has just found a
      // route to that spot, so the inner call starts on foot.
      climbThroughWindow(*window);
    } else if (planner_.mindsCartons() && stepOutOfANook()) {
      // A stumble had taken him off the ground that he plans on, into a nook, such as one that the cartons close.
    } else if (setbacks++ == 0) {
      pilot_.wait(doorSeconds);  // A door may be on the move.
    } else {
      // Any earlier setback, be it a blocked way or the wait above, brings him here without
      // another wait.
      throw PilotError(fmt::format("there is no way to {}", name));
    }
  }
  const Vec3 feet = player().feet();
  throw PilotError(
      fmt::format("he is stuck at ({:.1f}, {:.1f}, {:.1f}) on the way to {}", feet.x, feet.y, feet.z, name));
}

// It may have been the farmhand that he walked into. If there is no way round him, he can still be brushed past.
std::optional<Route> Walker::planAfterSetback(const Goal& goal) {
  Goal warily = goal;
  warily.roundFigures = true;
  const std::optional<Route> route = planner_.plan(player().feet(), warily);
  return route ? route : planner_.plan(player().feet(), goal);
}

// Can return with the stick still held; travel() calls stand() after it.
Walker::Outcome Walker::follow(std::span<const Vec3> corners) {
  alongLattice_ = false;
  const Clock& clock = pilot_.engine().clock();
  for (; !corners.empty(); corners = corners.subspan(1)) {
    const bool last = corners.size() == 1;
    float nearest = INFINITY;
    double lastGain = clock.realTime;
    for (float distance; (distance = levelDistance(player().feet(), corners.front())) > cornerRadius;) {
      if (Object* door = doorAhead(corners)) return open(*door) ? Outcome::openedDoor : Outcome::blocked;
      // Progress is measured against the nearest he has been, in steps of cornerRadius: from 2.00
      // he must get below 1.88 to restart the clock. Jitter against a wall therefore doesn't pass
      // for walking.
      if (distance < nearest - cornerRadius) {
        nearest = distance;
        lastGain = clock.realTime;
      }
      if (clock.realTime - lastGain > patienceSeconds) return Outcome::blocked;
      setCrouching(mustCrouch(corners.front()));
      steerToward(corners.front(), last);
      pilot_.runFrame();
    }
    // He may have fallen to the floor below.
    if (last && std::abs(player().feet().y - corners.front().y) > 1) return Outcome::blocked;
  }
  return Outcome::arrived;
}

void Walker::steerToward(Vec3 corner, bool last) {
  const Vec3 way = horizontal(corner - player().feet());
  // Close to the corner the direction swings with every small step, so there he keeps his view and
  // lets the stick do the rest.
  if (glm::length(way) > 0.5f) pilot_.lookToward(eye() + glm::normalize(way));
  // The stick works relative to where he faces. Dividing by the longer axis brings it to 1, so (1,
  // 2) becomes (0.5, 1). follow() and runAlong() steer only while he is outside cornerRadius,
  // which keeps the divisor from being zero.
  const Vec3 local = glm::inverse(player().object().rotation()) * way;
  Vec2 deflection = Vec2(local.x, local.z) / std::max(std::abs(local.x), std::abs(local.z));
  // He stands still when the two axes are equal.
  if (std::abs(deflection.x) > 0.98f && std::abs(deflection.y) > 0.98f) deflection.x *= 0.95f;
  // A long frame would carry him past the corner.
  const float stride = 8 * std::max(pilot_.engine().clock().realDeltaTime, Clock::stepTime);
  // With a stride of 0.4 and 0.3 to go, the stick is at 0.75 for a corner on the way. For the last
  // one, 0.3 / 0.8 = 0.375 is raised to 0.45.
  pilot_.holdStick(deflection * std::clamp(glm::length(way) / (last ? 2 * stride : stride), 0.45f, 1.0f));
}

Object* Walker::doorAhead(std::span<const Vec3> corners) {
  for (const auto& [leaf, footprint] : planner_.doors()) {
    if (!leaf || glm::distance(eye(), footprint.center) > doorReach) continue;
    const std::optional<RayHit> seen = pilot_.engine().physics().linecast(eye(), footprint.center);
    // The line must meet the leaf itself first. This is also the only test of whether the door is
    // closed; its tag is not looked at.
    if (!seen || seen->collider != leaf.get()) continue;
    Vec3 from = player().feet();
    for (const Vec3 corner : corners)
      if (footprint.crossedBy(std::exchange(from, corner), corner) || footprint.meets(corner, player().radius))
        return &leaf->object();
  }
  return nullptr;
}

bool Walker::mustCrouch(Vec3 corner) {
  const Vec3 feet = player().feet();
  const float distance = glm::distance(feet, corner);
  // Looks under his feet and up to 0.6 ahead, but not beyond the corner: at 0.4 from it the
  // fractions are 0, 0.75 and 1. So he is down before a low place begins, and up only when the
  // next bit is clear.
  for (const float ahead : {0.0f, 0.3f, 0.6f})
    if (!planner_.canStandAt(glm::mix(feet, corner, std::min(ahead / distance, 1.0f)))) return true;
  return false;
}

// If neither tag shows in time, the answer is false, and follow() reports him blocked.
bool Walker::open(Object& door) {
  press(door.get<Collider>().worldCenter());
  return pilot_.waitUntil([&] { return door.hasTag(doors::inner.openTag) || door.hasTag(doors::small.openTag); },
                          doorSeconds);
}

// Without an active button nothing is tapped, so callers must look at the result: open() at the
// tag, climbThroughWindow() at where he stands.
void Walker::press(Vec3 point) {
  stand();
  pilot_.face(point);
  const Ref<openDoors> ray = pilot_.scene().findComponent<openDoors>();
  if (ray && ray->openDoorButton->active()) pilot_.tap(ray->openDoorButton->path());
}

// He came in by the open side, so he goes out by it: the side where nothing stands for the longest way.
bool Walker::stepOutOfANook() {
  constexpr int bearings = 8;
  constexpr float stepLength = 1.5f, stepSeconds = 1.5f, waist = 0.5f;
  const Vec3 from = player().feet();
  Vec3 best{0};
  float widest = 0;
  for (int bearing = 0; bearing < bearings; ++bearing) {
    const Vec3 way = fromAngles({0, 360.0f * bearing / bearings, 0}) * worldForward;
    // Eight rays, 45 degrees apart, at waist height. One that hits nothing within 3 counts as 3,
    // and among equals the first is kept.
    const std::optional<RayHit> hit = pilot_.engine().physics().raycast({from + worldUp * waist, way}, 2 * stepLength);
    if (const float room = hit ? hit->distance : 2 * stepLength; room > widest)
      std::tie(widest, best) = std::tuple(room, way);
  }
  if (widest < stepLength) return false;
  const Vec3 to = from + best * stepLength;
  pilot_.waitUntil(
      [&] {
        steerToward(to, true);
        return levelDistance(player().feet(), to) < cornerRadius;
      },
      stepSeconds);
  stand();
  // Half the step must be behind him. Success costs travel() no setback, so a false claim here
  // would only be stopped by the limit on legs.
  return levelDistance(player().feet(), from) > stepLength / 2;
}

// Attempts 0, 1 and 2 step aside for 0.15, 0.3 and 0.45 s, on alternate sides, so an obstacle that
// blocks one side is soon passed on the other.
void Walker::backOff(int attempt) {
  pilot_.stick({0, -1}, 0.2f);
  pilot_.stick({attempt % 2 == 0 ? 1 : -1, 0}, 0.15f * float(attempt + 1));
}

// True if exactly one end of the way lies in the vault. The corners must not be empty. Feet are on
// the floor, so the test is made 1 above them, inside the room's volume.
bool Walker::leadsThroughVaultDoor(std::span<const Vec3> corners) {
  if (!pilot_.scene().findComponent<doorSlide>()) return false;
  const Room& vault = pilot_.object("Vault").get<Room>();
  const auto inside = [&](Vec3 feet) { return vault.distanceTo(feet + worldUp) == 0; };
  return inside(player().feet()) != inside(corners.back());
}

Walker::Outcome Walker::dashThroughVaultDoor() {
  const doorSlide& door = *pilot_.scene().findComponent<doorSlide>();
  Vec3 near = pilot_.object("WorkshopPlate").position(), far = pilot_.object("VaultPlate").position();
  // If the way to the vault's plate doesn't pass the door, he is in the vault already, and the
  // plates change roles.
  if (!leadsThroughVaultDoor({&far, 1})) std::swap(near, far);
  walkTo(near, 0.3f);
  pilot_.face(eye() + far - near);
  // He stays on the near plate until the door reports that it is up, and only then runs straight
  // for the other one, without a plan.
  if (!pilot_.waitUntil([&] { return door.maxH; }, doorSeconds)) return Outcome::blocked;
  return follow({&far, 1}) == Outcome::arrived ? Outcome::openedDoor : Outcome::blocked;
}

std::optional<Vec3> Walker::windowToward(const Goal& goal) {
  const Ref<PlayerWindowController> window = pilot_.scene().findComponent<PlayerWindowController>();
  if (!window) return {};
  const Vec3 inside = window->PlayerInPos->position(), outside = window->PlayerOutPos->position();
  // The planner starts from feet, so the mark on the far side is lowered by the height of his
  // centre above them.
  const Vec3 down = player().feet() - player().worldCenter();
  // Both directions are tried. One fits only if the goal can be reached from the far side and he
  // can walk to the near side.
  for (const auto& [near, far] : {std::pair(inside, outside), std::pair(outside, inside)})
    if (planner_.plan(far + down, goal) && planner_.plan(player().feet(), {near, 1})) return near;
  return {};
}

void Walker::climbThroughWindow(Vec3 from) {
  travel({from, 1}, "the window");
  setCrouching(false);
  const Ref<Object> sash = pilot_.scene().findWithTag("window");
  if (!sash) throw PilotError("there is no window that opens");
  press(sash->get<Collider>().worldCenter());
  pilot_.wait(climbSeconds);
  // The walk ended within 1 of this spot, so if he is still that near after the climb, he has not
  // gone through.
  if (levelDistance(player().feet(), from) < 1) throw PilotError("he can't climb through the window");
}

// The frame at the end lets the game see the lifted thumbs before the next touch comes.
void Walker::stand() {
  pilot_.releaseStick();
  pilot_.releaseLook();
  pilot_.runFrame();
}

// Looked up at every call, so no reference outlives a change of scene. Any step of a walk can
// throw from here.
CharacterController& Walker::player() {
  const Ref<Object> player = pilot_.scene().findWithTag("Player");
  if (!player) throw PilotError("he can't walk now");
  return player->get<CharacterController>();
}

Vec3 Walker::eye() {
  const Camera* camera = pilot_.engine().graphics().mainCamera();
  if (!camera) throw PilotError("he can't see now");
  return camera->object().position();
}

}  // namespace vetla
