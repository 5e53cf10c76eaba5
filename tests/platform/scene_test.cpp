/*
 * Drives one small scene through the engine and checks the order of callbacks, physics steps,
 * look-ups, copies, removal and coroutines. The Objects fixture builds that scene for each of its
 * tests, and Routines reuses it. Probes write to a journal kept by the engine, and a test hangs
 * its own code on their everyFrame and everyStep hooks, then advances time with runFrame or run
 * and looks at what was counted or written.
 */
#include <gmock/gmock.h>

#include "support/game_test.h"
#include "support/probe.h"

namespace vetla {
namespace {

using testing::ElementsAre;

struct Objects : GameTest {
  void SetUp() override {
    build(R"(
objects:
  - {name: A, Probe: {other: B, original: Lamp}}
  - {name: B, tag: thing, Probe: {}}
  - {name: Hidden, active: false, Probe: {}}
templates:
  - name: Lamp
    tag: thing
    Probe: {other: Shade}
    children: [{name: Shade, Probe: {other: B}}]
)");
  }

  Journal& journal() { return engine().lasting<Journal>(); }
};

TEST(Space, AnglesAreAppliedZThenXThenYAndPositiveXPitchesDown) {
  EXPECT_NEAR_POINT(fromAngles({0, 90, 0}) * worldForward, worldRight, 1e-5);
  EXPECT_NEAR_POINT(fromAngles({90, 0, 0}) * worldForward, worldDown, 1e-5);
  // Traced one turn at a time: Z takes right to up, X takes up to forward, and Y takes forward
  // back to right. Another order would end elsewhere.
  EXPECT_NEAR_POINT(fromAngles({90, 90, 90}) * worldRight, worldRight, 1e-5);
  EXPECT_NEAR_POINT(toAngles(fromAngles({-35, 140, 20})), Vec3(-35, 140, 20), 1e-3);
}

TEST_F(Objects, AllWakeThenAllStartBeforeTheFirstFrame) {
  runFrame();
  EXPECT_THAT(journal(), ElementsAre("A awake", "B awake", "A start", "B start", "A update", "B update"));

  journal().clear();
  object("A").setActive(false);
  get<Probe>("B").setEnabled(false);
  object("Hidden").setActive(true);
  runFrame();
  EXPECT_THAT(journal(), ElementsAre("Hidden awake", "Hidden start", "Hidden update"));
}

TEST_F(Objects, PhysicsStepsFollowGameTimeAndAStallIsNotCaughtUp) {
  int steps = 0;
  get<Probe>("A").everyStep = [&] { steps += engine().clock().deltaTime == Clock::stepTime; };
  run(1.01s);
  // 1.01 s leaves half a step of 0.02 s to spare, so rounding can't tip the count. The 30 s frame
  // below adds 5 steps, not some 1500.
  EXPECT_EQ(steps, 50);

  engine().runFrame(30);
  EXPECT_EQ(steps, 55);

  engine().clock().timeScale = 0;
  journal().clear();
  run(1s);
  EXPECT_EQ(steps, 55);
  EXPECT_EQ(engine().clock().deltaTime, 0);
  EXPECT_FALSE(journal().empty());
}

TEST_F(Objects, LookUpsSeeRenamesAtOnceButNoTemplatesAndNothingSwitchedOff) {
  EXPECT_FALSE(scene().find("Hidden"));
  EXPECT_FALSE(scene().find("Lamp"));
  EXPECT_EQ(scene().findAllWithTag("thing").size(), 1);
  object("B").setName("C");
  EXPECT_FALSE(scene().find("B"));
  EXPECT_EQ(scene().find("C"), scene().findWithTag("thing"));
}

TEST_F(Objects, ACopysReferencesIntoItsTemplatePointIntoTheCopy) {
  Object& copy = scene().place(get<Probe>("A").original, {1, 2, 3}, noRotation);
  EXPECT_EQ(copy.name(), "Lamp(Clone)");
  // Lamp's reference to Shade lies inside the template and moves to the copy's own child. Shade's
  // reference to B leads outside it and stays on the scene's B.
  EXPECT_EQ(copy.get<Probe>().other.get(), &copy.child(0));
  EXPECT_EQ(copy.child(0).get<Probe>().other.get(), &object("B"));
  EXPECT_EQ(scene().find("Shade")->position(), Vec3(1, 2, 3));
}

TEST_F(Objects, UsingARemovedObjectEndsTheCallbackAndIsLoggedOnce) {
  faultsExpected = true;
  Probe& probe = get<Probe>("A");
  // The first frame removes B and still counts to 1. In the second, using `other` ends the
  // callback before the increment, so the count stays at 1 however many frames follow.
  probe.everyFrame = [&] {
    probe.other->destroy();
    ++probe.count;
  };
  runFrame();
  EXPECT_FALSE(probe.other);
  run(1s);
  EXPECT_EQ(probe.count, 1);
  EXPECT_THAT(scene().faults(), ElementsAre(R"(Probe on "A" stopped at Probe.other: "B" has been removed)"));
}

TEST_F(Objects, OnlyPersistentOnesOutliveTheirScene) {
  object("A").keepAcrossScenes();
  build("objects: [{name: Next}]");
  EXPECT_TRUE(scene().find("A"));
  EXPECT_FALSE(scene().find("B"));
  EXPECT_FALSE(get<Probe>("A").other);
}

TEST_F(Objects, AMoveMadeInAStepIsDrawnEvenlyOverTheFrames) {
  Object& mover = object("A");
  get<Probe>("A").everyStep = [&] { mover.moveInStep(mover.position() + worldRight * Clock::stepTime, noRotation); };
  run(0.1s);
  for (int frame = 0; frame < 12; ++frame) {
    const float before = mover.drawnMatrix()[3].x;
    runFrame();
    // The mover goes 1 unit a second in steps of 0.02, but frames come 60 a second, so some frames
    // have no step. Drawn at its raw position it would advance by 0 or 0.02, never by the even
    // 1/60 expected here.
    EXPECT_NEAR(mover.drawnMatrix()[3].x - before, 1.0 / 60, 1e-4);
  }
}

struct Routines : Objects {};

TEST_F(Routines, EndWithTheirHostsObjectButNotWithTheComponent) {
  Probe &host = get<Probe>("A"), &owner = get<Probe>("B");
  host.startRoutine(owner.tick());
  host.setEnabled(false);
  object("B").setActive(false);
  run(2s);
  EXPECT_EQ(owner.count, 2);

  object("A").setActive(false);
  // Switching the host's object on again doesn't revive the routine, so the count stays at 2.
  object("A").setActive(true);
  run(2s);
  EXPECT_EQ(owner.count, 2);
}

TEST_F(Routines, EndWhenTheComponentTheyBelongToIsRemoved) {
  const RoutineHandle routine = get<Probe>("A").startRoutine(get<Probe>("B").tick());
  object("B").destroy();
  run(0.1s);
  EXPECT_FALSE(routine.running());
}

// Counts 1 before its first wait and 2 in the step that switches its own object off, because
// running code is not cut short. The third increment is never reached, as the routine ends while
// it waits.
Routine switchOffMidStep(Probe* probe) {
  ++probe->count;
  co_await nextPhysicsStep();
  probe->object().setActive(false);
  ++probe->count;
  co_await nextFrame();
  ++probe->count;
}

Routine nested(Probe* probe) { co_await switchOffMidStep(probe); }

TEST_F(Routines, RunToTheirFirstWaitAtOnceAndFinishTheStepThatSwitchesThemOff) {
  Probe& probe = get<Probe>("A");
  probe.startRoutine(nested(&probe));
  EXPECT_EQ(probe.count, 1);
  run(1s);
  EXPECT_EQ(probe.count, 2);
}

TEST_F(Routines, StandStillInAPauseAndRepeatedCallsDoNotDrift) {
  Probe& probe = get<Probe>("A");
  probe.callEvery(0.11f, 0.11f, [&] { ++probe.count; });
  // The 100th call is due at 11.00 s and the 101st at 11.11 s, so 11.05 s lies between them. 0.11
  // s is 6.6 frames; timing each call from the frame of the last would round that up to 7 and give
  // only 94.
  run(11.05s);
  EXPECT_EQ(probe.count, 100);
  engine().clock().timeScale = 0;
  run(2s);
  EXPECT_EQ(probe.count, 100);
}

}  // namespace
}  // namespace vetla
