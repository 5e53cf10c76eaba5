/*
 * Walks one or two agents through a two-storey scene and checks the paths they take, where they
 * stop, and how they treat a door and each other. Most tests go through `send`, which renews
 * Anna's goal and runs frames until she has settled, calling back after each frame for checks
 * along the way. Berit moves in the same frames but is never waited for. The door starts shut
 * without carving the mesh, so agents can plan and walk through it until a test turns carving on.
 */
#include "platform/navigation/agent.h"

#include <fmt/core.h>

#include "platform/animation/animation.h"
#include "platform/navigation/navigation.h"
#include "platform/physics/physics.h"
#include "support/game_test.h"

namespace vetla {
namespace {

/// Two rooms, joined at the origin by a narrow doorway. A ramp in the north room leads to a loft over the south one.
class Agents : public GameTest {
 protected:
  void SetUp() override {
    // Step counts below rest on this rate: 75 steps are 1.5 s, against the 1 s the door takes to
    // open, and 1500 steps are 30 s.
    framesPerSecond = 50;
    build(R"(
objects:
  - {name: Floor, at: [0, -0.5, 0], BoxCollider: {size: [24, 1, 32]}, NavSurface: {}}
  - {name: Wall, at: [-6.6, 3, 0], BoxCollider: {size: [10.8, 6, 0.4]}}
  - {name: Wall, at: [6.6, 3, 0], BoxCollider: {size: [10.8, 6, 0.4]}}
  - {name: Loft, at: [0, 6.75, -6], BoxCollider: {size: [24, 0.5, 16]}}
  - {name: Ramp, at: [-10, 7, 2], turn: [35, 0, 0], BoxCollider: {center: [0, -0.2, 6.2], size: [4, 0.4, 12.4]}}
  - {name: Table, at: [8, 1, 10], BoxCollider: {size: [4, 2, 4]}}
  - name: Door
    at: [-1.2, 0, 0]
    BoxCollider: {center: [1.2, 1.9, 0], size: [2.4, 3.8, 0.15]}
    NavObstacle: {center: [1.2, 1.9, 0], size: [2.4, 3.8, 0.15]}
    Animation: {clips: {Open: {turn: {0: [0, 0, 0], 1: [0, 95, 0]}}}}
  - {name: Anna, at: [5, 0.4, -8], NavAgent: {speed: 7}}
  - {name: Berit, at: [5, 0, 14], NavAgent: {speed: 7}}
)");
  }

  NavAgent& anna() { return get<NavAgent>("Anna"); }
  NavAgent& berit() { return get<NavAgent>("Berit"); }
  static Vec3 at(const NavAgent& agent) { return agent.object().position(); }

  /// Until Anna has stood still for longer than a door takes.
  void send(
      Vec3 destination, const std::function<void()>& eachStep = [] {}) {
    // A failed check ends the walk early, which matters because an ASSERT inside `eachStep` leaves
    // only the callback.
    for (int step = 0, still = 0; step < 1500 && still < 75 && !HasFailure(); ++step) {
      anna().setDestination(destination);
      runFrame();
      eachStep();
      still = anna().moving() ? 0 : still + 1;
    }
    EXPECT_EQ(anna().velocity(), Vec3(0));
  }
  void openDoor() {
    // From here on agents must go round the leaf, wherever the animation has brought it.
    get<NavObstacle>("Door").carving = true;
    get<Animation>("Door").play("Open");
  }
};

TEST_F(Agents, WalkUpstairsWithTheirFeetOnTheFloor) {
  // The goal is straight above her start, so she has to go through the doorway, up the ramp at x =
  // -10 and back over the loft. That is why she ends up facing along x.
  send({5, 7, -8}, [&] {
    // The ray starts 1 above her feet, so a distance of 1 means that they touch the floor.
    const auto floor = engine().physics().raycastScenery({at(anna()) + worldUp, worldDown}, 2);
    ASSERT_TRUE(floor);
    EXPECT_NEAR(floor->distance, 1, 0.001f);
    EXPECT_LE(glm::length(horizontal(anna().velocity())), 7.01f);
  });
  EXPECT_NEAR_POINT(at(anna()), Vec3(5, 7, -8), 0.05f);
  EXPECT_GT(object("Anna").forward().x, 0.5f);
}

TEST_F(Agents, StopAtOnceAtSpeedZeroAndShortByTheirStoppingDistance) {
  anna().setDestination({-9, 0, -8});
  // At 7 a second she covers at most 5.6 from x = 5, so she is still on her way and well short of
  // x = -7, where the last part expects her.
  run(0.8s);
  anna().speed = 0;
  const Vec3 stopped = at(anna());
  run(1s);
  EXPECT_EQ(at(anna()), stopped);
  anna().speed = 3;
  anna().stoppingDistance = 2;
  send({-9, 0, -8});
  EXPECT_NEAR_POINT(at(anna()), Vec3(-7, 0, -8), 0.05f);
}

TEST_F(Agents, GoAsNearAsTheyCanAndSnapBackWhenPutOffTheMesh) {
  send({9, 2, 10});
  // The goal is on top of the table, which spans x from 6 to 10. The nearest side is x = 10, and
  // she stops about 0.7 beyond it.
  EXPECT_NEAR_POINT(at(anna()), Vec3(10.7f, 0, 10), 0.2f);
  object("Anna").setPosition({3, 8, -5});
  // With no speed, only the snap can move her: from a height of 8 down to the loft's top at 7.
  anna().speed = 0;
  run(0.1s);
  EXPECT_NEAR_POINT(at(anna()), Vec3(3, 7, -5), 0.01f);

  get<NavObstacle>("Door").carving = true;
  run(0.5s);
  EXPECT_NEAR_POINT(engine().navigation().findPath({0, 0, 9}, {0, 0, -1}).back(), Vec3(0, 0, 0.7f), 0.2f);
}

TEST_F(Agents, SeeAClosedDoorBeforeTheyReachItFromWhereverTheyCome) {
  for (const Vec3 start : {Vec3(9, 0, -0.9f), Vec3(-9, 0, -0.9f), Vec3(-2, 0, -0.9f), Vec3(6, 0, -6), Vec3(0, 0, -9)})
    for (const float goalX : {-6.0f, 9.0f}) {
      SCOPED_TRACE(describe(start));
      object("Anna").setPosition(start);
      float seenFrom = 0;
      send({goalX, 0, 0.9f}, [&] {
        // Counts the door as seen when it is within 3 straight ahead of her. Some starts are only
        // 0.9 from the wall's plane, so passing needs her to swing out and face the door instead
        // of sliding along the wall.
        const auto hit = engine().physics().raycast({at(anna()) + worldUp, object("Anna").forward()}, 3);
        if (hit && hit->object().name() == "Door") seenFrom = std::max(seenFrom, -at(anna()).z);
      });
      EXPECT_GT(seenFrom, 0.9f);
      EXPECT_NEAR_POINT(at(anna()), Vec3(goalX, 0, 0.9f), 0.1f);
    }
}

TEST_F(Agents, WaitForASwingingLeafGoRoundItAndAreNotTrappedByIt) {
  for (const Vec3 start : {Vec3(0, 0, 3), Vec3(-1.4f, 0, -1.5f), Vec3(-2.5f, 0, -0.9f)}) {
    SCOPED_TRACE(describe(start));
    // Builds the scene anew, so that each start finds the door shut.
    SetUp();
    object("Anna").setPosition(start);
    runFrame();
    openDoor();
    const Vec3 goal(-5, 0, start.z > 0 ? -1 : 1);
    Vec3 last = at(anna());
    send(goal, [&] {
      // One step at speed 7 is 7 / 50 = 0.14, so a larger move would be a jump.
      EXPECT_NEAR_POINT(at(anna()), last, 0.15f);
      last = at(anna());
      if (start.z > 0) {
        // The ray covers heights 5 to 1. It starts beneath the loft's underside at 6.5 and meets
        // the leaf, 3.8 high, if she stands inside it. The other starts lie where the leaf swings,
        // so they are exempt.
        const auto leaf = engine().physics().raycast({last + worldUp * 5.0f, worldDown}, 4);
        EXPECT_FALSE(leaf && leaf->object().name() == "Door") << describe(last);
      }
    });
    EXPECT_NEAR_POINT(at(anna()), goal, 0.1f);
  }
}

TEST_F(Agents, PassEachOtherInADoorwayAndShareADestination) {
  openDoor();
  run(2s);
  object("Anna").setPosition({0, 0, -5});
  object("Berit").setPosition({0, 0, 5});
  berit().setDestination({0, 0, -9});
  send({0, 0, 9});
  EXPECT_NEAR_POINT(at(anna()), Vec3(0, 0, 9), 0.05f);
  EXPECT_NEAR_POINT(at(berit()), Vec3(0, 0, -9), 0.05f);

  const Vec3 standing = at(berit());
  send({0, 0, -14}, [&] { EXPECT_GT(glm::distance(at(anna()), standing), 0.7f); });
  send({0, 0, -9});
  EXPECT_EQ(at(berit()), standing);
  EXPECT_NEAR(glm::distance(at(anna()), standing), 1.2f, 0.2f);
}

// Anna halts at the shut door until she has opened it. Berit, who comes the same way, keeps a body's room behind her
// rather than walking into her, and stops a body's room from her at the place that they both make for.
TEST_F(Agents, KeepABodysRoomFromOneWhoWalksOrStandsInTheirWay) {
  const struct {
    const char* what;
    Vec3 anna, berit;
  } cases[] = {
      {"behind her at the door", {0, 0, -5}, {0, 0, -7}},
      {"a little aside", {0.3f, 0, -5}, {-0.4f, 0, -6.5f}},
      {"abreast of her", {-1, 0, -5}, {1, 0, -5}},
  };
  for (const auto& [what, annaStart, beritStart] : cases) {
    SCOPED_TRACE(what);
    SetUp();
    object("Anna").setPosition(annaStart);
    object("Berit").setPosition(beritStart);
    float nearest = 100;
    int halted = 0;
    for (int step = 0; step < 500; ++step) {
      anna().setDestination({0, 0, 8});
      // Sharing one goal makes them compete for the same spot as well as for the doorway.
      berit().setDestination({0, 0, 8});
      // At the door she halts for two seconds, then opens it.
      if (halted < 100 && at(anna()).z > -1.6f && ++halted == 100) openDoor();
      // The count begins once she passes z = -1.6 and keeps rising while she stands there. It
      // reaches 100 once, after two seconds, when the door opens and her speed returns.
      anna().speed = halted > 0 && halted < 100 ? 0 : 7;
      runFrame();
      nearest = std::min(nearest, glm::distance(at(anna()), at(berit())));
    }
    EXPECT_EQ(halted, 100);
    EXPECT_GT(nearest, 0.7f) << "at most she brushes past her once the door is open";
    EXPECT_NEAR(glm::distance(at(anna()), at(berit())), 1.2f, 0.2f);
    EXPECT_LT(glm::distance(at(berit()), Vec3(0, 0, 8)), 1.6f);
  }
}

}  // namespace
}  // namespace vetla
