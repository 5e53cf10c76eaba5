/*
 * Builds small canvases from scene text and checks where widgets land and how they answer fingers
 * and keys. The fixture looks up a widget's screen rectangle by path, drags or taps at points
 * taken from it, and adds clicks to one counter. That counter is shared by the buttons a test
 * registers, so an expected total speaks for all of them together.
 */
#include "platform/gui/gui.h"
#include "platform/gui/screen_picture.h"
#include "platform/gui/widgets.h"
#include "platform/input/desktop.h"
#include "platform/input/input.h"
#include "support/game_test.h"

namespace vetla {
namespace {

class Widgets : public GameTest {
 protected:
  Rect rectOf(std::string_view path) { return engine().gui().rectOf(object(path)).value(); }

  void countClicks(std::string_view path) {
    get<Button>(path).addListener(get<Button>(path), [this] { ++clicks; });
  }

  // Each event gets a frame of its own, so the last frame run is the one that reports the finger
  // as ended. With `from` equal to `to` this is a tap.
  void drag(Vec2 from, Vec2 to) {
    engine().input().fingerDown(0, from);
    runFrame();
    engine().input().fingerMove(0, to);
    runFrame();
    engine().input().fingerUp(0);
    runFrame();
  }

  int clicks = 0;
};

TEST_F(Widgets, KeepTheirCornerAndTheirShapeOnEveryScreen) {
  build(R"(
    objects:
      - name: Canvas
        Canvas: {}
        children:
          - {name: Corner, Widget: {anchor: [1, 1], offset: [-10, -20], size: [100, 50]}}
          - {name: Square, Widget: {size: [-20, -20]}, AspectFitter: {}})");
  // The scale in each row is the smaller of width / 960 and height / 720: 3360 x 1440 gives
  // min(3.5, 2) = 2. The 110 is 100 of width plus 10 of offset, and the 70 is 50 plus 20.
  const std::pair<Vec2, float> screens[] = {{{960, 720}, 1}, {{3360, 1440}, 2}, {{480, 960}, 0.5f}};
  for (const auto& [screen, scale] : screens) {
    engine().setWindowSize(screen);
    EXPECT_EQ(rectOf("Corner").corner(), screen - Vec2(110, 70) * scale);
    EXPECT_EQ(rectOf("Corner").size(), Vec2(100, 50) * scale);
    // A negative size is taken off the parent's, and the fitter keeps the shorter side: 480 x 960
    // at scale 0.5 gives 480 - 10 = 470.
    EXPECT_EQ(rectOf("Square").size(), Vec2(std::min(screen.x, screen.y) - 20 * scale));
  }
}

TEST_F(Widgets, AButtonNeedsAFingerToComeDownAndLiftOnIt) {
  build("objects: [{name: Go, Canvas: {}, Widget: {size: [100, 100]}, Image: {}, Button: {key: G}}]");
  countClicks("Go");
  const Vec2 on = rectOf("Go").center(), off{5, 5};
  drag(on, off);
  drag(off, on);
  get<Button>("Go").interactable = false;
  drag(on, on);
  get<Button>("Go").interactable = true;
  get<Image>("Go").setEnabled(false);
  drag(on, on);
  EXPECT_EQ(clicks, 0);

  get<Image>("Go").setEnabled(true);
  drag(on, on);
  EXPECT_TRUE(engine().input().touches().empty());
  Desktop desktop(engine());
  desktop.keyDown("G");
  desktop.keyUp("G");
  run(0.1s);
  EXPECT_EQ(clicks, 2);
}

TEST_F(Widgets, NothingUnderAModalCanvasIsTouchedEvenAsItCloses) {
  build(R"(
    objects:
      - {name: Under, at: [0.5, 0.5, 0], ScreenPicture: {size: [2, 1], key: Esc}}
      - {name: Below, Canvas: {}, Widget: {anchor: [0, 0], size: [100, 100]}, Button: {}}
      - name: Panel
        at: [0.5, 0.5, 1]
        Canvas: {modal: true}
        Widget: {}
        children:
          - {name: Close, Widget: {size: [100, 100]}, Button: {onClick: [Panel.hide]}}
          - {name: Own, ScreenPicture: {size: [0.1, 0.1], offset: [0.3, 0]}})");
  countClicks("Below");
  const auto touchesOn = [&](const char* name) { return get<ScreenPicture>(name).touchesOn(TouchPhase::ended); };
  EXPECT_TRUE(engine().gui().targetsOfKey("Esc").empty());
  // Close must come last, because its click hides the panel that the other two taps need. Under
  // may not see the finger lift even in that frame.
  for (const char* name : {"Below", "Own", "Close"}) {
    drag(rectOf(name).center(), rectOf(name).center());
    EXPECT_EQ(touchesOn("Under"), 0) << name;
    EXPECT_EQ(touchesOn("Own"), name == std::string("Own")) << name;
  }
  EXPECT_EQ(clicks, 0);
  EXPECT_FALSE(object("Panel").active());
}

TEST_F(Widgets, AListScrollsNoFurtherThanItsEndsAndHidesWhatIsOutside) {
  build(R"(
    objects:
      - name: List
        Canvas: {}
        Widget: {size: [200, 150]}
        ScrollList: {content: Rows}
        children:
          - name: Rows
            Stack: {}
            children:
              - {name: A, Widget: {size: [0, 100]}, Button: {}}
              - {name: B, Widget: {size: [0, 100]}, Button: {}}
              - {name: C, Widget: {size: [0, 100]}, Button: {}})");
  countClicks("A");
  countClicks("C");
  // C lies 200 to 300 down the rows, outside the 150 that show, so this tap must not count.
  pilot().tap("C");
  drag(rectOf("A").center(), rectOf("A").center() + Vec2(0, 30));
  EXPECT_EQ(get<ScrollList>("List").scrolled, 30);
  EXPECT_EQ(clicks, 0);

  drag(rectOf("List").center(), rectOf("List").center() + Vec2(0, 300));
  // Three rows of 100 in a view of 150 leave 150 to scroll, so 30 + 300 stops at 150, where the
  // lower edges of C and the list meet.
  EXPECT_EQ(rectOf("C").y, rectOf("List").y);
  pilot().tap("C");
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace vetla
