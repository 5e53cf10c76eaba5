#include "platform/navigation/traveller.h"

#include <algorithm>
#include <glm/gtc/type_ptr.hpp>
#include <utility>

#include "platform/app/clock.h"
#include "platform/physics/physics.h"

namespace vetla {
namespace {

constexpr float acceleration = 24;
constexpr float arrivalDistance = 0.02f;
constexpr float replanDistance = 0.25f;
constexpr int cornersAhead = 6;
constexpr float shortcutRange = 16;

/// From this far along the way it lines up for a closed door, going at most `lineUpDistance` out from it to do so.
constexpr float doorForesight = 7, lineUpDistance = 2.5f;
constexpr float longestWaitForDoor = 1.5f;
constexpr float heldDistance = 1.5f;
/// The share of its speed at which it walks while it still faces the wrong way.
constexpr float turningPace = 0.15f;
constexpr float sidestepForesight = 3;
/// Lining up for a door, it steps aside only for one that comes at it this near: for the moment that they meet.
constexpr float meetingDistance = 2.4f;
/// Held this long against another where it cannot step round him, as in a doorway, it squeezes past him.
constexpr float longestPress = 0.5f;

float headingOf(Vec3 direction) { return std::atan2(direction.x, direction.z); }

}  // namespace

Traveller::Traveller(NavAgent& agent) : agent_(agent) { corridor_.init(NavMesh::longestPath); }

Traveller::~Traveller() {
  agent_.destination_.reset();
  agent_.velocity_ = Vec3(0);
}

void Traveller::step(const Surroundings& around) {
  agent_.velocity_ = Vec3(0);
  Course course;
  if (findFooting(around) && agent_.destination_ && agent_.speed > 0) {
    plan(around.mesh);
    course = findCourse(around);
    giveRoom(course, around);
  }
  if (course.distanceLeft < arrivalDistance || waitsForDoor(course, around))
    pace_ = 0;
  else
    advance(course, around);
}

NavSpot Traveller::spot() const { return {corridor_.getFirstPoly(), glm::make_vec3(corridor_.getPos())}; }

void Traveller::standAt(const NavSpot& spot) {
  corridor_.reset(spot.polygon, &spot.point.x);
  plannedFor_.reset();
}

bool Traveller::findFooting(const Surroundings& around) {
  Object& object = agent_.object();
  const bool meshChanged = std::exchange(meshVersion_, around.mesh.version()) != around.mesh.version();
  if (placed_ && glm::distance(*placed_, object.position()) < arrivalDistance) {
    if (!meshChanged) return bool(spot());
    standAt(around.mesh.spotUnder(*placed_));
    if (spot()) return true;
  }
  standAt(around.mesh.nearestRoomy(object.position()));
  if (spot()) object.setPosition(onFloor(around));
  placed_ = object.position();
  return bool(spot());
}

void Traveller::plan(const NavMesh& mesh) {
  const NavSpot from = spot();
  const NavMesh::Ground ground = mesh.isRoomy(from.polygon) ? NavMesh::Ground::open : NavMesh::Ground::any;
  const Vec3 destination = *agent_.destination_;
  // On carved ground it plans every step, or it would stop a hair short of the edge and never step over it.
  const bool staysOnOpenGround = ground == ground_ && ground == NavMesh::Ground::open;
  if (staysOnOpenGround && plannedFor_ && glm::distance(*plannedFor_, destination) < replanDistance) return;
  ground_ = ground;
  plannedFor_ = destination;

  NavSpot goal = ground == NavMesh::Ground::open ? mesh.nearestReachable(from, destination) : mesh.wayOut(from);
  if (!goal) goal = mesh.nearestRoomy(from.point);
  const std::vector<PolygonId> polygons = mesh.polygonsBetween(from, goal, ground);
  if (polygons.empty()) return;
  if (ground == NavMesh::Ground::any && levelDistance(from.point, goal.point) < arrivalDistance) return standAt(goal);
  corridor_.setCorridor(&goal.point.x, polygons.data(), int(polygons.size()));
}

Traveller::Course Traveller::findCourse(const Surroundings& around) {
  dtNavMeshQuery* query = &around.mesh.query();
  const dtQueryFilter* filter = &around.mesh.filter(ground_);
  Vec3 corners[cornersAhead];
  unsigned char flags[cornersAhead];
  PolygonId polygons[cornersAhead];
  const int count = corridor_.findCorners(&corners[0].x, flags, polygons, cornersAhead, query, filter);
  if (count == 0) return {};
  if (count > 1) corridor_.optimizePathVisibility(&corners[1].x, shortcutRange, query, filter);

  Vec3 from = spot().point;
  Course course{normalizedOrZero(horizontal(corners[0] - from))};
  for (const Vec3 corner : std::span(corners, count)) {
    const bool inSight = !course.atDoor && course.distanceLeft < doorForesight;
    if (const Footprint* door = inSight ? around.obstacles.doorBetween(from, corner) : nullptr)
      squareUp(course, *door, around.mesh);
    course.distanceLeft += levelDistance(from, corner);
    from = corner;
  }
  course.distanceLeft += glm::distance(from, glm::make_vec3(corridor_.getTarget()));
  if (ground_ == NavMesh::Ground::open) course.distanceLeft -= agent_.stoppingDistance;
  return course;
}

void Traveller::squareUp(Course& course, const Footprint& door, const NavMesh& mesh) const {
  const NavSpot from = spot();
  const Vec3 local = door.toLocal(from.point);
  if (glm::length(horizontal(local)) > doorForesight) return;
  course.atDoor = true;
  // It aims at the door's centre line: the farther off that it is, the farther out from the door.
  const float out = std::min(3 * std::abs(local.x) - 1, lineUpDistance);
  for (const float share : {1.0f, 0.6f, 0.3f}) {
    const Vec3 aim = door.center + door.forward() * glm::sign(local.z) * out * share;
    if (levelDistance(aim, from.point) < replanDistance || !mesh.clearLine(from, aim)) continue;
    course.direction = glm::normalize(horizontal(aim - from.point));
    return;
  }
}

void Traveller::giveRoom(Course& course, const Surroundings& around) const {
  const float room = 2 * around.mesh.agentSize().radius;
  const Vec3 right(course.direction.z, 0, -course.direction.x);
  const Vec3 goal = glm::make_vec3(corridor_.getTarget());
  for (const Traveller& other : around.travellers) {
    const Vec3 there = other.agent_.object().position();
    const Vec3 offset = there - *placed_;
    const float distance = glm::length(offset);
    if (&other == this || distance > sidestepForesight) continue;
    // It steps round where the other will be as they meet, so it passes behind one that crosses its way rather than
    // walk on beside him.
    const Vec3 otherVelocity = horizontal(other.agent_.velocity());
    const float meetsIn = distance / std::max(agent_.speed + glm::length(otherVelocity), 0.1f);
    const Vec3 meets = offset + otherVelocity * meetsIn;
    const float ahead = glm::dot(meets, course.direction), aside = glm::dot(meets, right);
    // The goal is kept by one who stands on it, or who comes nearer to it first.
    const bool holdsGoal = ground_ == NavMesh::Ground::open && glm::distance(there, goal) < room &&
                           (!other.agent_.moving() || glm::distance(there, goal) < glm::distance(*placed_, goal));
    if (holdsGoal && course.distanceLeft < sidestepForesight + room) {
      course.distanceLeft = std::min(course.distanceLeft, distance - room);
      continue;
    }
    if (ahead <= -room / 2 || std::abs(aside) >= room) continue;
    const bool comesAtIt = glm::dot(other.agent_.object().forward(), offset) < 0;
    if ((!course.atDoor || (comesAtIt && distance < meetingDistance)) && course.distanceLeft > room) {
      const Vec3 veer = right * (aside > 0 ? -1.0f : 1.0f) * (1 - std::abs(aside) / room);
      const Vec3 direction = glm::normalize(course.direction + veer);
      if (around.mesh.clearLine(spot(), spot().point + direction * room / 2.0f)) {
        course.direction = direction;
        continue;
      }
    }
    // Where it cannot step round, it keeps a body's room behind one that goes its way or stands with its back to it,
    // as at a door that the other waits to open.
    if (ahead > 0 && !comesAtIt) course.distanceLeft = std::min(course.distanceLeft, distance - room);
  }
}

bool Traveller::waitsForDoor(const Course& course, const Surroundings& around) {
  const float radius = around.mesh.agentSize().radius;
  const bool barred = around.obstacles.swingsAt(*placed_ + course.direction * radius, radius / 2);
  waited_ = barred ? waited_ + Clock::stepTime : 0;
  return barred && waited_ < longestWaitForDoor;
}

void Traveller::advance(const Course& course, const Surroundings& around) {
  Object& object = agent_.object();
  const Quat rotation = agent_.updateRotation ? turnedToward(course.direction) : object.rotation();
  // It turns before it hurries on, so it never meets a door with its shoulder.
  const float facing = agent_.updateRotation ? glm::dot(rotation * worldForward, course.direction) : 1;
  const float share = std::max(course.atDoor ? facing * facing * facing : 0.5f + facing / 2, turningPace);
  const bool held = around.obstacles.holdsBetween(*placed_, *placed_ + course.direction * heldDistance);
  pace_ = held ? 0 : std::min(pace_ + acceleration * Clock::stepTime, agent_.speed * share);

  const float radius = around.mesh.agentSize().radius;
  const Vec3 wanted = course.direction * std::min(pace_ * Clock::stepTime, course.distanceLeft);
  const Vec3 step = keptApart(wanted, around, squeezing_ ? radius : 2 * radius);
  const Vec3 from = onMesh(around.mesh);
  slideTo(from + step, around.mesh);
  const bool pressed = step != wanted && levelDistance(onMesh(around.mesh), from) < glm::length(wanted) / 2;
  pressed_ = pressed ? pressed_ + Clock::stepTime : 0;
  if (pressed_ >= longestPress) squeezing_ = true;
  if (squeezing_ && !hasNear(around, 2 * radius)) squeezing_ = false;
  const Vec3 position = onFloor(around);
  agent_.velocity_ = (position - *placed_) / Clock::stepTime;
  object.moveInStep(position, rotation);
  placed_ = object.position();
}

// Whatever the way, it never comes nearer than `apart` to another: it slides round him instead, keeping to its right
// where he stands dead ahead. From one that it already overlaps, as two that were put on one spot, it may still walk
// away or round, and it shoves no one.
Vec3 Traveller::keptApart(Vec3 step, const Surroundings& around, float apart) const {
  for (const Traveller& other : around.travellers) {
    const Vec3 offset = horizontal(other.agent_.object().position() - *placed_);
    const float distance = glm::length(offset);
    if (&other == this || distance == 0 || glm::length(offset - step) >= apart) continue;
    if (std::abs(other.agent_.object().position().y - placed_->y) > around.mesh.agentSize().height) continue;
    const Vec3 toward = offset / distance;
    const float closing = glm::dot(step, toward);
    if (closing <= 0) continue;
    Vec3 aside = step - toward * closing;
    const Vec3 right(toward.z, 0, -toward.x);
    if (glm::length(aside) < 0.1f * closing) aside += right * 0.5f * closing;
    step = aside + toward * std::max(0.0f, std::min(closing, distance - apart));
  }
  return step;
}

bool Traveller::hasNear(const Surroundings& around, float distance) const {
  for (const Traveller& other : around.travellers) {
    const Vec3 there = other.agent_.object().position();
    if (&other != this && levelDistance(there, *placed_) < distance &&
        std::abs(there.y - placed_->y) <= around.mesh.agentSize().height)
      return true;
  }
  return false;
}

void Traveller::slideTo(Vec3 point, const NavMesh& mesh) {
  corridor_.movePosition(&point.x, &mesh.query(), &mesh.filter(ground_));
  // Detour takes a point exactly between two polygons to be in neither, and answers with some distant wall.
  constexpr float rounding = 0.001f;
  if (levelDistance(spot().point, point) < rounding) return;
  const NavSpot under = mesh.spotUnder(point);
  if (mesh.isRoomy(under.polygon) && levelDistance(under.point, point) < rounding) standAt(under);
}

Quat Traveller::turnedToward(Vec3 direction) const {
  const float heading = headingOf(agent_.object().forward());
  const float most = glm::radians(agent_.angularSpeed) * Clock::stepTime;
  const float turn = std::remainder(headingOf(direction) - heading, glm::two_pi<float>());
  return glm::angleAxis(heading + std::clamp(turn, -most, most), worldUp);
}

// Along the very edge of a polygon the corridor keeps its old height, and would sink into a stair.
Vec3 Traveller::onMesh(const NavMesh& mesh) const {
  const NavSpot here = spot();
  Vec3 surface = here.point;
  mesh.query().closestPointOnPoly(here.polygon, &here.point.x, &surface.x, nullptr);
  return {here.point.x, surface.y, here.point.z};
}

// The mesh is only near the floor, by a cell or two.
Vec3 Traveller::onFloor(const Surroundings& around) const {
  constexpr float reach = 1.2f;
  const Vec3 point = onMesh(around.mesh);
  const std::optional<RayHit> floor = around.physics.raycastScenery({point + worldUp * reach, worldDown}, 2 * reach);
  return floor ? floor->point : point;
}

}  // namespace vetla
