#include "house/traps/bear_trap.h"

#include "enemy/chaser.h"
#include "enemy/vetla.h"
#include "items/hand_slot.h"
#include "pilot/deeds.h"
#include "platform/animation/animation.h"
#include "platform/gui/gui.h"
#include "platform/input/input.h"
#include "platform/input/touch_controls.h"
#include "platform/physics/rigid_body.h"
#include "player/controller.h"
#include "player/reach.h"
#include "support/house_test.h"

namespace vetla {
namespace {

/// He stands beside the bed in his room, where the hide button shows.
constexpr Vec3 besideTheBed{4, 7, 28.6f};

struct HisBearTrap : HouseTest {
  Object& trapHim() {
    Object& trap = scene().place(firstEnemy().bearTrap, player());
    EXPECT_TRUE(runUntil([&] { return trap.hasTag(sprungTrapTag); }, 2s));
    return trap;
  }

  void expectControls(bool shown) {
    for (const char* control : {"Joystick", "PlayerHukarSigButton", "BedButton1"})
      EXPECT_EQ(pilot().showing(control), shown) << control;
  }

  /// Two fingers at once, as a player in a hurry presses.
  void pressWithTwoFingers(std::string_view button) {
    const Vec2 middle = engine().gui().rectOf(object(button)).value().center();
    for (const int finger : {7, 8}) engine().input().fingerDown(finger, middle);
    runFrame();
    for (const int finger : {7, 8}) engine().input().fingerUp(finger);
    run(0.1s);
  }

  void pryFree(const Ref<Object>& trap, Vec3 lookAt) {
    pilot().face(lookAt);
    ASSERT_TRUE(pilot().showing("TrapButton"));
    pilot().tap("TrapButton", 2.1f);
    EXPECT_FALSE(trap);
    EXPECT_TRUE(pilot().showing("Joystick"));
  }
};

TEST_F(HisBearTrap, APauseGivesBackOnlyWhatShowedBeforeIt) {
  startGame({.enemies = false});
  putPlayer(besideTheBed);
  run(0.2s);
  expectControls(true);
  for (int round = 0; round < 2; ++round) {
    pressWithTwoFingers("OptionButton");
    expectControls(false);
    pilot().tap("ResumeButton");
    expectControls(true);
    const Ref<Object> trap = trapHim();
    expectControls(false);
    pressWithTwoFingers("OptionButton");
    pilot().tap("ResumeButton");
    EXPECT_TRUE(pilot().showing("OptionButton"));
    expectControls(false);
    pryFree(trap, trap->position());
    run(0.2s);
    expectControls(true);
  }
}

TEST_F(HisBearTrap, ATossOfHisHeadDoesNotHideTheFreeButton) {
  startGame({.enemies = false});
  putPlayer({40, 0, -24});
  const Ref<Object> trap = trapHim();
  pilot().face(trap->position() + worldUp * 4.0f);
  ASSERT_FALSE(pilot().showing("TrapButton"));
  // A blow throws his head back and up, out of the shortened body that the trap leaves him.
  object("HeadBob").setLocalPosition({0, 0.03f, -0.2f});
  pryFree(trap, trap->position());
}

// The farmhand never tires of a man who can't get away: each swing throws his head back out of his body again.
TEST_F(HisBearTrap, HePriesItOpenWhileTheFarmhandBeatsHim) {
  startGame({.enemies = false});
  object("DuctPlate").setActive(false);
  putPlayer({22, -6.5f, 29}, 270);
  auto& farmhand = get<AIfollow>("Farmhand");
  farmhand.seePlayer = farmhand.FollowPlayer = true;
  ASSERT_TRUE(runUntil([&] { return farmhand.attackingPlayer; }, 20s));
  const Ref<Object> trap = trapHim();
  const Animation& head = get<Animation>("HeadBob");
  ASSERT_TRUE(runUntil([&] { return head.isPlaying("playerHurt"); }, 2s));
  run(3s);
  ASSERT_TRUE(farmhand.attackingPlayer);
  pryFree(trap, trap->position());
}

TEST_F(HisBearTrap, HePriesTheTrapWhateverLiesOnIt) {
  startGame({.enemies = false});
  putPlayer({40, 0, -24});
  const Ref<Object> trap = trapHim();
  const Object& vase =
      scene().place(hand().newvas, trap->position() + player().forward() * 0.65f + worldUp * 0.3f, noRotation);
  run(1.5s);
  ASSERT_LT(levelDistance(vase.position(), trap->position()), 0.85f);
  pryFree(trap, vase.position());
}

// What the jaws fling can come to rest against him, high over the trap and in the way of his eye as he looks down.
TEST_F(HisBearTrap, HePriesTheTrapWhateverIsInTheWayOfHisEye) {
  startGame({.enemies = false});
  putPlayer({40, 0, -24});
  const Ref<Object> trap = scene().place(firstEnemy().bearTrap, get<CharacterController>("Player").feet(), noRotation);
  ASSERT_TRUE(runUntil([&] { return trap->hasTag(sprungTrapTag); }, 2s));
  pilot().face(trap->position());
  Object& crossbow = scene().place(hand().newarmborst, player().position(), noRotation);
  crossbow.get<RigidBody>().setKinematic(true);
  const Ray eye = hand().SeeRay->forwardRay();
  crossbow.setPosition(crossbow.position() + eye.origin + eye.direction * 0.6f -
                       crossbow.get<Collider>().worldCenter());
  run(0.1s);
  const auto seen = lookFrom(*hand().SeeRay, 5);
  ASSERT_TRUE(seen && &seen->object() == &crossbow) << (seen ? seen->object().path() : "nothing") << " is in the way";
  pryFree(trap, trap->position());
}

// She can walk into him with him under her eye and never see him, and shove him on down the cellar passage: the trap
// on his leg goes with him, where he can still pry it open.
TEST_F(HisBearTrap, ATrapShovedAlongWithHimStaysWithinHisReach) {
  startGame({.enemies = false});
  putPlayer({31, -6.5f, 12.8f}, 270);
  const Ref<Object> trap = trapHim();
  const Vec3 start = player().position();
  auto& body = get<CharacterController>("Player");
  for (int step = 0; step < 80; ++step) {
    body.move({-0.12f, -0.05f, 0});
    runFrame();
  }
  ASSERT_GT(levelDistance(player().position(), start), 7.0f) << "he was not shoved far";
  pryFree(trap, trap->position());
}

TEST_F(HisBearTrap, ItsJawsFlingWhatFallsIntoThem) {
  startGame({.enemies = false});
  putPlayer({40, 0, -24});
  const Object& trap =
      scene().place(firstEnemy().bearTrap, player().position() + player().forward() * 3.0f, noRotation);
  run(2s);
  const Object& vase = scene().place(hand().newvas, trap.position() + worldUp * 0.8f, noRotation);
  run(3s);
  EXPECT_TRUE(trap.get<BearTrap>().beartrapOn);
  EXPECT_GT(levelDistance(vase.position(), trap.position()), 0.7f);
}

// Two quick touches of the stick are a jump. A trap that springs before the second touch's time is out hides the stick
// with its taps still counted: they must not hop him on and away from the trap, with the speed he had when it closed.
TEST_F(HisBearTrap, ItHoldsAManWhoJumpedIntoIt) {
  startGame({.enemies = false});
  putPlayer({40, 0, -24});
  pilot().holdStick({0, 0.99f});
  run(1s);
  pilot().releaseStick();
  runFrame();
  const Rect ring = engine().input().controls().stickRect().value();
  const Vec2 ahead = ring.center() + Vec2(0, 0.45f) * ring.size();
  for (int touch = 0; touch < 2; ++touch) {
    engine().input().fingerDown(9, ahead);
    runFrame();
    runFrame();
    engine().input().fingerUp(9);
    runFrame();
  }
  ASSERT_FALSE(get<FPSControllerNEW>("Player").PlayerIsGrounded) << "the second touch is a jump";
  const Ref<Object> trap = scene().place(firstEnemy().bearTrap, player().position(), noRotation);
  ASSERT_TRUE(runUntil([&] { return trap->hasTag(sprungTrapTag); }, 2s));
  run(3s);
  EXPECT_LT(levelDistance(player().position(), trap->position()), 0.5f);
  for (int frame = 0; frame < 60; ++frame, runFrame())
    ASSERT_TRUE(get<FPSControllerNEW>("Player").PlayerIsGrounded) << "hopping at frame " << frame;
}

TEST_F(HisBearTrap, TheScriptedPlayerPriesTheTrapHeStandsInAndNotAnother) {
  startGame({.enemies = false});
  putPlayer({40, 0, -24});
  const Ref<Object> left = trapHim();
  putPlayer({43, 0, -21});
  const Ref<Object> holding = trapHim();
  ASSERT_EQ(scene().findWithTag(sprungTrapTag), left);
  ASSERT_EQ(deeds::trapHoldingHim(pilot()), holding);
  deeds::pryOpen(pilot(), *holding);
  EXPECT_FALSE(holding);
  EXPECT_TRUE(left);
  EXPECT_TRUE(pilot().showing("Joystick"));
}

}  // namespace
}  // namespace vetla
