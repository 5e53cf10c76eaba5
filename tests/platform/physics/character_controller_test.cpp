/*
 * Moves a character controller step by step through ramps, steps, walls, doors and props, and
 * checks its feet and the velocity it reports. The fixture builds a floor and a player, settles
 * him, and then drives him through one walking helper that makes one move per frame and can run a
 * check after each. Time passes for him only through that helper; running the game directly leaves
 * him without a move. Expected distances from walls come from his radius of about 0.5 plus a small
 * gap.
 */
#include "platform/physics/character_controller.h"

#include <fmt/core.h>

#include "platform/animation/animation.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigid_body.h"
#include "support/game_test.h"
#include "support/shapes.h"

namespace vetla {
namespace {

class Capsule : public GameTest {
 protected:
  /// He stands at the origin, on a floor of two boxes that meet at z = 1.
  void buildWith(const std::string& objects) {
    // Makes one frame last one physics step, so that each move in walk is followed by exactly one
    // step.
    framesPerSecond = 50;
    build(R"(objects:
  - {name: Floor, at: [0, -0.5, -29], BoxCollider: {size: [60, 1, 60]}}
  - {name: Floor, at: [0, -0.5, 31], BoxCollider: {size: [60, 1, 60]}}
  - {name: Player, at: [0, 1.38, 0], CharacterController: {}}
)" + objects);
    // A few steps with no walking speed let him settle on the ground before a test begins.
    walk(Vec3(0), 0.1s);
  }
  void walk(
      Vec3 velocity, Seconds duration, const std::function<void()>& check = [] {}) {
    // Ends at the first failure, so a broken check isn't reported again for each remaining step.
    for (long steps = std::lround(duration.count() / Clock::stepTime); steps > 0 && !HasFailure(); --steps) {
      // Gravity is added as a steady downward speed, not built up over time, which keeps pressing
      // him to the ground.
      player().move((velocity + Physics::gravity) * Clock::stepTime);
      runFrame();
      check();
    }
  }
  CharacterController& player() { return get<CharacterController>("Player"); }
  Vec3 feet() { return player().feet(); }
};

TEST_F(Capsule, KeepsItsPaceUpAndDownARampAndStandsStillOnIt) {
  buildWith(
      "  - {name: Ramp, at: [0, 0, 3], turn: [-35, 0, 0], BoxCollider: {center: [0, -0.5, 10], size: [4, 1, 20]}}");
  for (const float speed : {5.0f, -8.0f}) {
    walk({0, 0, speed}, 2s, [&] {
      EXPECT_TRUE(player().isGrounded());
      EXPECT_NEAR_POINT(horizontal(player().velocity()), Vec3(0, 0, speed), 0.05f);
    });
    // Two seconds at 5 m/s bring him to z = 10, 7 m up the ramp: 7 * tan(35°) = 4.9, and his
    // rounded end rides about 0.1 higher on a slope. The way back at 8 m/s ends on the flat floor.
    EXPECT_NEAR(feet().y, speed > 0 ? 5 : 0, 0.15f);
    walk(Vec3(0), 1s, [&] { EXPECT_EQ(player().velocity(), Vec3(0)); });
  }
}

TEST_F(Capsule, WalksOnAMeshThatRaysAndBodiesMeetToo) {
  buildWith(R"(
  - {name: Slope, at: [0, 0, 2], turn: [70, 0, 0], scale: [4, 12, 1]}
  - {name: Tin, at: [2, 3, 5], RigidBody: {}, BoxCollider: {size: [0.4, 0.2, 0.4]}})");
  object("Slope").add<MeshCollider>().mesh = square();
  walk({0, 0, 4}, 2s, [&] { EXPECT_NEAR_POINT(horizontal(player().velocity()), Vec3(0, 0, 4), 0.05f); });

  const float rise = std::tan(glm::radians(20.0f));
  // He has walked 8 m to z = 8, which is 6 beyond the line where the slope meets the floor.
  EXPECT_NEAR(feet().y, 6 * rise, 0.08f);
  EXPECT_NEAR(object("Tin").position().y, (object("Tin").position().z - 2) * rise + 0.1f, 0.05f);
  EXPECT_GT(object("Tin").position().z, 3.5f);
  EXPECT_NEAR(engine().physics().raycast({{-2, 9, 5}, worldDown}, 20)->point.y, 3 * rise, 0.001f);
}

TEST_F(Capsule, ClimbsOnlyWhatIsLowOrGentle) {
  // The boxes are centred on the floor's surface, so half their height sticks out: 0.1 and 0.45
  // are climbed, 0.65 isn't. The last is a slope of 60 degrees, too steep to walk up.
  const std::pair<const char*, float> cases[] = {
      {"BoxCollider: {center: [0, 0, 10], size: [9, 0.2, 20]}", 0.1f},
      {"BoxCollider: {center: [0, 0, 10], size: [9, 0.9, 20]}", 0.45f},
      {"BoxCollider: {center: [0, 0, 10], size: [9, 1.3, 20]}", 0},
      {"turn: [-60, 0, 0], BoxCollider: {center: [0, -0.5, 5], size: [9, 1, 12]}", 0},
  };
  for (const auto& [obstacle, height] : cases)
    for (const float speed : {0.3f, 5.0f}) {
      SCOPED_TRACE(fmt::format("{} at {}", obstacle, speed));
      buildWith(fmt::format("  - {{name: Step, at: [0, 0, 1.2], {}}}", obstacle));
      // The distance is 3 m at either speed: 10 s at 0.3, 0.6 s at 5.
      walk({0, 0, speed}, Seconds(3 / speed));
      EXPECT_NEAR(feet().y, height, 0.05f);
      EXPECT_EQ(feet().z > 2, height > 0);
    }
}

TEST_F(Capsule, SlidesAlongAWallOfManyBoxesAndRestsInTheCorner) {
  buildWith(R"(
  - {name: Wall, at: [0.8, 2, 0], BoxCollider: {size: [0.1, 4, 6]}}
  - {name: Wall, at: [0.8, 2, 6], BoxCollider: {size: [0.1, 4, 6]}}
  - {name: End, at: [0, 2, 8], turn: [0, 20, 0], BoxCollider: {size: [9, 4, 0.1]}})");
  // The two wall boxes meet at z = 3, and he must pass that seam without losing speed.
  walk({4, 0, 3}, 2s, [&] { EXPECT_NEAR(player().velocity().z, 3, 0.1f); });
  walk({4, 0, 3}, 1s);
  // 50 m/s is a whole metre per step, ten times the thickness of these walls, and still he must
  // stay in the corner.
  walk({40, 0, 30}, 1s, [&] { EXPECT_LT(glm::length(player().velocity()), 0.2f); });
  EXPECT_NEAR(feet().x, 0.24f, 0.02f);
}

TEST_F(Capsule, CrouchesIntoADuctAndStandingUpThereGoesNowhere) {
  // The roof's underside is at 2.2, too low for his full 2.76 but high enough for 2.
  buildWith("  - {name: Roof, at: [0, 2.25, 6], BoxCollider: {size: [9, 0.1, 8]}}");
  walk({0, 0, 3}, 1s);
  EXPECT_LT(feet().z, 2);
  const Vec3 before = feet();
  player().setHeight(2);
  EXPECT_NEAR_POINT(feet(), before, 1e-4f);
  walk({0, 0, 3}, 1s);
  // There is no room for this height here. He must be neither shoved aside nor stuck, as the walk
  // back out shows.
  player().setHeight(2.76f);
  walk(Vec3(0), 1s);
  EXPECT_NEAR_POINT(feet(), before + Vec3(0, 0, 3), 0.05f);
  walk({0, 0, -3}, 2s);
  EXPECT_LT(feet().z, 1);
}

TEST_F(Capsule, IsPushedByADoorButNeverThroughTheWall) {
  buildWith(R"(
  - {name: Wall, at: [0, 2, 1.5], BoxCollider: {size: [9, 4, 0.1]}}
  - name: Door
    at: [0, 2, -1]
    BoxCollider: {size: [3, 4, 0.15]}
    Animation: {clips: {Close: {at: {0: [0, 0, 0], 1: [0, 0, 2.3]}}}})");
  get<Animation>("Door").play("Close");
  float farthest = 0;
  walk(Vec3(0), 2s, [&] {
    farthest = std::max(farthest, feet().z);
    EXPECT_EQ(horizontal(player().velocity()), Vec3(0));
  });
  // The wall's near face is at 1.45, less his radius and gap. The door goes on to z = 1.3 and ends
  // up overlapping him, so the farthest point is what counts.
  EXPECT_NEAR(farthest, 0.93f, 0.03f);
  EXPECT_NEAR(feet().y, 0, 0.03f);
}

TEST_F(Capsule, WalksOutOfADrawerThatItHasAppearedIn) {
  buildWith(R"(
  - name: Drawer
    at: [0, 1, -5]
    Animation: {}
    BoxCollider:
      - {center: [0, 0.2, 0.02], size: [1.4, 0.5, 0.08]}
      - {center: [0, 0, -0.5], size: [1.3, 0.06, 1.1]}
      - {center: [0.6, 0.2, -0.5], size: [0.06, 0.5, 1.1]}
      - {center: [-0.6, 0.2, -0.5], size: [0.06, 0.5, 1.1]}
  - {name: Cabinet, at: [0, 1, -1.2], BoxCollider: {size: [1.4, 2, 1]}})");
  // Puts the drawer's front panel right through him. He must be able to leave it, and find it
  // solid when he comes back.
  object("Drawer").setPosition({0, 1, 0});
  walk({0, 0, 1}, 2s);
  EXPECT_GT(feet().z, 1.5f);
  walk({0, 0, -5}, 1s);
  EXPECT_NEAR(feet().z, 0.58f, 0.03f);
}

// She walked into him where he stood in a corner. Every way out leads through her, and she does not see him
// from inside his head, so she would stand there for good.
TEST_F(Capsule, WalksOutOfOneWhoHasPinnedItInACorner) {
  // Both walls touch him at -0.5, and she overlaps him: their centres are 0.21 apart, their radii
  // add up to 1.1.
  buildWith(R"(
  - {name: WallBehind, at: [0, 1, -0.6], BoxCollider: {size: [4, 2, 0.2]}}
  - {name: WallBeside, at: [-0.6, 1, 0], BoxCollider: {size: [0.2, 2, 4]}}
  - {name: Her, at: [0.15, 1.38, 0.15], CharacterController: {radius: 0.6}})");
  walk({2, 0, 2}, 1s);
  EXPECT_GT(feet().x, 1);
  EXPECT_GT(feet().z, 1);
}

TEST_F(Capsule, TopplesAPropAndNeitherRidesOnNorFlingsWhatLiesInItsWay) {
  buildWith(R"(
  - {name: Key, at: [0, 1.5, 0], RigidBody: {}, BoxCollider: {size: [0.12, 0.04, 0.4]}}
  - {name: Tin, at: [0.1, 0.2, 2], RigidBody: {}, BoxCollider: {size: [0.4, 0.4, 0.4]}}
  - {name: Stand, at: [0.6, 1.5, 5], RigidBody: {mass: 3}, BoxCollider: {size: [0.5, 3, 0.5]}})");
  walk(Vec3(0), 1s);
  // The key started inside him and has to drop through to the floor.
  EXPECT_NEAR_POINT(object("Key").position(), Vec3(0), 0.05f);
  walk({0, 0, 5}, 1.5s, [&] {
    EXPECT_NEAR_POINT(player().velocity(), Vec3(0, 0, 5), 0.1f);
    EXPECT_LT(glm::length(get<RigidBody>("Tin").velocity()), 5);
  });
  run(3s);
  // Standing, its centre is at 1.5; lying on its side, at 0.25.
  EXPECT_LT(object("Stand").position().y, 0.3f);
}

}  // namespace
}  // namespace vetla
