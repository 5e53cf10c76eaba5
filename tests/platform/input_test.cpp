/*
 * Feeds raw finger, key and mouse events in between frames and checks the touches and axes that
 * the next frames report. Events wait until a frame runs, so what a test sends before `runFrame`
 * or `phasesOver` decides what those frames see. The scene holds one object for each way that
 * input can be claimed: a stick, a button with a key, and a panel that frees the pointer.
 */
#include "platform/input/input.h"

#include <gmock/gmock.h>

#include "platform/gui/screen_picture.h"
#include "platform/input/desktop.h"
#include "support/game_test.h"

namespace vetla {
namespace {

using enum TouchPhase;

struct Touches : GameTest {
  void SetUp() override {
    build(R"(
objects:
  - {name: Swipe, TouchSwipe: {}}
  - {name: Panel, active: false, FreesPointer: {}}
  - {name: Stick, at: [0.2, 0.2, 0], ScreenPicture: {size: [0.2, 0.2]}, TouchStick: {ring: .}}
  - name: Corner
    at: [1, 0, 0]
    children: [{name: Button, at: [-0.1, 0.5, 0], ScreenPicture: {size: [0.1, 0.1], key: E}}]
)");
  }

  Input& input() { return engine().input(); }
  // Gathers the phases of all touches frame by frame. A frame without touches adds nothing, so the
  // list can be shorter than `frames`.
  std::vector<TouchPhase> phasesOver(int frames) {
    std::vector<TouchPhase> phases;
    for (int frame = 0; frame < frames; ++frame) {
      runFrame();
      for (const Touch& touch : input().touches()) phases.push_back(touch.phase);
    }
    return phases;
  }
};

TEST_F(Touches, TapsShorterThanAFrameAreEachSeenToBeginAndEnd) {
  for (int tap = 0; tap < 2; ++tap) {
    input().fingerDown(0, {900, 500});
    input().fingerUp(0);
  }
  // Both taps are over before the first frame, yet each phase gets a frame: the third frame is
  // already the second tap's beginning, with its end still to come.
  EXPECT_THAT(phasesOver(3), testing::ElementsAre(began, ended, began));
  EXPECT_EQ(input().touches().front().tapCount, 2);
}

TEST_F(Touches, AStillFingerIsStationaryEveryFrame) {
  input().fingerDown(0, {900, 500});
  input().fingerMove(0, {910, 500});
  EXPECT_THAT(phasesOver(4), testing::ElementsAre(began, moved, stationary, stationary));
}

TEST_F(Touches, TheThumbOnTheStickNeverTurnsTheViewNorDoesASecondFingerAsItLands) {
  const Vec2 ring = get<ScreenPicture>("Stick").rect().center();
  input().fingerDown(0, ring);
  runFrame();
  input().fingerMove(0, ring + Vec2(0, 300));
  input().fingerDown(1, {900, 500});
  runFrame();
  EXPECT_EQ(input().axis("Vertical"), 1);
  EXPECT_EQ(input().axis("Mouse X"), 0);
  EXPECT_EQ(input().axis("Mouse Y"), 0);

  // The thumb slides down 100 while the other finger moves 50 to the right. Only the second
  // movement may reach the view, so Mouse Y stays 0.
  input().fingerMove(0, ring + Vec2(0, 200));
  input().fingerMove(1, {950, 500});
  runFrame();
  EXPECT_GT(input().axis("Mouse X"), 0);
  EXPECT_EQ(input().axis("Mouse Y"), 0);
}

TEST_F(Touches, AKeyIsAFingerOnItsButtonOnlyWhileThatShows) {
  Desktop desktop(engine());
  desktop.keyDown("E");
  runFrame();
  ASSERT_EQ(input().touches().size(), 1);
  // The corner's x of 1 and the button's -0.1 make 0.9 of 1280, which is 1152; 0.5 of 720 is 360.
  EXPECT_EQ(input().touches().front().position, Vec2(1152, 360));
  desktop.keyUp("E");
  EXPECT_THAT(phasesOver(2), testing::ElementsAre(ended));

  object("Corner").setActive(false);
  desktop.keyDown("E");
  EXPECT_THAT(phasesOver(2), testing::IsEmpty());
}

TEST_F(Touches, TheMouseLooksAroundExceptOnAPanelWhereItIsAFinger) {
  Desktop desktop(engine());
  desktop.mouseMove({100, 600}, {30, 0});
  runFrame();
  EXPECT_GT(input().axis("Mouse X"), 0);

  object("Panel").setActive(true);
  desktop.mouseMove({130, 600}, {30, 0});
  desktop.mouseDown();
  runFrame();
  EXPECT_EQ(input().axis("Mouse X"), 0);
  ASSERT_EQ(input().touches().size(), 1);
  EXPECT_EQ(input().touches().front().position, Vec2(130, 600));
}

}  // namespace
}  // namespace vetla
