/*
 * Drives the player by stick, touch and keyboard through a small built scene and checks how he
 * moves, crouches, hops, turns, sounds, falls and bleeds. SetUp builds the scene and lets it run
 * before a test begins; the helpers then give input through pilot(), let simulated time pass and
 * read the controller, the camera or the count of sounds. The waits belong to the checks, as a
 * shorter one can read a value before it has changed.
 */
#include "player/controller.h"

#include "enemy/vetla.h"
#include "platform/input/desktop.h"
#include "platform/input/input.h"
#include "player/blood_overlays.h"
#include "player/crouch.h"
#include "player/footsteps.h"
#include "support/game_test.h"

namespace vetla {
namespace {

/// The house's own player and controls, on an empty floor. He faces +x.
struct Player : GameTest {
  // The two boxes meet at x = 20: the floor spans -20 to 20 and the gravel 20 to 60, and both have
  // their top at y = 7, the height that eyeHeight subtracts.
  void SetUp() override {
    build(R"(
objects:
  - {name: GameController}
  - {name: Golv, tag: golv, at: [0, 6.5, 28], BoxCollider: {size: [40, 1, 40]}}
  - {name: Gravel, tag: grus, at: [40, 6.5, 28], BoxCollider: {size: [40, 1, 40]}}
include: [house/player.yaml, house/controls.yaml, house/sound.yaml]
parts:
  Player:
    playerCaught: {gameController: GameController, playerHukaKnapp: PlayerHukarSigButton, player: .,
                   footstepScriptHolder: Main Camera}
  JoystickParent: {active: true}
  PlayerHukarSigButton: {active: true}
)");
    run(0.5s);
  }

  FPSControllerNEW& controller() { return get<FPSControllerNEW>("Player"); }
  Vec3 position() { return object("Player").position(); }
  float eyeHeight() { return object("Main Camera").position().y - 7; }

  /// To his right and ahead.
  Vec2 velocityAt(Vec2 deflection) {
    pilot().holdStick(deflection);
    run(0.2s);
    const Vec3 velocity = controller().character->velocity();
    pilot().releaseStick();
    run(0.2s);
    // Facing +x, his right is -z, so a world velocity of (5, 0, 0) comes back as (0, 5). The stick
    // has been let go for 0.2s by now, so that one case does not run into the next.
    return {-velocity.z, velocity.x};
  }

  int stepsOn(const std::string& ground) {
    int steps = 0;
    for (int take = 1; take <= 6; ++take) steps += timesPlayed(fmt::format("player/step_{}_{}", ground, take));
    return steps;
  }

  void dropFrom(float height) {
    object("Player").setPosition(position() + worldUp * height);
    // Lets him leave the ground first; a flag still set from before the lift would end the wait at
    // once.
    run(0.1s);
    ASSERT_TRUE(runUntil([&] { return controller().PlayerIsGrounded; }, 2s));
  }
};

TEST_F(Player, WalksAtTheSpeedOfTheWayTheStickLeans) {
  // Full tilt gives 5 ahead or sideways but 4 backwards, while a quarter back gives 0.25 * 5 =
  // 1.25 and not 1. The diagonal (0.6, 0.8) has length 1 and is expected at speed 4.
  const std::pair<Vec2, Vec2> cases[] = {
      {{0, 1}, {0, 5}},   {{0, 0.5}, {0, 2.5}},     {{0, -1}, {0, -4}}, {{0, -0.25}, {0, -1.25}},
      {{-1, 0}, {-5, 0}}, {{0.6, 0.8}, {2.4, 3.2}}, {{0, 0}, {0, 0}},
  };
  for (const auto& [deflection, velocity] : cases)
    EXPECT_LT(glm::distance(velocityAt(deflection), velocity), 0.05) << deflection.x << ", " << deflection.y;
}

TEST_F(Player, WalksDiagonallyByKeyboard) {
  Desktop desktop(engine());
  desktop.keyDown("W");
  desktop.keyDown("D");
  const Vec3 from = position();
  run(1s);
  EXPECT_NEAR_POINT(position() - from, Vec3(3.5, 0, -3.5), 0.15);
}

TEST_F(Player, CrouchesLowAndSlowWithHisFeetOnTheFloor) {
  const float standing = eyeHeight();
  pilot().tap("PlayerHukarSigButton");
  EXPECT_NEAR(eyeHeight(), standing - 1.25, 0.02);
  EXPECT_NEAR(velocityAt({0, 1}).y, 1, 0.02);
  pilot().tap("PlayerHukarSigButton");
  run(0.3s);
  EXPECT_NEAR(eyeHeight(), standing, 0.02);
  EXPECT_EQ(timesPlayed("player/crouch"), 1);
  EXPECT_EQ(timesPlayed("player/stand"), 1);
}

TEST_F(Player, ADoubleTapThatIsHeldHopsOnce) {
  pilot().tap("JoystickRing");
  // This finger is not lifted again, so the last check shows that holding on does not make him hop
  // a second time.
  engine().input().fingerDown(5, get<ScreenPicture>("JoystickRing").rect().center());
  EXPECT_TRUE(runUntil([&] { return !controller().PlayerIsGrounded; }, 0.2s));
  EXPECT_TRUE(runUntil([&] { return controller().PlayerIsGrounded; }, 0.7s));
  EXPECT_FALSE(runUntil([&] { return !controller().PlayerIsGrounded; }, 1s));
}

TEST_F(Player, ASwipeTurnsTheSameAngleAtAnyFrameRateAndPitchStopsAtEighty) {
  for (const int rate : {20, 60, 140}) {
    restart();
    framesPerSecond = rate;
    SetUp();
    engine().input().fingerDown(0, {700, 200});
    runFrame();
    for (int frame = 1; frame <= rate; ++frame) {
      // Each position is worked out from the start and not added to the last, so the finger ends
      // (360, 900) away after one second at any rate: steps of 18 across at 20 frames, 6 at 60.
      engine().input().fingerMove(0, Vec2(700, 200) + Vec2(360, 900) * float(frame) / float(rate));
      runFrame();
    }
    EXPECT_NEAR_POINT(toAngles(object("Main Camera").rotation()), Vec3(-80, 153, 0), 0.1) << rate;
  }
}

TEST_F(Player, HisStepsTellFloorFromGravelAndStopWithHim) {
  pilot().stick({0, 1}, 2);
  EXPECT_NEAR(stepsOn("floor"), 5, 1);
  EXPECT_EQ(stepsOn("gravel"), 0);
  pilot().stick({0, 1}, 3);
  const int onGravel = stepsOn("gravel");
  EXPECT_GT(onGravel, 2);
  run(2s);
  EXPECT_EQ(stepsOn("gravel"), onGravel);
}

TEST_F(Player, AFallKillsOnlyOnceItsTimerIsArmedAndShortFallsAddUp) {
  // Unarmed, even 12 does not kill. Armed, 4 leaves him alive and a second 4 kills, so the
  // distances are summed and not judged one by one.
  dropFrom(12);
  controller().fallTimerStarted = true;
  dropFrom(4);
  EXPECT_EQ(timesPlayed("player/land_fatal"), 0);
  EXPECT_GT(timesPlayed("player/fall_wind"), 0);

  dropFrom(4);
  EXPECT_EQ(timesPlayed("player/land_fatal"), 1);
  EXPECT_EQ(controller().forwardSpeed, 0);
  EXPECT_TRUE(controller().vetla->playerFallDeath && controller().vetla1->playerGetCaught);
}

TEST_F(Player, TheBloodOfABlowIsGoneInSixSecondsAndThatOfATrapInTwentyFour) {
  get<playerInTheBeartrap>("GameController").playerHit();
  get<playerInTheBeartrap>("GameController").playerStuck();
  run(5.9s);
  EXPECT_TRUE(pilot().showing("BloodOfHit"));
  run(0.2s);
  EXPECT_FALSE(pilot().showing("BloodOfHit"));
  run(17.8s);
  EXPECT_TRUE(pilot().showing("BloodOfTrap"));
  run(0.2s);
  EXPECT_FALSE(pilot().showing("BloodOfTrap"));
}

TEST_F(Player, TheSingleStepPlayerSoundsOnceForEachStopAndStart) {
  build("objects: [{name: Feet, AudioSource: {}, FootstepScript: {footstepConcrete: [player/step_floor_1]}}]");
  run(1s);
  EXPECT_EQ(stepsOn("floor"), 0);
  // The component is silent until a stop is followed by a start, and two seconds of walking then
  // add no second step.
  call("Feet.stopwalk");
  call("Feet.walk");
  run(2s);
  EXPECT_EQ(stepsOn("floor"), 1);
}

}  // namespace
}  // namespace vetla
