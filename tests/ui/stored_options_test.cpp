/*
 * Starts the house with stored options outside their ranges, and checks which values the game
 * plays with instead.
 */
#include "enemy/vetla.h"
#include "flow/exit_door.h"
#include "player/look.h"
#include "support/house_test.h"

namespace vetla {
namespace {

struct StoredOptions : HouseTest {
  CheckTheExitDoor& door() { return get<CheckTheExitDoor>("GameController"); }
};

TEST_F(StoredOptions, AModeThatIsNoneOfTheFourIsPlayedAsEasyAndHeCanStillEscape) {
  // The modes are 0 to 3, so -1 and 4 lie just outside them and 5000 far off.
  for (const int stored : {-1, 4, 5000}) {
    SCOPED_TRACE(stored);
    restart();
    startGame({.difficulty = Difficulty(stored), .placementGroup = 4});
    EXPECT_FALSE(door().extraLock->active());
    EXPECT_FALSE(object("KnarrandeGolv").activeSelf());
    // Marks the lamps, planks and padlock as dealt with. The extra lock is left out, so the door
    // opens only if this mode does not ask for it.
    for (bool* off :
         {&door().lampa1ok, &door().lampa2ok, &door().planka1Bort, &door().planka2Bort, &door().hangLockBort})
      *off = true;
    call("GameController.openExitdoor");
    EXPECT_TRUE(pilot().showing("BlackScreen"));
  }
}

TEST_F(StoredOptions, TheLookSensitivityIsKeptWithinTheSlidersRange) {
  // Values are held between 10 and 600, so 5 becomes 10. A stored 0 is the exception: it gives
  // 150, not the lower limit.
  const std::pair<int, float> cases[] = {{5000, 600}, {-40, 10}, {5, 10}, {300, 300}, {0, 150}};
  for (const auto& [stored, used] : cases) {
    SCOPED_TRACE(stored);
    restart();
    settings().setInt("slideData", stored);
    startGame({.enemies = false});
    EXPECT_EQ(get<CameraFollowExample>("Main Camera").YawSpeed, used);
  }
}

}  // namespace
}  // namespace vetla
