#include <fmt/core.h>

#include <algorithm>
#include <random>

#include "house/doors/door_kinds.h"
#include "pilot/walker.h"
#include "platform/animation/animation.h"
#include "platform/navigation/agent.h"
#include "platform/physics/character_controller.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/render/room.h"
#include "support/house_test.h"

namespace vetla {
namespace {

constexpr std::string_view unlockedRooms[] = {
    "Landing",    "Bedroom2",    "Bedroom3", "Nursery",  "AtticStair", "Attic",    "Hall",
    "LivingRoom", "DiningRoom",  "Yard",     "Outhouse", "BackHall",   "Kitchen",  "Garage",
    "Study",      "CellarStair", "Cellar",   "Sauna",    "CrawlSpace", "Workshop", "Bedroom1"};

/// The house, with nobody about but him.
class Walking : public HouseTest {
 protected:
  void SetUp() override {
    startGame({.enemies = false});
    for (const char* enemy : {"VetlaParent", "VetlaParent (1)"}) {
      get<NavAgent>(enemy).setEnabled(false);
      object(enemy).setPosition({0, 500, 0});
    }
  }
};

TEST_F(Walking, HeGetsFromHisBedIntoEveryRoomThatIsNotLocked) {
  for (const std::string_view room : unlockedRooms) {
    walker().walkTo(object(room));
    EXPECT_TRUE(isIn(room)) << room;
  }
  for (const char* room : {"SecretRoom", "Playhouse"}) EXPECT_THROW(walker().walkTo(object(room)), PilotError) << room;
}

TEST_F(Walking, HeTakesTheAtticDoorBothWaysAndTheWindowWhenTheBackDoorIsLocked) {
  for (const char* plank : {"PlankaVind", "PlankaVind2", "PlankaVind3"}) object(plank).setActive(false);
  object("BackDoor").setTag(doors::lockedTag);
  for (const char* room : {"CageLoft", "Attic", "Yard", "Kitchen"}) {
    walker().walkTo(object(room));
    EXPECT_TRUE(isIn(room)) << room;
    run(5s);
  }
}

TEST_F(Walking, BlunderingAboutNeverTrapsHimOrPutsHisEyeInAWall) {
  constexpr float nearPlaneCorner = 0.16f;
  std::vector<Room*> rooms;
  for (Object* candidate : scene().allObjects())
    if (Room* room = candidate->find<Room>()) rooms.push_back(room);
  const Object& eye = object("Main Camera");
  const auto checkFrame = [&] {
    const auto near = [&](const Room* room) { return room->distanceTo(eye.position()) < 1; };
    EXPECT_TRUE(std::ranges::any_of(rooms, near)) << "outside the world at " << describe(feet());
    for (const Vec3 side : {worldUp, worldRight, -worldRight, worldForward, -worldForward})
      EXPECT_FALSE(engine().physics().raycastScenery({eye.position(), side}, nearPlaneCorner)) << describe(feet());
    return HasFailure();
  };

  std::mt19937 dice(1);
  const auto tilt = [&] { return float(dice() % 2001) / 1000 - 1; };
  for (const std::string_view room : unlockedRooms) {
    SCOPED_TRACE(room);
    walker().walkTo(object(room));
    for (int lunge = 0; lunge < 8; ++lunge) {
      const Vec2 way{tilt(), tilt()};
      pilot().holdStick(way / std::max(std::abs(way.x), std::abs(way.y)));
      ASSERT_FALSE(runUntil(checkFrame, 2.5s));
    }
  }
  walker().walkTo(object("Hall"));
}

TEST_F(Walking, UpAgainstAWallHisViewStandsOffItAndComesBackWhenHeTurns) {
  const Object& eye = object("Main Camera");
  const Camera& camera = get<Camera>("Main Camera");
  const auto drawnGap = [&] {
    const Ray view{eye.position() - eye.forward() * camera.standOff, eye.forward()};
    const std::optional<RayHit> ahead = engine().physics().raycast(view, 5);
    return ahead ? ahead->distance : 5.0f;
  };

  pilot().holdStick({0, 1});
  run(3s);
  pilot().holdStick({0, 0});
  run(0.5s);
  const std::optional<RayHit> wall = engine().physics().raycast(eye.forwardRay(), 5);
  ASSERT_TRUE(wall && wall->distance < 0.6f) << "he never reached the wall, at " << describe(feet());
  EXPECT_GT(drawnGap(), 0.9f);

  player().rotateWorld({0, 180, 0});
  run(1s);
  EXPECT_EQ(camera.standOff, 0);
}

/// An agent that hunts at the top speed.
class Patrol : public Walking {
 protected:
  /// Each closed door on the way must have been straight ahead of it before it got there.
  void visit(std::string_view start, int firstWaypoint, int lastWaypoint) {
    Object& walker = scene().place(object(start), object(start));
    NavAgent& agent = walker.add<NavAgent>();
    agent.speed = 7;
    agent.angularSpeed = get<NavAgent>("VetlaParent").angularSpeed;

    const int count = lastWaypoint - firstWaypoint + 1;
    for (int from = 0; from < count; ++from)
      for (const int stride : {0, 5, 11}) {
        const Object& waypoint = object(fmt::format("Nav{}", firstWaypoint + (from + stride) % count));
        agent.setDestination(waypoint.position());
        const auto arrived = [&] {
          watchDoors(walker);
          return walker.distanceTo(waypoint) < 1.5f;
        };
        ASSERT_TRUE(runUntil(arrived, 40s)) << waypoint.name() << " from " << describe(walker.position());
      }
  }

  void watchDoors(const Object& walker) {
    const Ray ray{walker.position() + worldUp, walker.forward()};
    const std::optional<RayHit> ahead = engine().physics().raycast(ray, 3);
    if (ahead && ahead->distance > 0.7f) seen_.insert(&ahead->object());
    const std::optional<RayHit> passed = engine().physics().linecast(last_, walker.position() + worldUp);
    if (passed && passed->distance < 0.2f && passed->object().find<NavObstacle>()) {
      EXPECT_TRUE(seen_.contains(&passed->object()) && !passed->object().get<NavObstacle>().carving)
          << "through " << passed->object().name() << " at " << describe(walker.position());
      seen_.clear();
    }
    last_ = walker.position() + worldUp;
  }

 private:
  std::set<const Object*> seen_;
  Vec3 last_{0};
};

TEST_F(Patrol, ReachesEveryWaypointWithAllDoorsClosed) {
  visit("EnemyStartCellar", 1, 16);
  visit("Nav18", 17, 19);
}

TEST_F(Patrol, ReachesEveryWaypointWithAllDoorsOpen) {
  for (const DoorKind& kind :
       {doors::inner, doors::small, doors::wardrobe, doors::fridge, doors::kitchen1, doors::hallLeft, doors::hallRight,
        doors::roomLeft, doors::roomRight, doors::old, doors::oldLeft})
    for (const Ref<Object>& door : scene().findAllWithTag(kind.closedTag)) door->get<Animation>().play(kind.openClip);
  run(3s);
  visit("EnemyStartYard", 1, 16);
  visit("Nav18", 17, 19);
}

}  // namespace
}  // namespace vetla
