/*
 * Drops, throws, hinges and releases rigid bodies in small scenes and checks where they end up.
 * Each test builds its scene from text, usually over a shared floor whose top is at y = 0, lets
 * simulated time pass, then reads positions by object name. A body resting flat on that floor is
 * expected at half its own thickness. Looped tests build again on each pass, so objects are looked
 * up afresh instead of being held across passes.
 */
#include <fmt/core.h>

#include "platform/animation/animation.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigid_body.h"
#include "support/game_test.h"

namespace vetla {
namespace {

class Bodies : public GameTest {
 protected:
  // The floor is 0.2 thick and centred at y = -0.1, which puts its top at 0. The added text
  // continues the list, so it must begin with a newline and the same indent.
  void buildOnFloor(const std::string& objects) {
    build("objects:\n  - {name: Floor, at: [0, -0.1, 0], BoxCollider: {size: [60, 0.2, 60]}}" + objects);
  }
  Vec3 at(std::string_view path) { return object(path).position(); }
};

TEST_F(Bodies, SmallThingsLandOnAThinFloorAndComeToRest) {
  const char* shapes[] = {"BoxCollider: {size: [0.12, 0.03, 0.4]}", "SphereCollider: {radius: 0.1}",
                          "CapsuleCollider: {radius: 0.04, height: 0.7}",
                          "BoxCollider: [{size: [0.1, 0.1, 1]}, {center: [0, 0, 0.5], size: [0.5, 0.15, 0.15]}]"};
  for (const char* shape : shapes)
    for (const float height : {1.5f, 7.0f, 20.0f}) {
      SCOPED_TRACE(fmt::format("{} from {}", shape, height));
      buildOnFloor(
          fmt::format("\n  - {{name: Key, at: [0, {}, 0], turn: [25, 10, 40], RigidBody: {{}}, {}}}", height, shape));
      get<RigidBody>("Key").setVelocity({1, 0, 0.5f});
      EXPECT_TRUE(runUntil([&] { return get<RigidBody>("Key").asleep(); }, 9s));
      // Accepts 0 to 0.16, which covers the different ways these shapes can lie, while one that
      // sank through the floor would be below zero.
      EXPECT_NEAR(at("Key").y, 0.08f, 0.08f);
      EXPECT_LT(glm::length(at("Key")), 6);
    }
}

TEST_F(Bodies, ADartStopsAtAThinWall) {
  // At 30 m/s and 0.02 s a step the dart covers 0.6 m per step, twelve times the wall's thickness.
  // Distances 0.15 apart put the wall at four different points within such a step.
  for (const float distance : {3.0f, 3.15f, 3.3f, 3.45f}) {
    buildOnFloor(fmt::format(R"(
  - {{name: Wall, at: [0, 2, {}], BoxCollider: {{size: [30, 8, 0.05]}}}}
  - {{name: Dart, at: [0, 2, 0], RigidBody: {{}}, BoxCollider: {{size: [0.04, 0.04, 0.6]}}}})",
                             distance));
    get<RigidBody>("Dart").setVelocity({4, 0, 30});
    run(5s);
    EXPECT_LT(at("Dart").z, distance);
    EXPECT_GT(at("Dart").z, distance - 3);
    EXPECT_NEAR(at("Dart").y, 0.02f, 0.02f);
  }
}

TEST_F(Bodies, ASleeperFallsWhenItsShelfMovesGoesOrIsIgnored) {
  // The scene is built again before each change, so these look their objects up only when called.
  const std::function<void()> changes[] = {
      [&] {
        object("Shelf").setPosition({5, 2, 0});
      },
      [&] { object("Shelf").destroy(); },
      [&] { engine().physics().ignoreCollision(get<Collider>("Shelf"), get<Collider>("Tin")); },
      [&] {
        object("Tin").setPosition({5, 2, 0});
      },
  };
  for (const auto& change : changes) {
    buildOnFloor(R"(
  - {name: Shelf, at: [0, 2, 0], BoxCollider: {size: [2, 0.2, 2]}}
  - {name: Tin, at: [0, 2.3, 0], RigidBody: {}, BoxCollider: {size: [0.4, 0.4, 0.4]}})");
    run(3s);
    // Without this the test would prove nothing: a tin still awake would fall anyway, and the
    // point is that the change wakes it.
    ASSERT_TRUE(get<RigidBody>("Tin").asleep());
    change();
    run(2s);
    EXPECT_NEAR(at("Tin").y, 0.2f, 0.01f);
  }
}

TEST_F(Bodies, AKeyRidesInADrawerWhetherOrNotItIsItsChild) {
  for (const bool child : {false, true}) {
    buildOnFloor(R"(
  - name: Drawer
    at: [0, 2, 0]
    BoxCollider: {size: [2, 0.1, 2]}
    Animation: {clips: {Open: {at: {0: [0, 0, 0], 1: [0, 0, 1.2]}}}}
  - {name: Key, at: [0, 2.1, 0], RigidBody: {}, BoxCollider: {size: [0.12, 0.04, 0.4]}})");
    if (child) object("Key").setParent(&object("Drawer"));
    run(3s);
    get<Animation>("Drawer").play("Open");
    run(2s);
    // The drawer's top is at 2.05 and half the key is 0.02, hence 2.07. A loose key is carried by
    // contact alone and may slip, so it gets the wider tolerance.
    EXPECT_NEAR_POINT(at("Key"), Vec3(0, 2.07f, 1.2f), child ? 0.02f : 0.3f);
  }
}

TEST_F(Bodies, FallWhenGivenABodyOrSetFreeAndStopWhenMadeKinematic) {
  buildOnFloor(R"(
  - {name: Plank, at: [0, 9, 0], children: [{name: Board, at: [2, 0, 0], BoxCollider: {}}]}
  - {name: Lock, at: [9, 9, 0], RigidBody: {isKinematic: true}, BoxCollider: {}})");
  run(1s);
  object("Plank").add<RigidBody>();
  get<RigidBody>("Lock").setKinematic(false);
  run(1s);
  get<RigidBody>("Lock").setKinematic(true);
  run(2s);
  EXPECT_NEAR_POINT(at("Board"), Vec3(2, 0.5f, 0), 0.05f);
  // Lock falls freely for just the one second between the two switches: 9 - 9.81 / 2 = 4.1.
  // Falling earlier, or on after the second switch, would leave it lower.
  EXPECT_NEAR(at("Lock").y, 9 - 9.81f / 2, 0.2f);
}

TEST_F(Bodies, AForceActsForOneStep) {
  build("objects: [{name: Ball, RigidBody: {mass: 2, useGravity: false}, SphereCollider: {}}]");
  get<RigidBody>("Ball").addForce({500, 0, 0});
  run(0.5s);
  // 500 on a mass of 2 for one step of 0.02 s gives 5 m/s. A force that lasted the whole half
  // second would give 125.
  EXPECT_NEAR_POINT(get<RigidBody>("Ball").velocity(), Vec3(5, 0, 0), 0.1f);
}

TEST_F(Bodies, APlankHangsFromItsHingeUntilThatIsRemoved) {
  buildOnFloor(R"(
  - name: Plank
    at: [0, 5, 0]
    RigidBody: {}
    BoxCollider: {size: [3, 0.4, 0.1]}
    HingeJoint: {anchor: [-1.5, 0, 0], axis: [0, 0, 1]})");
  run(12s);
  // The anchor is the plank's left end, at (-1.5, 5, 0). Once the swinging has died down, the
  // centre hangs half a length, 1.5, below it.
  EXPECT_NEAR_POINT(at("Plank"), Vec3(-1.5f, 3.5f, 0), 0.1f);
  get<HingeJoint>("Plank").remove();
  run(2s);
  // Even if it lands standing on its end, its centre is at 1.5, so this holds however it comes to
  // lie.
  EXPECT_LT(at("Plank").y, 1.6f);
}

TEST_F(Bodies, APosedRagdollFallsInOnePieceAndTheSameWayEachTime) {
  const auto fall = [&] {
    restart();
    buildOnFloor(R"(
  - name: Hips
    at: [0, 1.6, 0]
    RigidBody: {mass: 8}
    CapsuleCollider: {center: [0, 0.5, 0], radius: 0.3, height: 1.2}
    children:
      - name: Arm
        at: [0.35, 0.9, 0]
        RigidBody: {mass: 2}
        CapsuleCollider: {center: [0, -0.4, 0], radius: 0.1, height: 0.8}
        ConeTwistJoint: {connectedBody: Hips, axis: [0, -1, 0], swingLimit: 70}
      - name: Thigh
        RigidBody: {mass: 3}
        CapsuleCollider: {center: [0, -0.4, 0], radius: 0.15, height: 0.8}
        ConeTwistJoint: {connectedBody: Hips, axis: [0, -1, 0], swingLimit: 40}
        children:
          - name: Shin
            at: [0, -0.8, 0]
            RigidBody: {mass: 2}
            CapsuleCollider: {center: [0, -0.35, 0], radius: 0.12, height: 0.7}
            HingeJoint: {connectedBody: Thigh, limits: [0, 100]})");
    object("Shin").setLocalAngles({40, 0, 0});
    get<RigidBody>("Hips").addForce({100, 0, 300});
    for (int frame = 0; frame < 400; ++frame) {
      runFrame();
      EXPECT_NEAR_POINT(object("Shin").localPosition(), Vec3(0, -0.8f, 0), 0.08f);
      const Quat knee = object("Shin").localRotation();
      // Recovers the bend about x from the quaternion. The range is -10 to 110 degrees, the
      // hinge's limits of 0 to 100 with ten degrees of give.
      EXPECT_NEAR(glm::degrees(2 * std::atan(knee.x / knee.w)), 50, 60);
      if (HasFailure()) break;
    }
    EXPECT_LT(at("Hips").y, 0.5f);
    EXPECT_TRUE(get<RigidBody>("Arm").asleep());
    return at("Arm");
  };
  // Compares exactly, without tolerance: after a restart, the same start must give the very same
  // result.
  EXPECT_EQ(fall(), fall());
}

}  // namespace
}  // namespace vetla
