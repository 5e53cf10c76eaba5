/*
 * Plays the house level from one day into the next and checks what a day brings: where he wakes,
 * which doors are shut, how he moves, what the black screen says and where the game goes when the
 * days run out. The fixture ends a day by sending GameController.EndDay instead of playing it out,
 * and a test then lets the game run until the next day or title is there before it looks. The
 * escape ending is checked last, by loading EndScene directly with the settings it reads.
 */
#include "enemy/vetla.h"
#include "flow/day_cycle.h"
#include "flow/end_of_day.h"
#include "flow/game_over.h"
#include "items/hand_slot.h"
#include "platform/gui/screen_picture.h"
#include "platform/render/camera.h"
#include "platform/render/graphics.h"
#include "player/controller.h"
#include "support/house_test.h"

namespace vetla {
namespace {

struct Days : HouseTest {
  void endTheDay() { call("GameController.EndDay"); }
  // Writes the counter and nothing else, so the days between are not played. After skipTo(5),
  // endTheDay() ends the fifth day.
  void skipTo(int day) { days().daysCounter = float(day); }

  void completePainting() { days().tavelbit1 = days().tavelbit2 = days().tavelbit3 = days().tavelbit4 = true; }

  /// Ends the day, and reads what the black screen says next.
  std::string nextTitle() {
    std::string said;
    const auto titleShows = [&] {
      said.clear();
      // A title counts once it is live and at full alpha, so one still fading in is passed over
      // and the wait goes on. Two titles standing at once would come back joined and match no
      // expected text.
      for (const char* holder : {"DayTitles", "GameOverText"})
        for (const ScreenPicture* title : object(holder).findAllBelow<ScreenPicture>())
          if (title->live() && title->color.a >= ScreenPicture::fullAlpha) said += title->text;
      return !said.empty();
    };
    endTheDay();
    // If no title comes within 40 seconds, this records a failure and the caller gets an empty
    // string.
    EXPECT_TRUE(runUntil(titleShows, 40s));
    return said;
  }

  // Writes the numbers of the active groups as the digits of one number: group 3 alone gives 3,
  // groups 2 and 4 give 24, none gives 0. A caller that expects one group thus also learns of a
  // second.
  int groupInPlay() {
    int found = 0;
    for (int group = 1; group <= placementGroups; ++group)
      if (object(fmt::format("OP{}", group)).active()) found = found * 10 + group;
    return found;
  }
};

TEST_F(Days, EachWakingEndsAtHisEyeAndOnlyThenDoTheEnemiesStir) {
  load("Scene");
  for (const int day : {1, 2, 3}) {
    SCOPED_TRACE(day);
    // The counter is waited for first. Just after endTheDay() the player may still be active from
    // the day before, and the next wait could then end at once on the wrong day.
    ASSERT_TRUE(runUntil([&] { return days().daysCounter == float(day); }, 10s));
    ASSERT_TRUE(runUntil([&] { return player().active(); }, 20s));
    EXPECT_FALSE(firstEnemy().live() || secondEnemy().live() || pilot().showing("BlackScreen"));
    run(0.2s);
    const Object &inBed = object("WakingView"), &eye = object("Main Camera");
    EXPECT_NEAR_POINT(inBed.position(), eye.position(), 0.01f);
    // Forward alone would let a roll about the line of sight pass, so up is compared too.
    EXPECT_NEAR_POINT(inBed.forward(), eye.forward(), 0.005f);
    EXPECT_NEAR_POINT(inBed.up(), eye.up(), 0.005f);

    ASSERT_TRUE(runUntilDay(day));
    EXPECT_TRUE(firstEnemy().live() && secondEnemy().live() && pilot().showing("PlayerHukarSigButton"));
    // Turns his eye away before the night, so that the next waking has to bring it back to the bed
    // view and can't match by standing still.
    pilot().face({9, 7, 22});
    pilot().releaseLook();
    endTheDay();
  }
}

TEST_F(Days, TheHouseAndHisWoundsChangeFromDayToDay) {
  struct Morning {
    std::string_view betweenBedrooms, study;
    bool limps, staggers, bloody;
  };
  constexpr std::string_view shut = "innerdoorClosed", locked = "innerdoorLocked";
  // One row for each day from 1 to 5. The limp belongs to the second day alone and the stagger
  // lasts from the third, while the blood shows on the fourth and is gone on the fifth.
  constexpr Morning mornings[] = {{locked, shut, false, false, false},
                                  {shut, shut, true, false, false},
                                  {shut, locked, false, true, false},
                                  {shut, locked, false, true, true},
                                  {shut, locked, false, true, false}};
  startGame();
  for (int day = 1; const Morning& morning : mornings) {
    SCOPED_TRACE(day);
    ASSERT_TRUE(runUntilDay(day++));
    EXPECT_EQ(object("BedroomsDoor").tag(), morning.betweenBedrooms);
    EXPECT_EQ(object("StudyDoor").tag(), morning.study);
    EXPECT_EQ(get<FPSControllerNEW>("Player").day2, morning.limps);
    EXPECT_EQ(get<FPSControllerNEW>("Player").day3, morning.staggers);
    EXPECT_EQ(pilot().showing("BloodOfWounds"), morning.bloody);
    EXPECT_EQ(object("BloodOnBed").active(), morning.bloody);
    endTheDay();
  }
}

TEST_F(Days, TheFifthIsTheLastUnlessThePaintingIsWhole) {
  struct Case {
    Difficulty difficulty;
    // 0 stands for never, since the days played here start at 4.
    int paintedOnDay;
    std::vector<std::string_view> titles;
  };
  // The first title is the one that follows day 4. On normal, a painting finished that day gives
  // "Day 5"; on hard the same deed leaves "The last day" as the title and still earns one more.
  const Case cases[] = {
      {Difficulty::normal, 0, {"The last day", "Game over"}},
      {Difficulty::normal, 4, {"Day 5", "One more day", "Game over"}},
      {Difficulty::easy, 5, {"The last day", "One more day", "Game over"}},
      {Difficulty::hard, 4, {"The last day", "One more day", "Game over"}},
  };
  for (const auto& [difficulty, paintedOnDay, titles] : cases) {
    SCOPED_TRACE(fmt::format("mode {}, painted on day {}", int(difficulty), paintedOnDay));
    startGame({.difficulty = difficulty});
    skipTo(4);
    for (int day = 4; const std::string_view title : titles) {
      ASSERT_TRUE(runUntilDay(day));
      // Compares the day being played, then moves on for the next title. In the easy case day 4
      // ends unpainted, day 5 is painted before it ends, and the end of day 6 is the game over.
      if (day++ == paintedOnDay) completePainting();
      EXPECT_EQ(nextTitle(), title);
    }
  }
}

TEST_F(Days, TheTwoGameOversTakeTurnsAndBothLeadToTheMenu) {
  // The third round shows that the views alternate: a choice that changed just once would pass
  // with two.
  for (const char* view : {"StairHeadView", "BlockView", "StairHeadView"}) {
    startGame();
    skipTo(5);
    endTheDay();
    run(8s);
    ASSERT_TRUE(engine().graphics().mainCamera());
    EXPECT_EQ(engine().graphics().mainCamera()->object().name(), view);
    EXPECT_TRUE(runUntil([&] { return scene().name() == "Menu"; }, 30s));
  }
}

TEST_F(Days, ATeddyThatHeHasMovedIsPutBack) {
  startGame({.enemies = false});
  // Puts him where picking the teddy up would: the original is gone and he holds one. Dropping it
  // then makes a copy named Teddy(Clone).
  scene().find("Teddy")->destroy();
  get<pickUp>("Player").haveteddy = true;
  get<pickUp>("Player").dropObject = true;
  run(1s);
  ASSERT_TRUE(scene().find("Teddy(Clone)"));

  endTheDay();
  ASSERT_TRUE(runUntilDay(2));
  EXPECT_FALSE(scene().find("Teddy(Clone)"));
  EXPECT_NEAR_POINT(scene().find("Teddy")->position(), object("TeddyPos").position(), 1);
}

TEST_F(Days, ThePlacementGroupsComeInTurnWhateverWasStored) {
  const auto nextGame = [&] {
    load("Scene");
    runFrame();
    return groupInPlay();
  };
  // None of the three is a group's number, so the game has to choose one itself and store its
  // choice.
  for (const int stored : {0, 9, -1}) {
    settings().setInt(placementKey, stored);
    const int drawn = nextGame();
    EXPECT_TRUE(drawn >= 1 && drawn <= placementGroups) << drawn << " for " << stored;
    EXPECT_EQ(settings().getInt(placementKey), drawn);
  }
  settings().setInt(placementKey, 4);
  // A stored number in range is used as it is, and the next game takes the one after it. 5 is the
  // last group, so 1 follows.
  for (const int group : {4, 5, 1}) EXPECT_EQ(nextGame(), group);
}

using EscapeEnding = GameTest;

TEST_F(EscapeEnding, HasTheGhostInItOnceTheTeddyIsHomeAndLeadsToTheMenu) {
  for (const bool teddyInPlace : {false, true}) {
    settings().setInt("teddyInPlace", teddyInPlace);
    load("EndScene");
    run(8s);
    EXPECT_EQ(engine().graphics().mainCamera()->object().name(), teddyInPlace ? "PartingView" : "DriveView");
    EXPECT_EQ(object("Ossmira").active(), teddyInPlace);
    // Not equal, so exactly one of the two figures is active in either ending.
    EXPECT_NE(object("VetlaOnThePorch").active(), teddyInPlace);
    EXPECT_TRUE(runUntil([&] { return scene().name() == "Menu"; }, 10s));
  }
}

TEST_F(EscapeEnding, PlaysThoughThePauseWasPressedAsTheHouseWasLeft) {
  // Time stands still as the ending loads, which is how a pause leaves the clock. The ending must
  // reach the menu all the same.
  engine().clock().timeScale = 0;
  load("EndScene");
  EXPECT_TRUE(runUntil([&] { return scene().name() == "Menu"; }, 20s));
}

}  // namespace
}  // namespace vetla
