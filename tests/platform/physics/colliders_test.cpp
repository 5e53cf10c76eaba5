/*
 * Checks what rays hit and which trigger callbacks arrive, and in what order. Ray tests query
 * straight after building or changing a scene, with no time run in between, so a query has to see
 * the current state by itself. Trigger tests need steps to pass: a diary component records each
 * enter and exit by name and counts stays, and the fixture runs a few steps, then takes the
 * entries out, so each reading holds only what is new.
 */
#include <gmock/gmock.h>

#include "platform/physics/physics.h"
#include "platform/physics/rigid_body.h"
#include "support/game_test.h"

namespace vetla {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class TriggerDiary : public Behaviour {
 public:
  std::vector<std::string> entries;
  int stays = 0;

  void onTriggerEnter(Collider& other) override { entries.push_back("enter " + other.object().name()); }
  void onTriggerStay(Collider&) override { ++stays; }
  void onTriggerExit(Collider& other) override { entries.push_back("exit " + other.object().name()); }
};

/// Answers the trigger callbacks only through the class it comes from.
class KeptDiary : public TriggerDiary {};

// Lets the scene texts below name both diaries as components.
REGISTER_COMPONENTS(TriggerDiary, KeptDiary)

class Rays : public GameTest {
 protected:
  std::optional<RayHit> cast(Vec3 from, LayerMask layers = allLayers) {
    return engine().physics().raycast({from, worldForward}, 20, layers);
  }
  std::string seen(Vec3 from = Vec3(0), LayerMask layers = allLayers) {
    const std::optional<RayHit> hit = cast(from, layers);
    return hit ? hit->object().name() : "nothing";
  }
};

TEST_F(Rays, SkipTriggersAndWhatTheyStartInAndNameTheChildTheyHit) {
  build(R"(
objects:
  - {name: Self, CharacterController: {}}
  - {name: Hat, BoxCollider: {}}
  - {name: Zone, at: [0, 0, 2], BoxCollider: {isTrigger: true}}
  - name: Cart
    at: [0, 0, 6]
    scale: [2, 2, 2]
    RigidBody: {useGravity: false}
    children: [{name: Wheel, BoxCollider: {center: [0, 0, 0.25]}}]
)");
  // The ray starts inside Self and Hat and then crosses the trigger Zone, so Wheel is the first
  // thing that counts. It is named itself, although the body belongs to Cart.
  EXPECT_EQ(seen(), "Wheel");
  // Cart's scale doubles the wheel: its centre is at 6 + 2 * 0.25 = 6.5 and it reaches 1 to each
  // side, so its near face is at 5.5.
  EXPECT_NEAR_POINT(cast(Vec3(0))->point, Vec3(0, 0, 5.5f), 1e-4f);
  EXPECT_NEAR_POINT(cast(Vec3(0))->normal, -worldForward, 1e-4f);
  // From outside, Self can be hit. At this height the ray passes above Hat.
  EXPECT_EQ(seen({0, 1, -3}), "Self");
}

TEST_F(Rays, SeeEveryChangeAtOnce) {
  build(R"(
objects:
  - {name: Hinge, at: [0, 0, 3], children: [{name: Door, BoxCollider: {}}]}
  - {name: Wall, at: [0, 0, 9], BoxCollider: {}}
)");
  EXPECT_EQ(seen(), "Door");
  object("Door").setLayer(2);
  EXPECT_EQ(seen(Vec3(0), defaultRayLayers), "Wall");
  // The door is 1 wide and now spans x from 1.5 to 2.5, clear of the ray at x = 0.
  object("Hinge").setPosition({2, 0, 3});
  EXPECT_EQ(seen(), "Wall");
  // Stretched five times, it spans -0.5 to 4.5 and is back in the ray's way.
  object("Hinge").setLocalScale({5, 1, 1});
  EXPECT_EQ(seen(), "Door");
  object("Hinge").setActive(false);
  get<Collider>("Wall").setEnabled(false);
  EXPECT_EQ(seen(), "nothing");
}

TEST_F(Rays, MissARoundShapeOnlyFromInsideIt) {
  build(R"(
objects:
  - {name: Lying, turn: [0, 0, 90], CapsuleCollider: {radius: 0.5, height: 4}}
  - {name: Ball, at: [5, 0, 0], SphereCollider: {radius: 0.5}}
)");
  // What counts is the round shape, not a box around it: (0.3, 0.45) lies 0.54 from the axis or
  // centre, just outside a radius of 0.5.
  const struct {
    Vec3 from;
    std::string_view seen;
  } cases[] = {
      {{1.7f, 0, -0.2f}, "nothing"},  // in its rounded end
      {{0, 0.3f, -0.45f}, "Lying"},   // beside it, though within its radius of its middle turned upright
      {{0, 0, -0.51f}, "Lying"},     {{5, 0, -0.3f}, "nothing"}, {{5, 0.3f, -0.45f}, "Ball"},
  };
  for (const auto& [from, expected] : cases)
    EXPECT_EQ(seen(from), expected) << from.x << " " << from.y << " " << from.z;
}

TEST_F(Rays, OfTwoAsNearHitTheOneThatCameFirstWhereverTheyLie) {
  // The two boxes touch at x = 0, exactly where the ray runs, and both are 2.5 away. Swapping
  // their sides shows that the order of creation decides.
  for (const float side : {1.0f, -1.0f}) {
    build(fmt::format(R"(
objects:
  - {{name: First, at: [{}, 0, 3], BoxCollider: {{}}}}
  - {{name: Second, at: [{}, 0, 3], BoxCollider: {{}}}}
)",
                      side / 2, -side / 2));
    EXPECT_EQ(seen(), "First");
  }
}

class TriggerVolumes : public GameTest {
 protected:
  std::vector<std::string> news(std::string_view path) {
    run(0.1s);
    // Empties the diary as it reads it, so that the next call doesn't report the same entries
    // again.
    return std::exchange(get<TriggerDiary>(path).entries, {});
  }
};

TEST_F(TriggerVolumes, TellBothSidesByExactShapeAndSendNoExitOnASwitchOff) {
  build(R"(
objects:
  - {name: Zone, turn: [0, 45, 0], BoxCollider: {isTrigger: true, size: [4, 4, 4]}, TriggerDiary: {}}
  - {name: Post, BoxCollider: {}}
  - {name: Player, at: [2.4, 0, 2.4], CharacterController: {}, TriggerDiary: {enabled: false}}
)");
  // Zone's turned corners reach 2.83 along the axes, so a box around it would contain the player
  // at 2.4. Its real face is 2 from the centre along the diagonal, and he is 3.39 out. Post lies
  // inside all along and is never reported either.
  EXPECT_THAT(news("Zone"), IsEmpty());
  object("Player").setPosition({1, 0, 1});
  EXPECT_THAT(news("Zone"), ElementsAre("enter Player"));
  get<TriggerDiary>("Zone").stays = 0;
  run(1s);
  // One stay for each step of 0.02 s makes 50 in a second, give or take one at the ends.
  EXPECT_NEAR(get<TriggerDiary>("Zone").stays, 50, 1);

  object("Player").setActive(false);
  EXPECT_THAT(news("Zone"), IsEmpty());
  object("Player").setActive(true);
  EXPECT_THAT(news("Zone"), ElementsAre("enter Player"));
  object("Player").setPosition({9, 0, 0});
  EXPECT_THAT(news("Zone"), ElementsAre("exit Player"));
  // The diary was disabled in the scene, yet it got the callbacks. There are two enters and one
  // exit because switching the player off sent none.
  EXPECT_THAT(news("Player"), ElementsAre("enter Zone", "enter Zone", "exit Zone"));
}

TEST_F(TriggerVolumes, ReachABehaviourThatTakesItsCallbacksFromTheClassItComesFrom) {
  build(R"(
objects:
  - {name: Zone, BoxCollider: {isTrigger: true, size: [4, 4, 4]}}
  - {name: Player, at: [9, 0, 0], CharacterController: {}, KeptDiary: {}}
)");
  object("Player").setPosition({1, 0, 1});
  run(0.1s);
  EXPECT_THAT(std::exchange(get<KeptDiary>("Player").entries, {}), ElementsAre("enter Zone"));
  get<KeptDiary>("Player").stays = 0;
  run(1s);
  EXPECT_NEAR(get<KeptDiary>("Player").stays, 50, 1);
  object("Player").setPosition({9, 0, 0});
  run(0.1s);
  EXPECT_THAT(get<KeptDiary>("Player").entries, ElementsAre("exit Zone"));
}

TEST_F(TriggerVolumes, OfABallMeetWhatItComesWithinAHundredthOfTheRoundedEdgesIncluded) {
  build(R"(
objects:
  - {name: Ball, at: [50, 0, 0], SphereCollider: {isTrigger: true, radius: 0.5}, TriggerDiary: {}}
  - {name: Box, turn: [20, 30, 0], BoxCollider: {size: [2, 2, 2]}}
  - {name: Pole, at: [10, 0, 0], turn: [0, 0, 40], CapsuleCollider: {radius: 0.5, height: 3}}
  - {name: Other, at: [20, 0, 0], SphereCollider: {radius: 0.5}}
)");
  const Vec3 diagonal = glm::normalize(Vec3(1));
  // The ball's radius is 0.5, so at 1.505 from the middle of a box with half size 1 the gap is
  // 0.005, which counts as meeting, and at 1.52 it is 0.02, which doesn't.
  const struct {
    std::string_view near;
    Vec3 at;  ///< In its space.
    bool meets;
  } cases[] = {
      {"Box", {1.505f, 0.3f, 0.2f}, true},
      {"Box", {1.52f, 0.3f, 0.2f}, false},
      {"Box", Vec3(1) + diagonal * 0.498f, true},
      {"Box", Vec3(1) + diagonal * 0.505f, false},  // a sharp corner would be within reach
      {"Pole", {1.005f, 0.4f, 0}, true},
      {"Pole", {1.02f, 0.4f, 0}, false},
      {"Pole", {0, 2.005f, 0}, true},
      {"Pole", {0, 2.02f, 0}, false},
      {"Other", Vec3(0.6f, 0, 0.8f) * 1.005f, true},
      {"Other", Vec3(0.6f, 0, 0.8f) * 1.02f, false},
  };
  Object& ball = object("Ball");
  ball.setPosition({40, 0, 0});
  news("Ball");  // It has been seen to move.
  for (const auto& [near, at, meets] : cases) {
    const Object& shape = object(near);
    // Turns the offset with the shape, so the gaps hold for the tilted box and pole too.
    ball.setPosition(shape.position() + shape.rotation() * at);
    const std::vector<std::string> expected =
        meets ? std::vector<std::string>{fmt::format("enter {}", near)} : std::vector<std::string>{};
    EXPECT_EQ(news("Ball"), expected) << near << " " << at.x << " " << at.y << " " << at.z;
    ball.setPosition({50, 0, 0});
    // Takes away the exit that leaving causes, which would otherwise show up in the next case.
    news("Ball");
  }
}

TEST_F(TriggerVolumes, OfAFallingPropMeetTheFloorOnceAndNeverTheProp) {
  build(R"(
objects:
  - {name: Floor, at: [0, -0.5, 0], BoxCollider: {size: [20, 1, 20]}}
  - name: Vase
    at: [0, 3, 0]
    RigidBody: {}
    BoxCollider: {}
    TriggerDiary: {}
    children: [{name: Sensor, BoxCollider: {isTrigger: true, size: [1.1, 1.1, 1.1]}, TriggerDiary: {}}]
)");
  run(3s);
  get<RigidBody>("Vase").setKinematic(true);
  // The sensor surrounds the vase it belongs to, yet doesn't report it. Making the body kinematic
  // must not add a second enter.
  EXPECT_THAT(news("Sensor"), ElementsAre("enter Floor"));
  // The vase's own collider is no trigger; it hears of the floor through its child's sensor.
  EXPECT_THAT(news("Vase"), ElementsAre("enter Floor"));
}

TEST_F(TriggerVolumes, OfADartMeetThinThingsInTheOrderOfItsFlight) {
  build(R"(
objects:
  - {name: Far, at: [0, 0, 5.3], BoxCollider: {size: [2, 2, 0.05]}}
  - {name: Near, at: [0, 0, 5], BoxCollider: {size: [2, 2, 0.05]}}
  - {name: Dart, RigidBody: {useGravity: false}, SphereCollider: {isTrigger: true, radius: 0.05}, TriggerDiary: {}}
)");
  // At 0.6 m per step it goes from z = 4.8 to 5.4 in one step, past both plates without
  // overlapping either at the end of a step. Far comes first in the scene, so the expected order
  // can only come from the flight.
  get<RigidBody>("Dart").setVelocity({0, 0, 30});
  run(0.5s);
  EXPECT_THAT(news("Dart"),
              ElementsAre("enter Near", "enter Far", testing::StartsWith("exit"), testing::StartsWith("exit")));
}

}  // namespace
}  // namespace vetla
