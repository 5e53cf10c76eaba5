#include "enemy/vetla.h"
#include "items/hand_slot.h"
#include "pilot/armoury.h"
#include "pilot/chores.h"
#include "support/item_test.h"

namespace vetla {
namespace {

class ArmedPlayer : public ItemTest {
 protected:
  void SetUp() override { startGame({.enemies = false}); }

  /// Runs his errands toward a loaded crossbow until there are none, or so many have been run.
  void armHimself(int mostErrands = 6) {
    for (int errands = 0; errands < mostErrands; ++errands) {
      const std::vector<Errand> toDo = errandsToArm(scene());
      if (toDo.empty()) return;
      toDo.front().deed(pilot(), *toDo.front().thing);
      run(0.5s);
    }
    if (mostErrands > 1) FAIL() << "he is not armed after " << mostErrands << " errands";
  }
};

// Standing beside the cabinet, he would be shut in by its door.
TEST_F(ArmedPlayer, WithTheKeyHeOpensTheCabinetAndLoadsTheCrossbowFromWhereverHeStands) {
  give("weaponkey");
  armHimself();
  EXPECT_TRUE(hand().havearmborst);
  EXPECT_TRUE(hand().armborstArrowOK);
  EXPECT_TRUE(errandsToArm(scene()).empty());

  restart();
  startGame({.enemies = false});
  give("weaponkey");
  while (errandsToArm(scene()).front().thing->name() != "WeaponCabinetDoor") armHimself(1);
  putPlayer({14.7f, 7, 2.7f});
  armHimself();
  EXPECT_TRUE(hand().armborstArrowOK);
}

// In the yard, where there is room: she comes at him from in front, and falls to the dart, whichever of them she is.
TEST_F(ArmedPlayer, HeShootsTheOneWhoComesAtHimOnceSheIsInRange) {
  give("weaponkey");
  armHimself();
  for (const bool second : {false, true}) {
    SCOPED_TRACE(second ? "the second" : "the first");
    EnemyAIVetla& her = second ? secondEnemy() : firstEnemy();
    putPlayer({6, 0, -6}, 90);
    putEnemyFacingHim(her, {30, 0, -6});
    Armoury armoury(pilot());
    pilot().senses();
    ASSERT_TRUE(runUntil([&] { return armoury.hasTarget(); }, 10s));
    EXPECT_LT(levelDistance(her.object().position(), feet()), 23);
    ASSERT_TRUE(armoury.fight());
    EXPECT_TRUE(runUntil([&] { return her.knockedOut(); }, 2s));
    EXPECT_FALSE(armoury.hasTarget());
    her.setEnabled(false);
    armHimself();
  }
}

}  // namespace
}  // namespace vetla
