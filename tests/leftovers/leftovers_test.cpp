/*
 * Assorted small components are built into scenes and run for a while, and their effects are read
 * from the log, screen texts, positions and the clock. Several share one scene where they don't
 * disturb each other. Finger strokes, taps and a probe that moves the runner on every physics step
 * stand for the player.
 */
#include "platform/animation/animation.h"
#include "platform/gui/screen_picture.h"
#include "platform/input/input.h"
#include "platform/physics/character_controller.h"
#include "support/game_test.h"
#include "support/probe.h"

namespace vetla {
namespace {

using Leftovers = GameTest;

TEST_F(Leftovers, TheInertOnesCanBeNamedAndDoNoHarm) {
  build(R"(
objects:
  - {name: Empty, NPCMovement: {}, PressBackButton: {}, PressNoThanks: {}, SetRotationHead: {}, FlashlightButton: {},
     HealthBarStretch: {}, chatSendMsg: {}, checkplayerPos: {}, AdManager: {}, turnOffFog: {}, CalculatePathTest: {},
     DownloadScript: {}, LastPlayerSighting: {mainLight: Orb, sirens: []}, HashIDs: {}, OrbGizmo: {},
     children: [{name: Orb}]}
  - {name: Box, OpenMetalBox: {}}
  - {name: Debug, AnimationDebug: {}}
)");
  run(6s);
  EXPECT_TRUE(logged("Orb count: 1"));
  // AnimationDebug has to take itself off its object, leaving no component behind.
  EXPECT_TRUE(object("Debug").components().empty());
}

TEST_F(Leftovers, TheAidsReportWhatTheyMeet) {
  build(R"(
objects:
  - {name: Rate, ScreenPicture: {}, FPS: {}, SlowMotion: {}, SwipeScript: {animationHolder: .}}
  - {name: Eye, at: [0, 0, -2], seeDoors: {myTransform: ., seeRange: 20}}
  - {name: Vase, tag: vas, BoxCollider: {}}
  - {name: Spray, at: [0, -1.2, 0], ParticleEmitter: {collides: true, spread: [0, 0, 0]}, particleCollider: {}}
  - {name: Zone, at: [9, 0, 0], BoxCollider: {isTrigger: true}, deplacement: {p1: Far}}
  - {name: Player, at: [9, 0, 0], CharacterController: {}}
  - {name: Far, at: [30, 0, 0]}
)");
  engine().input().fingerDown(0, {500, 300});
  // The stroke goes 100 to the left and only 20 across, so it must be read as "Left" and not as a
  // vertical one.
  engine().input().fingerMove(0, {400, 320});
  engine().input().fingerUp(0);
  run(4s);
  // SlowMotion is at work in the same scene, yet the rate must still read 60: it may not be worked
  // out from slowed time alone.
  EXPECT_EQ(get<ScreenPicture>("Rate").text, "60.00");
  // Four seconds of running move the game clock by 1.6, an average scale of 0.4.
  EXPECT_NEAR(engine().clock().time, 1.6, 0.02);
  for (const char* line : {"Left", "something in front", "Hit Vetla", "mmmmmmm"}) EXPECT_TRUE(logged(line)) << line;
  EXPECT_EQ(object("Player").position().x, 30);
}

TEST_F(Leftovers, AClipIsPlayedAtTheSpeedThatIsSetForIt) {
  build(R"(
objects:
  - name: Cart
    Animation: {play: Roll, clips: {Roll: {at: {0: [0, 0, 0], 8: [8, 0, 0]}, ease: linear}}}
    AnimationSpeed: {animationTarget: ., speed: 3}
)");
  run(2s);
  // The linear clip moves 1 unit a second, so at speed 3 two seconds give 6. The clip ends at 8,
  // so it is still under way and its end can't hide a wrong speed.
  EXPECT_NEAR(object("Cart").position().x, 6, 0.1);
}

TEST_F(Leftovers, TheTrailerCutsAfterFiveSlowSeconds) {
  build("objects: [{name: A, StartTrailer: {Cam1: A, Cam2: B}}, {name: B, active: false}]");
  // Five game seconds that take between 38 and 39 seconds to run mean a time scale near 0.13. The
  // two looks on either side of the cut catch one that comes too early or too late.
  run(38s);
  EXPECT_FALSE(object("B").active());
  run(1s);
  EXPECT_TRUE(object("B").active() && !object("A").active());
  EXPECT_EQ(engine().clock().timeScale, 1);
}

TEST_F(Leftovers, TheControlMenuLoadsTheChosenSceneOnceItsIntroIsOver) {
  build(R"(
objects:
  - name: Chooser
    at: [0.1, 0.1, 0]
    ScreenPicture: {size: [0.1, 0.1]}
    ControlMenu:
      background: overlays/blood_hit
      controllers: [{label: Tilt, controlScene: Scene}, {label: Tap, controlScene: EndScene}]
      launchIntro: Intro
  - {name: Intro, DestroyText: {}}
)");
  run(4s);
  pilot().tap("Chooser");
  pilot().tapAt({740, 360});
  // The choice isn't loaded at once: the scene is unchanged 2.8 seconds after the tap and replaced
  // by 3.2.
  run(2.8s);
  EXPECT_EQ(scene().name(), "Test");
  run(0.4s);
  EXPECT_EQ(scene().name(), "EndScene");
}

TEST_F(Leftovers, TheAnimationControllerFollowsARunAndAJump) {
  build(R"(
objects:
  - {name: Floor, at: [0, -1.9, 0], BoxCollider: {size: [90, 1, 90]}}
  - name: Runner
    CharacterController: {}
    Probe: {}
    AnimationController: {animationTarget: Figure}
    children:
      - name: Figure
        Animation:
          clips: {idle: &clip {at: {0: [0, 0, 0], 0.5: [0, 0, 0]}}, run: *clip, runback: *clip, runleft: *clip,
                  runright: *clip, jump: *clip, jump-land: *clip, run-land: *clip}
)");
  // Each row is a velocity held for half a second and the clip that must be playing at its end.
  // The -9 presses the runner to the floor, and the 3 lifts him. The rows depend on their order:
  // after rising 1.5 he falls at 9 and lands in about 0.17 seconds, so the half-second landing
  // clip is still playing when it is checked, and the same velocity again leads to idle.
  const std::pair<Vec3, const char*> moves[] = {
      {{0, -9, 0}, "idle"},     {{0, -9, 3}, "run"},       {{-2, -9, 1}, "runleft"}, {{0, -9, -3}, "runback"},
      {{0, 3, 0}, "jump"},      {{0, -9, 0}, "jump-land"}, {{0, -9, 0}, "idle"},     {{0, 3, 3}, "jump"},
      {{0, -9, 3}, "run-land"}, {{0, -9, 3}, "run"},
  };
  for (const auto& [velocity, clip] : moves) {
    // The controller takes a distance for one physics step, so the velocity is scaled by the step
    // time; it is captured by value as the probe keeps the function beyond this round.
    get<Probe>("Runner").everyStep = [this, step = velocity * Clock::stepTime] {
      get<CharacterController>("Runner").move(step);
    };
    run(0.5s);
    EXPECT_TRUE(get<Animation>("Figure").isPlaying(clip)) << clip;
  }
  // The last row runs at 3 units a second, where the run clip must be slowed to 0.625 of its own
  // speed.
  EXPECT_NEAR(get<Animation>("Figure").speed("run"), 0.625, 0.01);
}

}  // namespace
}  // namespace vetla
