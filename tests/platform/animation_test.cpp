/*
 * Short clips are played on a turned object and its pose is compared after set times, to check
 * restarting, fading, rewinding and events. The last test moves a walking figure and measures how
 * far its foot slides over the ground.
 */
#include "platform/animation/animation.h"

#include "support/game_test.h"
#include "support/probe.h"

namespace vetla {
namespace {

struct Clips : GameTest {
  // Keys are relative to where the object was placed. The Drawer is turned 90 degrees about y, so
  // a move along z in a clip is seen along world x, starting from 10.
  void SetUp() override {
    build(R"(
objects:
  - name: Drawer
    at: [10, 0, 0]
    turn: [0, 90, 0]
    Probe: {}
    Animation:
      clips:
        Out: {ease: linear, at: {0: [0, 0, 0], 1: [0, 0, 2]}}
        Stay: {wrap: hold, at: {0: [0, 0, 0], 1: [0, 4, 0]}}
        Rattle: {wrap: loop, turn: {0: [0, 0, 0], 0.5: [0, 0, 0]}, events: {0: add, 0.25: add}}
)");
  }

  Animation& clips() { return get<Animation>("Drawer"); }
  Vec3 position() { return object("Drawer").position(); }
};

TEST_F(Clips, OneThatIsPlayingIsNotRestartedAndLeavesItsLastPose) {
  clips().play("Out");
  run(0.5s);
  clips().play("Out");
  run(0.25s);
  // After 0.75 of the one second the clip stands at 1.5 of 2, so x is 11.5. A restart by the
  // second play would give 10.5.
  EXPECT_NEAR_POINT(position(), Vec3(11.5, 0, 0), 0.01);
  run(0.3s);
  EXPECT_FALSE(clips().isPlaying("Out"));
  EXPECT_NEAR_POINT(position(), Vec3(12, 0, 0), 1e-4);
}

TEST_F(Clips, PlayingAnotherStopsItAndACrossFadeDoesSoGradually) {
  clips().play("Out");
  clips().play("Stay");
  EXPECT_FALSE(clips().isPlaying("Out"));
  run(2s);
  clips().crossFade("Out", 0.4f);
  run(0.2s);
  // Half of the 0.4 second fade has passed, so the held height of 4 counts for half, and Out adds
  // no height.
  EXPECT_NEAR(position().y, 2, 0.01);
  run(0.25s);
  EXPECT_FALSE(clips().isPlaying("Stay"));
}

TEST_F(Clips, ALargeNegativeSpeedRewindsAndBelongsToThatClipAlone) {
  clips().play("Stay");
  run(2s);
  // At -50, the 0.05 seconds go back 2.5 seconds, more than the whole clip, so the pose must stop
  // at the first key.
  clips().setSpeed("Stay", -50);
  run(0.05s);
  EXPECT_NEAR_POINT(position(), Vec3(10, 0, 0), 1e-4);
  EXPECT_EQ(clips().speed("Out"), 1);
}

TEST_F(Clips, EventsCallTheirMethodOnceEachTimeRound) {
  clips().play("Rattle");
  run(1.9s);
  // The loop lasts 0.5 seconds with events at 0 and 0.25. Up to 1.9 they fall at 0, 0.25 and so on
  // to 1.75, which is eight; the next would come at 2.
  EXPECT_EQ(get<Probe>("Drawer").count, 8);
}

TEST_F(Clips, AWalkingFiguresPlantedFootKeepsToTheGroundAtAnyPace) {
  build(R"(
objects:
  - name: Walker
    model: figures/vetla
    Probe: {}
    Animation:
      play: Walk
      clips: {Walk: {wrap: loop, gaits: [{clip: Walk, travel: 1.33}, {clip: WalkLong, travel: 2.15}]}}
)");
  Object &walker = object("Walker"), &foot = object("FootL");
  for (const auto& [speed, clipSpeed] : {std::pair{1.2f, 0.9f}, {5.0f, 2.7f}, {7.0f, 3.3f}}) {
    get<Animation>("Walker").setSpeed("Walk", clipSpeed);
    get<Probe>("Walker").everyStep = [&, step = speed * Clock::stepTime] {
      walker.moveInStep(walker.position() + worldForward * step, noRotation);
    };
    run(1s);
    int plantedFrames = 0;
    for (int frame = 0; frame < 160; ++frame) {
      const float before = foot.drawnMatrix()[3].z;
      runFrame();
      // The foot counts as planted in a frame when its speed over the ground, the shift times 60
      // frames, is below 15% of the walking speed: 0.75 at a pace of 5. More than a quarter of the
      // 160 frames must pass.
      plantedFrames += std::abs(foot.drawnMatrix()[3].z - before) * 60 < 0.15f * speed;
    }
    EXPECT_GT(plantedFrames, 40) << speed;
  }
}

}  // namespace
}  // namespace vetla
