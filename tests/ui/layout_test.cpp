/*
 * Checks at eight window sizes that what a panel shows stays on the screen, on its sheet, and
 * clear of its other pieces. `gather` walks the object tree and turns what is showing into pieces;
 * `expectFitsNow` then tests the pieces one by one and in pairs, and `expectFits` repeats this for
 * each shape. Inactive objects are passed over, so a test must bring its panel up before it hands
 * over the names.
 */
#include <fmt/core.h>

#include <algorithm>
#include <set>

#include "items/hand_slot.h"
#include "platform/gui/gui.h"
#include "platform/gui/screen_picture.h"
#include "platform/gui/widgets.h"
#include "platform/render/graphics.h"
#include "support/launch_test.h"

namespace vetla {
namespace {

/// From a tall phone held upright to a wide monitor: 9:21 to 21:9.
constexpr Vec2 shapes[] = {{1080, 2520}, {1080, 2340}, {720, 1280},  {768, 1024},
                           {1024, 768},  {1280, 720},  {2340, 1080}, {2520, 1080}};

/// What a panel shows, as far as fitting goes.
struct Piece {
  // The kind decides which checks apply: a picture may lie over or under other pieces and under
  // the banner, words must also fit their room, and a badge may touch a control of its own object
  // tree but nothing else except pictures.
  enum class Kind { picture, control, words, badge };
  const Object* owner;
  Kind kind;
  Rect rect;
  Rect room;            ///< For words, the rectangle that they are wrapped to.
  bool unseen = false;  ///< A control with no look of its own, which takes the touches on what lies under it.
};

struct Panel {
  std::vector<std::string> parts;  ///< The objects whose pieces are checked together.
  std::string sheet;               ///< What they must all lie on, if anything.
  // Compared with the owner's bare name, not with its path.
  std::set<std::string> outside;   ///< Pieces that lie off the sheet on purpose.
};

// On each axis the gap is the distance between the centres less half of both sizes, and two
// rectangles cross when it is negative on both. Two that are 100 wide with centres 99.5 apart have
// a gap of -0.5 and merely touch; at 98 apart the gap is -2, and they overlap if they also do so
// vertically.
bool overlaps(Rect a, Rect b) {
  constexpr float rounding = 1;  // In pixels.
  const Vec2 gap = glm::abs(a.center() - b.center()) - (a.size() + b.size()) / 2.0f;
  return std::max(gap.x, gap.y) < -rounding;
}

// Lets the inner rectangle stick out by up to one pixel on each side, which forgives rounding.
bool holds(Rect outer, Rect inner) {
  constexpr float rounding = 1;
  return inner.x >= outer.x - rounding && inner.y >= outer.y - rounding &&
         inner.x + inner.width <= outer.x + outer.width + rounding &&
         inner.y + inner.height <= outer.y + outer.height + rounding;
}

// Where the two do not meet, the upper corner is raised to the lower one, so the size comes out as
// zero and never negative. `gather` takes a size of zero as hidden.
Rect overlap(Rect a, Rect b) {
  const Vec2 low = glm::max(a.corner(), b.corner());
  const Vec2 high = glm::max(glm::min(a.corner() + a.size(), b.corner() + b.size()), low);
  return {low.x, low.y, high.x - low.x, high.y - low.y};
}

// `mayOverlap` needs this to hold for two pieces of the same object as well, such as a button and
// its own words.
bool related(const Piece& a, const Piece& b) { return a.owner->isInside(*b.owner) || b.owner->isInside(*a.owner); }

/// Whether two pieces may lie over each other: a picture under anything, anything within what holds it, and a key's
/// badge on the lower edge of its own button, but never over a word.
bool mayOverlap(const Piece& a, const Piece& b) {
  using enum Piece::Kind;
  if (a.kind == picture || b.kind == picture) return true;
  if (a.kind == badge || b.kind == badge) {
    const Piece& other = a.kind == badge ? b : a;
    return other.kind == control && related(a, b);
  }
  // Two unseen controls are not excused here: unless they are related, they would compete for the
  // same touch.
  if ((a.unseen && b.kind == words) || (b.unseen && a.kind == words)) return true;
  return related(a, b);
}

class Layout : public LaunchTest {
 protected:
  /// Checks the panel on every shape of screen, as it stands.
  void expectFits(const Panel& panel) {
    for (const Vec2 shape : shapes) {
      engine().setWindowSize(shape);
      // The rectangles are measured after a frame has run at the new size, so that they do not
      // belong to the shape before.
      runFrame();
      SCOPED_TRACE(fmt::format("{} on {}x{}", panel.parts.front(), shape.x, shape.y));
      expectFitsNow(panel);
    }
    // The tests go on tapping after a check, so they get back one known size whichever shape came
    // last.
    engine().setWindowSize({1280, 720});
    runFrame();
  }

  /// Shows one of the house's buttons in each place that one can show, as if everything could be done at once. Those
  /// that share a place never show together.
  void showEveryPlaceOfButton() {
    Object& controls = object("Controls");
    std::vector<Rect> places;
    for (ScreenPicture* button : controls.findAllBelow<ScreenPicture>()) {
      const Rect place = button->rect();
      // Centres less than a pixel apart count as the same place. The first button found there is
      // shown, and later ones stay as they are.
      const auto taken = [&](Rect other) { return glm::distance(other.center(), place.center()) < 1; };
      if (button->key.empty() || std::ranges::any_of(places, taken)) continue;
      places.push_back(place);
      // A button shows only if what holds it is active too, so the whole chain up to, but not
      // including, Controls is switched on.
      for (Object* up = &button->object(); up != &controls; up = up->parent()) up->setActive(true);
      button->setEnabled(true);
    }
    // Guards against a search that finds too few buttons, with which the overlap check would pass
    // without testing much.
    EXPECT_GE(places.size(), 9u);
  }

  /// The strip that every panel but a full-screen advert keeps clear, while it shows.
  std::optional<Rect> banner() {
    const Ref<Object> strip = scene().find("AdvertBanner");
    return strip ? engine().gui().rectOf(*strip) : std::nullopt;
  }

 private:
  void expectFitsNow(const Panel& panel) {
    std::vector<Piece> pieces;
    for (const std::string& part : panel.parts) gather(object(part), pieces);
    // With no pieces the loop below would pass without having checked anything, so a panel that is
    // not showing fails here.
    ASSERT_FALSE(pieces.empty());
    const Rect screen{0, 0, engine().screenSize().x, engine().screenSize().y};
    const std::optional<Rect> sheet =
        panel.sheet.empty() ? std::nullopt : std::optional(placementOf(object(panel.sheet)).rect);
    const std::optional<Rect> strip = banner();
    // A panel whose first part has a smaller z than the strip must keep clear of it; one with an
    // equal or larger z need not. Testing `strip` first also keeps the lookup after it from being
    // made when there is no banner.
    const bool underTheBanner =
        strip && object(panel.parts.front()).position().z < scene().find("AdvertBanner")->position().z;

    for (auto piece = pieces.begin(); piece != pieces.end(); ++piece) {
      const std::string name = piece->owner->path();
      // A picture that covers the whole screen may reach beyond its edges, as a background does
      // when the shape changes. Other pieces must lie within.
      const bool wallpaper = piece->kind == Piece::Kind::picture && holds(piece->rect, screen);
      EXPECT_TRUE(wallpaper || holds(screen, piece->rect)) << name << " runs off the screen";
      // An object that holds the sheet is let off, since it may well be larger than the sheet.
      if (sheet && !panel.outside.contains(piece->owner->name()) && !object(panel.sheet).isInside(*piece->owner)) {
        EXPECT_TRUE(holds(*sheet, piece->rect)) << name << " runs off " << panel.sheet;
      }
      if (piece->kind == Piece::Kind::words) {
        EXPECT_TRUE(holds(piece->room, piece->rect)) << "the words of " << name << " run out of their room";
      }
      if (underTheBanner && piece->kind != Piece::Kind::picture) {
        EXPECT_FALSE(overlaps(*strip, piece->rect)) << name << " lies under the banner";
      }
      // Starting after the current piece tests each pair once, which is enough because both
      // functions give the same answer with their arguments swapped.
      for (auto other = std::next(piece); other != pieces.end(); ++other)
        if (!mayOverlap(*piece, *other) && overlaps(piece->rect, other->rect))
          ADD_FAILURE() << name << " and " << other->owner->path() << " lie over each other";
    }
  }

  /// What a scrolling list hides is left out, and what it cuts off is cut off here too.
  void gather(const Object& object, std::vector<Piece>& pieces) {
    using Kind = Piece::Kind;
    using enum Piece::Kind;
    // Returning before the children are visited leaves out the whole branch, even children whose
    // own switch is on.
    if (!object.active()) return;
    const Gui& gui = engine().gui();
    const std::optional<Rect> clip = canvasOf(object) ? placementOf(object).clip : std::nullopt;
    const auto cut = [&](Rect rect) { return clip ? overlap(rect, *clip) : rect; };
    const auto add = [&](Kind kind, Rect rect, bool unseen = false) {
      // A piece that the clip hides entirely has no width or height left and is dropped. The room
      // is the same rectangle, as it matters for words alone.
      if (cut(rect).width > 0 && cut(rect).height > 0) pieces.push_back({&object, kind, cut(rect), cut(rect), unseen});
    };
    const auto addWords = [&](const std::string& text, Rect room, const TextStyle& style) {
      if (text.empty()) return;
      // The text is wrapped to the room's width, then placed by its alignment: words 200 wide,
      // centred in a room 300 wide at x = 10, start at 10 + (300 - 200) * 0.5 = 60. Vertically
      // they are always centred, so too many lines spill out above and below alike.
      const Vec2 size = engine().graphics().painter().measureText(text, room.width, style);
      const float share = style.align == Align::left ? 0 : style.align == Align::center ? 0.5f : 1;
      const Rect drawn{room.x + (room.width - size.x) * share, room.center().y - size.y / 2, size.x, size.y};
      // The room is cut along with the words, so that a half-hidden row of a list is compared like
      // with like.
      if (cut(drawn).height > 0) pieces.push_back({&object, words, cut(drawn), cut(room)});
    };
    const auto addBadge = [&](const std::string& key, Rect button) {
      if (const std::optional<Rect> cap = gui.keyCapOf(key, button)) add(badge, *cap);
    };

    if (const auto* picture = object.find<ScreenPicture>(); picture && picture->live()) {
      // A ScreenPicture counts as a control, and may not cross unrelated controls or words, unless
      // it has no size of its own or is named among the backdrops.
      const bool backdrop = picture->size == Vec2(0) || backdrops.contains(object.name());
      // Words alone draw nothing around them.
      if (picture->picture || picture->text.empty()) add(backdrop ? Kind::picture : control, picture->rect());
      addWords(picture->text, picture->rect(), picture->textStyle());
      addBadge(picture->keyLabel.empty() ? picture->key : picture->keyLabel, picture->rect());
    } else if (canvasOf(object)) {
      const Placement where = placementOf(object);
      const auto* button = object.find<Button>();
      const auto* image = object.find<Image>();
      if (button && button->showing()) {
        // A button with neither an image nor a text on the same object is marked as unseen, which
        // lets it lie over words.
        add(control, where.rect, !image && !object.find<Text>());
        addBadge(button->key, where.rect);
      } else if (image && image->live()) {
        add(Kind::picture, where.rect);
      }
      // Outside the chain above, because one object can be a button or an image and carry a text
      // too.
      if (const auto* text = object.find<Text>(); text && text->live())
        addWords(text->text, where.rect, text->styleIn(where));
    }
    for (const auto& component : object.components())
      if (component->type().name == "SensitivitySlider") add(control, gui.rectOf(object).value());
    for (const Object* child : object.children()) gather(*child, pieces);
  }

  /// Pictures that lie behind others on purpose.
  const std::set<std::string> backdrops{"Head"};
};

// Follows the game from its first start through the menu, the house and the ending to the fake
// call. Panels are mostly shut again before the next one opens, because a check looks at the state
// as it stands and the next tap has to reach its button.
TEST_F(Layout, EveryPanelFitsEveryScreen) {
  scene().loadFirst();
  run(0.5s);
  expectFits({{"GDPR_Panel"}, "GDPR_Panel/Sheet", {"Title"}});
  tap("AcceptButton");
  run(1s);
  expectFits({{"DownloadPanel"}});
  awaitDownloads();

  openMenu();
  ASSERT_TRUE(runUntil([&] { return showing("QuitButton"); }, 2s));
  // Without a banner, the check that panels keep clear of it would be skipped silently.
  ASSERT_TRUE(banner());
  expectFits({{"MainMenu"}});
  for (const char* menu : {"OptionsMenu", "HelpMenu", "DifficultyMenu", "RateUsPanel", "GDPRmenu"}) {
    call(fmt::format("{}.show", menu));
    expectFits({{menu}, fmt::format("{}/Sheet", menu)});
    call(fmt::format("{}.hide", menu));
  }
  call("OptionsMenu.show");
  tap("Difficulty");
  expectFits({{"DifficultyChoices"}, "OptionsMenu/Sheet"});
  call("Difficulty.close");
  call("OptionsMenu.hide");
  call("SkinMenu.show");
  expectFits({{"SkinMenu"}, "SkinSheet"});
  call("SkinMenu.hide");
  tap("GamesButton");
  // The list fills some time after the tap, and a nearly empty one would prove little about
  // fitting.
  ASSERT_TRUE(runUntil([&] { return object("GameList").children().size() > 8; }, 2s));
  expectFits({{"GamesMenu"}, "GamesMenu/Sheet"});
  call("GamesMenu.close");
  object("PromoPanel").setActive(true);
  expectFits({{"PromoPanel"}});
  object("PromoPanel").setActive(false);
  object("LoadingPanel").setActive(true);
  object("LoadingScreen").setActive(true);
  // This message is far longer than "LOADING...", the panel's other text in the menu tests, so it
  // is the harder one to fit.
  get<Text>("LoadingScreen").text =
      "your internet connection seems to be unavailable, Please activate it to continue playing!";
  expectFits({{"LoadingPanel"}});

  load("Scene");
  ASSERT_TRUE(runUntil([&] { return showing("Advert"); }, 10s));
  expectFits({{"Advert"}});
  tap("AdvertClose");
  ASSERT_TRUE(runUntilDay(1));
  // The checks below run many frames in the house, and an enemy could otherwise interrupt them.
  enableEnemies(false);
  showEveryPlaceOfButton();
  for (const char* hidden : {"CameraButton", "VideoButton"}) object(hidden).setActive(true);
  call("Rewards.startShowing");
  run(0.5s);
  // Both are handed over together, so that the pieces of one are also tested against those of the
  // other.
  expectFits({{"Controls", "Rewards"}});
  tap("OptionButton");
  expectFits({{"OptionMenu"}, "OptionMenu/Sheet"});
  tap("ResumeButton");
  call("PanelFailed.show");
  expectFits({{"PanelFailed"}, "PanelFailed"});
  call("PanelFailed.hide");
  call("PanelTips.show");
  // One hint is switched on at a time, and off again before the next, so that hints are never
  // compared with each other.
  for (const Object* hint : object("PanelTips").children()) {
    if (!hint->name().starts_with("Hint")) continue;
    object(hint->path()).setActive(true);
    expectFits({{"PanelTips"}, "PanelTips/Sheet"});
    object(hint->path()).setActive(false);
  }

  load("EndScene");
  run(1s);
  expectFits({{"EscapedText"}});

  load("FakeCall");
  run(1s);
  call("{call: Chat.sendMsgBtn, with: 0}");
  run(3s);
  expectFits({{"Messenger"}});
  for (const char* screen : {"AudioCall", "VideoCall"}) {
    object(screen).setActive(true);
    expectFits({{screen}});
    object(screen).setActive(false);
  }
}

// Turns on the lines of text one at a time, also those that the game keeps hidden at the start,
// and puts each back as it was. Lines that share a place are therefore not reported against each
// other.
TEST_F(Layout, EveryLineOfTheHouseFitsEveryScreen) {
  startGame({.enemies = false});
  scene().findComponent<pickUp>()->setEnabled(false);  // It hides every item's name that he does not look at.
  std::vector<Object*> lines;
  for (Object* line : scene().allObjects()) {
    const auto* picture = line->find<ScreenPicture>();
    // A line under an inactive parent would stay hidden even when switched on itself, and
    // `expectFits` would then fail for want of pieces.
    if (picture && !picture->text.empty() && line->parent() && line->parent()->active()) lines.push_back(line);
  }
  EXPECT_GT(lines.size(), 40u);
  for (Object* line : lines) {
    const bool was = line->activeSelf();
    ScreenPicture& picture = line->get<ScreenPicture>();
    const bool shown = picture.enabled();
    line->setActive(true);
    picture.setEnabled(true);
    expectFits({{line->path()}});
    picture.setEnabled(shown);
    line->setActive(was);
  }
}

TEST_F(Layout, TheScreenTurnsWithTheSceneThatShows) {
  launch();
  load("EndScene");
  run(1s);
  expectFits({{"EscapedText"}});

  load("FakeCall");
  run(0.5s);
  EXPECT_EQ(engine().orientation(), Orientation::portrait);
  // In a window that is wider than tall, an upright screen takes up only part of the width. In the
  // menu the screen fills the window again.
  EXPECT_LT(engine().screenSize().x, engine().windowSize().x);
  load("Menu");
  EXPECT_EQ(engine().orientation(), Orientation::landscapeLeft);
  EXPECT_EQ(engine().screenSize(), engine().windowSize());
}

}  // namespace
}  // namespace vetla
