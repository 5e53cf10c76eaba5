/*
 * Checks which extra locks the exit door has in each mode, and that it gives way only when the
 * last lock is off. The tests set the lock flags directly, where true means that the lock is off,
 * then send the opening message and watch for the black screen. The code padlock that can turn up
 * later in easy mode is checked by letting time run.
 */
#include "flow/exit_door.h"

#include "flow/day_cycle.h"
#include "support/house_test.h"

namespace vetla {
namespace {

struct ExitDoor : HouseTest {
  CheckTheExitDoor& door() { return get<CheckTheExitDoor>("GameController"); }

  // Reads the screen right after the message, with no frame run between. A success also leads on
  // to EndScene, so the tries that should fail have to come first.
  bool opens() {
    call("GameController.openExitdoor");
    return pilot().showing("BlackScreen");
  }
};

TEST_F(ExitDoor, ItHasTheExtraLocksOfTheModeAndOpensOnlyWhenEveryLockIsOff) {
  struct Case {
    Difficulty difficulty;
    bool allLocksOption, code, battery, lever;
  };
  // From easy to extrem, a mode keeps the extra locks of the one before and adds one. The last row
  // has the option give easy mode all three.
  constexpr Case cases[] = {{Difficulty::easy, false, false, false, false},
                            {Difficulty::normal, false, true, false, false},
                            {Difficulty::hard, false, true, true, false},
                            {Difficulty::extrem, false, true, true, true},
                            {Difficulty::easy, true, true, true, true}};
  for (const auto& [difficulty, allLocksOption, code, battery, lever] : cases) {
    SCOPED_TRACE(fmt::format("mode {}, option {}", int(difficulty), allLocksOption));
    settings().setInt("twoLocksOnOff", allLocksOption);
    startGame({.difficulty = difficulty, .placementGroup = 4});
    EXPECT_EQ(door().extraLock->active(), code);
    EXPECT_EQ(door().padlockCodePL1->active(), code);
    EXPECT_EQ(door().extraLockHard->active(), battery);
    EXPECT_EQ(door().battery1->active(), battery);
    EXPECT_EQ(door().extraLockExtreme->active(), lever);

    std::vector<bool*> locks{&door().lampa1ok, &door().lampa2ok, &door().planka1Bort, &door().planka2Bort,
                             &door().hangLockBort};
    if (code) locks.push_back(&door().DpadlockBort);
    if (battery) locks.push_back(&door().batteryLockOk);
    if (lever) locks.push_back(&door().extremeLockOk);
    for (const bool* leftOn : locks) {
      // Leaves one lock on in turn, told apart by address: hard has 7 flags and so makes 7 tries.
      // After the last round locks.back() alone is still on, and taking that one off must open the
      // door.
      for (bool* off : locks) *off = off != leftOn;
      EXPECT_FALSE(opens());
    }
    *locks.back() = true;
    EXPECT_TRUE(opens());
    EXPECT_TRUE(runUntil([&] { return scene().name() == "EndScene"; }, 10s));
  }
}

TEST_F(ExitDoor, InEasyModeThreeLocksOffBeforeTheThirdDayBringTheCodePadlock) {
  for (const int day : {2, 3}) {
    startGame({.difficulty = Difficulty::easy, .enemies = false});
    days().daysCounter = float(day);
    door().counter = 3;
    // The padlock is due between 14.5 and 15.5 seconds, on day 2 but not on day 3.
    run(14.5s);
    EXPECT_FALSE(door().extraLock->active());
    run(1s);
    EXPECT_EQ(door().extraLock->active(), day == 2);
  }
}

}  // namespace
}  // namespace vetla
