#include "flow/day_cycle.h"
#include "flow/end_of_day.h"
#include "pilot/walker.h"
#include "support/house_test.h"

namespace vetla {
namespace {

using Losing = HouseTest;

/// By touches only: each morning he goes down to the hall, and stands there until one of them comes by.
TEST_F(Losing, ACarelessPlayerIsCaughtFiveTimesAndEndsInTheMenu) {
  framesPerSecond = 30;
  startGame();
  for (int day = 1; day <= 5; ++day) {
    ASSERT_TRUE(runUntilDay(day));
    try {
      walker().walkTo(object("Nav1"));
    } catch (const PilotError&) {
      // They met on the way.
    }
    pilot().releaseStick();
    pilot().releaseLook();
    ASSERT_TRUE(runUntil([&] { return get<theEndOfDay>("GameController").enDayStart; }, 600s)) << "day " << day;
  }
  EXPECT_TRUE(runUntil([&] { return scene().name() == "Menu"; }, 60s));
  EXPECT_EQ(timesPlayed("stings/caught"), 5);
  EXPECT_EQ(timesPlayed("stings/game_over"), 1);
}

}  // namespace
}  // namespace vetla
