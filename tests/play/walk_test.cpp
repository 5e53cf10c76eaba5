#include <fmt/core.h>

#include <algorithm>
#include <random>

#include "enemy/vetla.h"
#include "house/doors/door_kinds.h"
#include "pilot/armoury.h"
#include "pilot/lookout.h"
#include "pilot/walker.h"
#include "platform/animation/animation.h"
#include "platform/navigation/agent.h"
#include "platform/navigation/navigation.h"
#include "platform/navigation/surface.h"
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

// Nothing that stands on a floor of the house is ground of hers, so she walks round it, not through it. Should he
// knock it over, it is put back where it stood before long.
TEST_F(Walking, TheyWalkRoundWhatStandsOnTheFloorAndNeverThroughIt) {
  const float her = get<NavSurface>("NavigationMesh").agent.radius;
  for (const char* name : {"LjusstakeHall", "LjusstakeHall2", "LjusstakeCellar", "LitetBordVR", "RumBVLampa", "Galge",
                           "Pedistal", "WoodenBox", "ChairSR1", "LampaSR2", "LitetBordSR3"}) {
    const Object& prop = object(name);
    const std::vector<Vec3> way = engine().navigation().findPath(prop.position(), prop.position());
    ASSERT_FALSE(way.empty()) << name;
    EXPECT_NEAR(way.front().y, prop.position().y, 1) << name;
    // How near the nearest ground of hers comes to the solid part of the prop, across the floor.
    const Vec3 seen = glm::inverse(prop.matrix()) * Vec4(way.front(), 1);
    float gap = 100;
    for (const auto& component : prop.components())
      if (const auto* box = dynamic_cast<const BoxCollider*>(component.get()); box && !box->isTrigger) {
        const Vec3 outside = glm::max(glm::abs(seen - box->center) - box->size / 2.0f, Vec3(0));
        gap = std::min(gap, glm::length(Vec2(outside.x, outside.z)));
      }
    EXPECT_GT(gap, her * 0.75f) << name << " stands on her way";
  }
}

// A carton goes over with a thump as loud as a table's when he walks into it, and they come to it: where there is a
// way past it, his own way keeps off it.
TEST_F(Walking, HeWalksPastACartonWithoutKnockingItOver) {
  const struct {
    const char* carton;
    Vec3 across;
  } cases[] = {{"GarageCarton", {0, 0, 1}}, {"CellarCarton", {1, 0, 0}}, {"AtticCarton", {1, 0, 0}}};
  EnemyAIVetla& enemy = firstEnemy();
  for (const auto& [name, across] : cases) {
    SCOPED_TRACE(name);
    const Object& carton = object(name);
    const Vec3 at = carton.position();
    for (const float way : {1.0f, -1.0f}) {
      putPlayerUnder(at - across * way * 2.5f + worldUp);
      walker().walkTo(at + across * way * 2.5f, 0.5f);
      run(1s);
      EXPECT_LT(glm::distance(carton.position(), at), 0.05f) << "he pushed it to " << describe(carton.position());
      EXPECT_FALSE(enemy.vetlaHearObject) << "it went over";
      enemy.vetlaHearObject = false;
    }
  }
}

/// The house on extrem, where a creaking board lies just inside most of the doors, with nobody about but him.
class WalkingOnExtrem : public HouseTest {
 protected:
  void SetUp() override {
    startGame({.difficulty = Difficulty::extrem, .enemies = false});
    for (const char* plank : {"PlankaVind", "PlankaVind2", "PlankaVind3"}) object(plank).destroy();
  }
};

// A careful player who sees the board ahead keeps to one side of it as he comes through the door. The ways are narrow,
// but each must stay open: a board that nobody can get past calls them to every day's first steps.
TEST_F(WalkingOnExtrem, HeCanStepRoundEveryBoardThatLiesInTheWayOfADoorOrTheStair) {
  const struct {
    const char* board;
    Vec3 from;
    std::vector<Vec3> way;
    const char* room;
  } cases[] = {
      {"Bedroom1Board", {12, 7, 27.6f}, {{14.7f, 7, 27.1f}, {15.6f, 7, 26.4f}, {17.5f, 7, 26.2f}}, "Landing"},
      {"Bedroom2Board",
       {12, 7, 12},
       {{13, 7, 12.8f}, {14.7f, 7, 13.3f}, {15.5f, 7, 13.55f}, {17.5f, 7, 14}},
       "Landing"},
      {"Bedroom3Board",
       {32, 7, 11.5f},
       {{31, 7, 12.5f}, {29.3f, 7, 12.95f}, {28.4f, 7, 13.2f}, {26.5f, 7, 13}},
       "Landing"},
      {"StairFootBoard",
       {22, 7, 12.5f},
       {{22, 3.5f, 19}, {22, 0, 24.6f}, {21.8f, 0, 25.4f}, {20.3f, 0, 25.6f}, {19.5f, 0, 27.5f}},
       "Hall"},
      {"LivingRoomBoard", {10, 0, 22}, {{6.2f, 0, 18.5f}, {6.2f, 0, 14}}, "DiningRoom"},
      {"BackHallBoard",
       {24, 0, 5},
       {{26, 0, 6.2f}, {27.8f, 0, 6.05f}, {29, 0, 5.8f}, {29.6f, 0, 5.4f}, {32, 0, 5}},
       "Kitchen"},
      {"CellarDoorBoard",
       {25, 0, 18.5f},
       {{27, 0, 18.2f}, {28.2f, 0, 18.05f}, {29.3f, 0, 17.5f}, {31.5f, 0, 17}},
       "CellarStair"},
      {"AtticDoorBoard",
       {31, 14, 16.5f},
       {{28.5f, 14, 18.1f}, {27.4f, 14, 18.05f}, {26.2f, 14, 17.6f}, {23, 14, 17.2f}},
       "CageLoft"},
  };
  EnemyAIVetla& enemy = firstEnemy();
  for (const auto& [board, from, way, room] : cases) {
    SCOPED_TRACE(board);
    ASSERT_TRUE(object(board).active());
    putPlayerUnder(from + worldUp);
    for (const Vec3 corner : way) walker().walkTo(corner);
    EXPECT_TRUE(isIn(room)) << "he is at " << describe(feet());
    EXPECT_FALSE(enemy.vetlaHearObject) << "a board creaked under him";
    enemy.vetlaHearObject = false;
  }
}

// Left to find his own way, he squeezes past the board at a doorway, and comes down the stair past the one at its foot,
// rather than go the long way round or over it.
TEST_F(WalkingOnExtrem, HisOwnWaysTreadOnNoBoardThatHeCanGetRound) {
  const struct {
    Vec3 from, to;
    const char* room;
  } cases[] = {
      {{32, 7, 11.5f}, {26.5f, 7, 13}, "Landing"},
      {{26.5f, 7, 13}, {32, 7, 11.5f}, "Bedroom3"},
      {{12, 7, 12}, {17.5f, 7, 14}, "Landing"},
      {{17.5f, 7, 14}, {12, 7, 12}, "Bedroom2"},
      {{12, 7, 27.6f}, {17.5f, 7, 26.2f}, "Landing"},
      {{10, 0, 22}, {6.2f, 0, 14}, "DiningRoom"},
      {{24, 0, 5}, {32, 0, 5}, "Kitchen"},
      {{25, 0, 18.5f}, {31.5f, 0, 17}, "CellarStair"},
      {{36, 7, 8}, {19.5f, 0, 27.5f}, "Hall"},
  };
  EnemyAIVetla& enemy = firstEnemy();
  int creaks = 0;
  pilot().afterFrame = [&] { creaks += std::exchange(enemy.vetlaHearObject, false); };
  for (const auto& [from, to, room] : cases) {
    SCOPED_TRACE(describe(from));
    putPlayerUnder(from + worldUp);
    creaks = 0;
    const std::optional<Route> route = walker().planner().plan(feet(), {.point = to, .within = 0.7f});
    ASSERT_TRUE(route);
    EXPECT_LT(route->length(), levelDistance(from, to) + std::abs(from.y - to.y) + 3) << "he goes the long way round";
    walker().walkTo(to);
    EXPECT_TRUE(isIn(room)) << "he is at " << describe(feet());
    EXPECT_EQ(creaks, 0);
  }
  pilot().afterFrame = nullptr;
}

// Sneaking up to a thing, or running for a refuge, he runs along the floor's lattice of points, not a planned way: that
// too keeps off a board at a doorway, where he can squeeze past it, and at the stair's foot, whichever way he turns
// there.
TEST_F(WalkingOnExtrem, RunningAlongTheLatticeHeTreadsOnNoBoardThatHeCanGetRound) {
  const struct {
    Vec3 from, to;
  } cases[] = {
      {{32, 7, 11.5f}, {26.5f, 7, 13}}, {{26.5f, 7, 13}, {32, 7, 11.5f}},    {{12, 7, 12}, {17.5f, 7, 14}},
      {{17.5f, 7, 14}, {12, 7, 12}},    {{12, 7, 27.6f}, {17.5f, 7, 26.2f}}, {{17.5f, 7, 26.2f}, {12, 7, 27.6f}},
      {{10, 0, 22}, {6.2f, 0, 14}},     {{36, 7, 8}, {19.5f, 0, 27.5f}},     {{22, 7, 12.5f}, {25.5f, 0, 28}},
  };
  Armoury armoury(pilot());
  Lookout lookout(pilot(), armoury);
  EnemyAIVetla& enemy = firstEnemy();
  int creaks = 0;
  pilot().afterFrame = [&] { creaks += std::exchange(enemy.vetlaHearObject, false); };
  for (const auto& [from, to] : cases) {
    SCOPED_TRACE(describe(from) + " to " + describe(to));
    putPlayerUnder(from + worldUp);
    run(0.5s);
    creaks = 0;
    // A mere place on the floor, as a waypoint is.
    Object& thing = scene().place(object("Nav16"), to, Quat(1, 0, 0, 0));
    // A noise far off, in the yard, makes him mind his way as he goes.
    lookout.expectThemAt(object("Yard").position());
    ASSERT_TRUE(lookout.atRisk());
    lookout.sneakUpTo(thing);
    EXPECT_LT(levelDistance(feet(), to), 3) << "he is at " << describe(feet());
    EXPECT_EQ(creaks, 0);
  }
  pilot().afterFrame = nullptr;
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

/// Both of them, walked by their own agents alone.
class Crossing : public Walking {
 protected:
  struct Walk {
    Vec3 from, to;
  };

  /// Walks each her own way at once, or only one of them, and tells how long the slower took and how near they came.
  std::pair<float, float> cross(const std::array<Walk, 2>& walks, float speed, int alone = -1) {
    std::array<NavAgent*, 2> agents{};
    for (int k = 0; k < 2; ++k) {
      const char* name = k == 0 ? "VetlaParent" : "VetlaParent (1)";
      agents[k] = &get<NavAgent>(name);
      agents[k]->setEnabled(true);
      agents[k]->speed = speed;
      object(name).setPosition(alone == 1 - k ? Vec3(0, 500, 0) : walks[k].from);
      agents[k]->clearDestination();
    }
    runFrame();
    float nearest = 100;
    int frames = 0;
    const auto there = [&](int k) {
      return alone == 1 - k || levelDistance(agents[k]->object().position(), walks[k].to) < 0.2f;
    };
    for (; frames < 30 * framesPerSecond && !(there(0) && there(1)); ++frames) {
      for (int k = 0; k < 2; ++k)
        if (alone != 1 - k) agents[k]->setDestination(walks[k].to);
      runFrame();
      const Vec3 a = agents[0]->object().position(), b = agents[1]->object().position();
      if (std::abs(a.y - b.y) < 2) nearest = std::min(nearest, levelDistance(a, b));
    }
    EXPECT_TRUE(there(0) && there(1));
    return {float(frames) / float(framesPerSecond), nearest};
  }
};

// Where their ways cross in a doorway or at the foot of the stair, neither walks through the other nor waits for her:
// they step round each other as they meet, and each gets where she was going in about the time that she takes alone.
TEST_F(Crossing, TheTwoPassEachOtherInADoorwayAndAtTheStairsFootWithoutWalkingThroughEachOther) {
  for (const Ref<Object>& door : scene().findAllWithTag(doors::inner.closedTag))
    door->get<Animation>().play(doors::inner.openClip);
  run(3s);
  const Vec3 study = object("StudyDoorway").position(), across = object("StudyDoorway").forward() * 4.0f;
  const struct {
    const char* where;
    std::array<Walk, 2> walks;
  } cases[] = {
      {"head on in the study door", {{{study - across, study + across}, {study + across, study - across}}}},
      {"a little aside in the study door",
       {{{study - across + Vec3(0.3f, 0, 0.3f), study + across}, {study + across, study - across}}}},
      {"up and down the hall stair",
       {{{object("Nav3").position(), object("Nav11").position()},
         {object("Nav11").position(), object("Nav3").position()}}}},
      {"across the stair's foot",
       {{{Vec3(19, 0, 25.5f), Vec3(26, 0, 25.5f)}, {Vec3(22.5f, 1, 22.5f), Vec3(22, 0, 29)}}}},
  };
  const float patrolSpeed = get<NavAgent>("VetlaParent").speed;
  for (const auto& [where, walks] : cases)
    for (const float speed : {patrolSpeed, 4.0f}) {
      SCOPED_TRACE(fmt::format("{} at {}", where, speed));
      const float first = cross(walks, speed, 0).first, second = cross(walks, speed, 1).first;
      const auto [together, nearest] = cross(walks, speed);
      EXPECT_GT(nearest, 0.55f) << "they are two bodies in one";
      EXPECT_LT(together, std::max(first, second) + 2);
    }
}

// Where there is room to step round each other, their bodies never touch: not head on, not where their ways cross,
// and not where both make for the same spot.
TEST_F(Crossing, InTheOpenTheyPassABodysWidthApart) {
  const Vec3 yard(18, 0, -20);
  const struct {
    const char* where;
    std::array<Walk, 2> walks;
  } cases[] = {
      {"head on", {{{yard + Vec3(-6, 0, 0), yard + Vec3(6, 0, 0)}, {yard + Vec3(6, 0, 0), yard + Vec3(-6, 0, 0)}}}},
      {"a little aside",
       {{{yard + Vec3(-6, 0, 0.3f), yard + Vec3(6, 0, 0.3f)}, {yard + Vec3(6, 0, 0), yard + Vec3(-6, 0, 0)}}}},
      {"across", {{{yard + Vec3(-5, 0, 0), yard + Vec3(5, 0, 0)}, {yard + Vec3(0, 0, -5), yard + Vec3(0, 0, 5)}}}},
      {"across the stair's foot",
       {{{Vec3(19, 0, 25.5f), Vec3(26, 0, 25.5f)}, {Vec3(22.5f, 1, 22.5f), Vec3(22, 0, 29)}}}},
  };
  const float bodysWidth = 2 * get<NavSurface>("NavigationMesh").agent.radius;
  for (const auto& [where, walks] : cases)
    for (const float speed : {get<NavAgent>("VetlaParent").speed, 4.0f, 7.0f}) {
      SCOPED_TRACE(fmt::format("{} at {}", where, speed));
      EXPECT_GT(cross(walks, speed).second, bodysWidth - 0.2f) << "their bodies brush";
    }
}

}  // namespace
}  // namespace vetla
