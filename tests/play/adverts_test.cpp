/*
 * Plays the game by touch with adverts on and checks when they open, what watching one earns, and
 * that the banner leaves the controls free. All but the first WithAdverts test begin with
 * enterTheHouse, which gets past the opening interstitial and stops the enemies. Counters kept in
 * the settings are set directly to bring the game to the press or hint that matters. The last two
 * tests start the game without adverts and check the hint button and the pause menu.
 */
#include "enemy/vetla.h"
#include "platform/gui/gui.h"
#include "platform/gui/screen_picture.h"
#include "platform/gui/widgets.h"
#include "services/rewards.h"
#include "support/launch_test.h"

namespace vetla {
namespace {

class WithAdverts : public LaunchTest {
 protected:
  /// The first day's interstitial is behind him, and the enemies stand still.
  void enterTheHouse() {
    launch();
    load("Scene");
    ASSERT_TRUE(runUntil([&] { return showing("Advert"); }, 10s));
    tap("AdvertClose");
    ASSERT_TRUE(runUntilDay(1));
    enableEnemies(false);
    runFrame();
  }

  // Never taps a close button: the spot has to go away by itself, and that is what makes it count
  // as seen to its end.
  void watchASpot() {
    tap("VideoButton");
    ASSERT_TRUE(runUntil([&] { return !showing("Advert"); }, 15s));
  }

  bool paused() { return engine().clock().timeScale == 0; }
};

TEST_F(WithAdverts, FromLaunchToTheHouseAndBackByTouches) {
  scene().loadFirst();
  tap("AcceptButton");
  ASSERT_TRUE(runUntil([&] { return scene().name() == "Menu"; }, 14s));
  run(1s);
  for (const char* button :
       {"PlayButton", "HardButton", "BeginButton", "PromoClose", "NoThanksButton", "AdvertClose", "ContinueButton"})
    tap(button);
  run(0.5s);
  ASSERT_TRUE(runUntilDay(1));
  EXPECT_EQ(storedDifficulty(settings()), Difficulty::hard);

  tap("OptionButton");
  const Vec3 whereSheStood = firstEnemy().object().position();
  run(120s);
  // The enemies are not switched off in this test, so only the pause of the options menu can hold
  // her at exactly the same place for 120 s.
  EXPECT_EQ(firstEnemy().object().position(), whereSheStood);
  tap("Sensitivity");
  tap("BackToMenuButton");
  EXPECT_EQ(scene().name(), "Menu");
  EXPECT_NEAR(settings().getInt("slideData"), 305, 1);
  tap("AdvertClose");
  run(1s);
  tap("PlayButton");
  EXPECT_TRUE(showing("BeginButton"));
  EXPECT_TRUE(openedLinks.empty());
}

TEST_F(WithAdverts, EveryFourthPressOfTheOpenButtonAsksForAnInterstitial) {
  enterTheHouse();
  run(120s);
  putPlayer({11, 7, 28}, 90);
  run(0.2s);
  // With 3 presses stored, the next one is the fourth; it asks for the advert and sets the count
  // back to 0.
  settings().setInt("openDoorCount", 3);
  tap("OpenDoorButton");
  EXPECT_TRUE(showing("Advert"));
  EXPECT_EQ(settings().getInt("openDoorCount"), 0);
}

TEST_F(WithAdverts, OnlyASpotSeenToItsEndGivesTheNextHint) {
  enterTheHouse();
  tap("VideoButton");
  run(2s);
  tap("AdvertClose");
  EXPECT_FALSE(showing("PanelTips") || paused());
  tap("FailedClose");

  const std::vector<Ref<Object>>& hints = get<rewardManager>("Rewards").allHintsImages;
  const int last = int(hints.size()) - 1;
  // Pairs of the stored number and the hint it should show. A number below 0 or past the last hint
  // falls back to hint 0, and afterwards the number is one more than the hint shown: last + 1
  // shows 0 and stores 1.
  for (const auto& [stored, shown] : {std::pair{-5, 0}, {1, 1}, {last, last}, {last + 1, 0}}) {
    settings().setInt("rewardedHint", stored);
    watchASpot();
    for (int i = 0; i <= last; ++i) EXPECT_EQ(hints[i]->active(), i == shown) << stored;
    EXPECT_EQ(settings().getInt("rewardedHint"), shown + 1);
    EXPECT_TRUE(paused());
    tap("TipsClose");
    EXPECT_FALSE(paused());
  }
}

TEST_F(WithAdverts, TheViewOfHerLastsTenSecondsUnlessSheComesClose) {
  enterTheHouse();
  tap("CameraButton");
  // So soon after the opening interstitial there is neither an advert nor a view. The 120 s waited
  // below are what lets the same button bring one.
  EXPECT_FALSE(showing("Advert") || showing("EnemyView"));
  for (const bool sheComes : {false, true}) {
    run(120s);
    tap("CameraButton");
    tap("AdvertClose");
    run(3.5s);
    EXPECT_LT(object("EnemyCamera").distanceTo(firstEnemy().object()), 6);
    if (sheComes) putEnemy(firstEnemy(), player().position() + Vec3(2, -1.4f, 0));
    run(6s);
    EXPECT_EQ(showing("EnemyView"), !sheComes);
    // 9.5 s after the advert was closed the counter still reads 1, even when her coming close has
    // already ended the view. At 11.5 s both are gone.
    EXPECT_EQ(textOf("EnemyViewCounter"), "1");
    run(2s);
    EXPECT_FALSE(showing("EnemyView"));
    EXPECT_EQ(textOf("EnemyViewCounter"), "");
  }
}

TEST_F(WithAdverts, TheBannerCoversNoControl) {
  enterTheHouse();
  for (const Vec2 screen : {Vec2(1024, 768), Vec2(2520, 1080)}) {
    engine().setWindowSize(screen);
    const Rect banner = engine().gui().rectOf(object("AdvertBanner")).value();
    for (const Object* control : scene().allObjects()) {
      const auto* picture = control->find<ScreenPicture>();
      // Only buttons and pictures with a key count as controls. The picture may be null here, so
      // it is tested before its key is read.
      if (!control->find<Button>() && (!picture || picture->key.empty())) continue;
      const Rect rect = picture ? picture->rect() : placementOf(*control).rect;
      // The distance between the centres less half of both sizes, on each axis. Widths of 100 and
      // 200 with centres 180 apart leave 30. One axis at 0 or more is enough to keep the
      // rectangles from overlapping.
      const Vec2 gap = glm::abs(rect.center() - banner.center()) - (rect.size() + banner.size()) / 2.0f;
      EXPECT_GE(std::max(gap.x, gap.y), 0) << control->path();
    }
  }
}

using WithoutAdverts = LaunchTest;

TEST_F(WithoutAdverts, TheHintButtonSaysSoAndTheGameGoesOn) {
  startGame({.enemies = false});
  EXPECT_FALSE(showing("CameraButton"));
  tap("VideoButton");
  tap("FailedClose");
  EXPECT_EQ(engine().clock().timeScale, 1);
}

TEST_F(WithoutAdverts, APauseBringsBackNoControlThatWasHidden) {
  startGame({.enemies = false});
  // Hidden before the pause, so resuming must bring back only what the pause itself hid.
  object("CrouchButtonParent").setActive(false);
  tap("OptionButton");
  EXPECT_FALSE(showing("Joystick") || showing("VideoButton"));
  tap("ResumeButton");
  EXPECT_TRUE(showing("Joystick") && showing("VideoButton"));
  EXPECT_FALSE(showing("PlayerHukarSigButton"));
}

}  // namespace
}  // namespace vetla
