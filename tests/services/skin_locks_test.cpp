/*
 * Checks the two kinds of lock on her skins, one that counts play time and one that counts
 * calendar time since the first opening, and that the chosen skin is worn in the scenes. Play time
 * follows the engine's clock, which run moves, while calendar time follows now, which a test moves
 * by hand. Settings go to a scratch folder that outlasts restart, so a test can quit, change the
 * time and come back.
 */
#include "services/skin_locks.h"

#include "enemy/body.h"
#include "enemy/vetla.h"
#include "platform/assets/texture.h"
#include "platform/render/renderer.h"
#include "support/launch_test.h"

namespace vetla {
namespace {

class Skins : public LaunchTest {
 protected:
  Skins() {
    framesPerSecond = 20;
    host.dataFolder = data_.path();
    // Reads now afresh on each call, so a later change to it moves the clock of an engine that is
    // already running.
    host.wallClock = [this] { return now; };
  }

  void openSkins() {
    load("Menu");
    runFrame();
    tap("SkinsButton");
  }

  /// Whether a tap on it chose it.
  bool canChoose(std::string_view skin) {
    tap(skin);
    return object(skin).child(1).active();
  }

  double now = 1'800'000'000;

 private:
  ScratchFolder data_;
};

TEST_F(Skins, OnlyTheFirstIsFreeAndTheOthersSayHowLongIsLeft) {
  // The hours are zero and left out, and the fraction is dropped: 86400 + 180 + 4.9 reads 1d 3m :
  // 4s.
  settings().setFloat("CountdownTime3", 86400 + 3 * 60 + 4.9f);
  openSkins();
  EXPECT_TRUE(showing("FarmWife/Mark"));
  EXPECT_EQ(textOf("Widow/PlayLock/TimeLeft"), "9m : 59s");
  EXPECT_EQ(textOf("Midsummer/PlayLock/TimeLeft"), "1d 3m : 4s");
  EXPECT_EQ(textOf("Drowned/TimeLeft"), "00:01:00:00");
  EXPECT_EQ(textOf("Burnt/TimeLeft"), "02:00:00:00");
  for (const char* skin : {"Widow", "Drowned", "Midsummer", "Burnt"}) EXPECT_FALSE(canChoose(skin)) << skin;
  EXPECT_FALSE(settings().has("characterChoosed"));
  EXPECT_TRUE(canChoose("FarmWife"));
}

TEST_F(Skins, PlayTimeCountsInEverySceneButNotWhilePausedAndUnlocksInALaterMenu) {
  settings().setFloat("CountdownTime1", 30);
  openSkins();
  load("FakeCall");
  run(20s);
  engine().clock().timeScale = 0;
  run(20s);
  openSkins();
  // 30 - 20 leaves just under ten once the menu has run a few frames, so the twenty paused seconds
  // did not count.
  EXPECT_EQ(textOf("Widow/PlayLock/TimeLeft"), "9s");
  EXPECT_FALSE(canChoose("Widow"));
  run(10s);
  EXPECT_FALSE(showing("Widow/PlayLock"));
  EXPECT_TRUE(canChoose("Widow"));
  EXPECT_FALSE(showing("FarmWife/Mark"));
  // A fresh Settings reads the folder again, so the choice has been written out and not just held
  // in memory.
  EXPECT_EQ(Settings(host.dataFolder).getInt("characterChoosed"), 1);
}

TEST_F(Skins, PlayTimeIsKeptByTheBackButtonTheBackgroundAndQuitting) {
  const auto kept = [&] { return Settings(host.dataFolder).getFloat("CountdownTime1"); };
  const auto left = [&] { return 600 - engine().clock().time; };
  openSkins();
  startGame({.enemies = false});
  const Ref<CountdownButton> first = CountdownButton::instance(engine());
  tap("OptionButton");
  tap("BackToMenuButton");
  ASSERT_EQ(scene().name(), "Menu");
  EXPECT_FALSE(first);
  EXPECT_NEAR(kept(), left(), 0.3);

  run(5s);
  engine().goToBackground();
  EXPECT_NEAR(kept(), left(), 0.3);

  run(5s);
  // Taken before restart, which ends this engine and its clock.
  const double atQuitting = left();
  restart();
  EXPECT_NEAR(kept(), atQuitting, 0.3);
}

TEST_F(Skins, TheCalendarUnlocksWhileHeWatchesAndWhileHeIsAway) {
  openSkins();
  restart();
  now += 3600 - 3;
  openSkins();
  EXPECT_EQ(textOf("Drowned/TimeLeft"), "00:00:00:03");
  EXPECT_FALSE(canChoose("Drowned"));
  // now stands still while this runs, so the last three seconds are counted by the menu itself and
  // not by the wall clock.
  run(3s);
  EXPECT_FALSE(showing("Drowned/CalendarLock"));
  EXPECT_TRUE(canChoose("Drowned"));

  restart();
  now += 2 * 86400;
  openSkins();
  EXPECT_TRUE(showing("Drowned/Mark"));
  EXPECT_FALSE(showing("Burnt/CalendarLock"));
  EXPECT_TRUE(canChoose("Burnt"));
}

TEST_F(Skins, AClockSetBackLengthensTheWaitButLocksNoFreeSkin) {
  openSkins();
  now -= 1800;
  openSkins();
  EXPECT_EQ(textOf("Drowned/TimeLeft"), "00:01:30:00");
  EXPECT_FALSE(showing("FarmWife/CalendarLock"));
}

TEST_F(Skins, AnUnreadableFirstOpeningIsReplacedByNow) {
  // Partial numbers, a negative one and ones too large are treated like missing text. The stored
  // value counts tenths of a microsecond from the year 1, which lies 62,135,596,800 seconds before
  // 1970.
  for (const char* stored : {"", "yesterday", "12x", "-5", "9223372036854775807", "99999999999999999999"}) {
    settings().setText("FirstOpenTime", stored);
    openSkins();
    EXPECT_EQ(textOf("Drowned/TimeLeft"), "00:01:00:00") << stored;
    // Give or take the time zone.
    EXPECT_NEAR(std::stod(settings().getText("FirstOpenTime")) / 1e7, 62'135'596'800 + now, 14 * 3600) << stored;
  }
}

TEST_F(Skins, SheWearsTheChosenOneEverywhere) {
  // Each figure of her is shown for a moment, those that only an ending shows too.
  const auto expectWorn = [&](int fewest) {
    int figures = 0;
    for (Object* figure : scene().allObjects()) {
      if (!figure->find<vetlaTextures>()) continue;
      // Hidden figures are switched on with their parents, and runStarts is called before the
      // texture is read, since a figure that has not started may not wear its skin yet.
      for (Object* above = figure; above; above = above->parent()) above->setActive(true);
      scene().runStarts();
      const Picture& worn = figure->findDescendant("Body")->get<Renderer>().texture;
      EXPECT_TRUE(worn && worn->name().find("vetla_3") != std::string::npos) << figure->path();
      ++figures;
    }
    // Without a lower bound, a scene in which no figure was found would pass.
    EXPECT_GE(figures, fewest) << scene().name();
  };
  settings().setFloat("CountdownTime3", 0);
  openSkins();
  ASSERT_TRUE(canChoose("Midsummer"));
  expectWorn(1);

  startGame();
  firstEnemy().hitByArrow = true;
  ASSERT_TRUE(runUntil([&] { return bool(scene().find("VetlaRagdoll(Clone)")); }, 8s));
  expectWorn(5);
  load("EndScene");
  expectWorn(2);
}

}  // namespace
}  // namespace vetla
