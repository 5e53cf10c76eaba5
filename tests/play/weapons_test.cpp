/*
 * Plays the crossbow and the shotgun through presses and taps, then checks what the hand holds,
 * which buttons show and how the enemies took it. The game starts without its enemies, so a test
 * stands one in the line of fire. The weapon comes first, from loadCrossbow or assembleShotgun;
 * the shotgun also needs a shell before shootAt can fire it.
 */
#include "enemy/noise.h"
#include "enemy/vetla.h"
#include "house/traps/bear_trap.h"
#include "items/hand_slot.h"
#include "support/item_test.h"

namespace vetla {
namespace {

class Weapons : public ItemTest {
 protected:
  void SetUp() override { startGame({.enemies = false}); }

  void loadCrossbow() {
    give("weaponkey");
    pressOn(tagged("vapenskopdoor"));
    run(1.5s);
    // With no crossbow in hand the dart only brings up the hint and stays where it is, so the same
    // dart can be pressed again below.
    pressOn(object("Dart1"));
    EXPECT_TRUE(pilot().showing("NeedCrossbowText"));
    pressOn(tagged("armborst"));
    pressOn(object("Dart1"));
  }

  void assembleShotgun() {
    putPlayer({22, -6.5f, 21.2f});
    // The check comes before each part is given, so the gun must still be hidden with two of the
    // three; that the third brings it out is left to the press after the loop.
    for (const char* part : {"shotgunp2", "shotgunp3", "shotgunp1"}) {
      EXPECT_FALSE(object("AssembledShotgun").active());
      give(part);
      run(0.1s);
    }
    pressOn(object("AssembledShotgun"));
  }

  /// In the yard, where there is room.
  void shootAt(Vec3 point, std::string_view button) {
    putPlayer({10, 0, -6}, 90);
    run(0.2s);
    pilot().face(point);
    pilot().tap(button);
  }
};

TEST_F(Weapons, ADartKnocksHerOutAndCanBeUsedAgain) {
  loadCrossbow();
  putEnemy(firstEnemy(), {20, 0, -6});
  shootAt({20, 2.2f, -6}, "ArrowButton");
  EXPECT_FALSE(pilot().showing("ArrowButton"));
  run(0.6s);
  EXPECT_TRUE(firstEnemy().hitByArrow);
  run(4s);
  pressOn(object("Dart(Clone)"));
  EXPECT_TRUE(pilot().showing("ArrowButton"));
}

TEST_F(Weapons, ADartThatMissesCanBeFetched) {
  loadCrossbow();
  for (const Vec3 target : {Vec3{16, 3, 0}, Vec3{18, 0, -7}, Vec3{0, 1, -6}, Vec3{10, 4, 0}}) {
    SCOPED_TRACE(describe(target));
    shootAt(target, "ArrowButton");
    run(5s);
    pressOn(object("FlyingDart(Clone)"));
    // The next round fires this same dart, so one that was not fetched ends the test.
    ASSERT_TRUE(hand().haveArrow);
  }
}

TEST_F(Weapons, TheCrossbowHoldsOneDartAndLetsGoOfItWhenDropped) {
  loadCrossbow();
  pressOn(object("Dart2"));
  EXPECT_EQ(scene().allNamed("Dart(Clone)").size(), 1);
  EXPECT_EQ(timesPlayed("weapons/crossbow_load"), 1);
  pilot().tap("DropButton");
  runFrame();
  EXPECT_EQ(scene().allNamed("Dart(Clone)").size(), 2);
  EXPECT_FALSE(hand().haveArrow || pilot().showing("ArrowButton"));
}

TEST_F(Weapons, TheShotgunIsBuiltLoadedAndFiredAtHer) {
  assembleShotgun();
  EXPECT_FALSE(pilot().showing("ShootButton"));
  pressOn(object("Shell1"));
  pressOn(object("Shell2"));
  EXPECT_TRUE(pilot().showing("ShotgunLoadedText"));

  putPlayer({14, 0, -6});
  run(0.2s);
  pilot().tap("DropButton");
  run(2s);
  // The gun must keep its load through the drop: the sound tells of it, and the shot below is
  // fired without another shell.
  pressOn(object("Shotgun(Clone)"));
  EXPECT_EQ(timesPlayed("weapons/shotgun_take_loaded"), 1);

  putEnemy(firstEnemy(), {20, 0, -6});
  shootAt({20, 2, -6}, "ShootButton");
  run(0.2s);
  EXPECT_TRUE(firstEnemy().hitByGun);
  EXPECT_FALSE(hand().oldShotgunLoaded || pilot().showing("ShootButton"));
  // The second enemy was not shot at, yet must hear it. The noise lies within 1 of the shooter at
  // x 10, not by the target at x 20.
  EXPECT_TRUE(secondEnemy().vetlaHearObject);
  EXPECT_NEAR_POINT(object(noiseTargetName).position(), player().position(), 1);
}

TEST_F(Weapons, TheOneWhoIsHitFallsAndComesBack) {
  loadCrossbow();
  putEnemy(firstEnemy(), {22, 0, 28});
  putEnemy(secondEnemy(), {20, 0, -6});
  shootAt({20, 2.2f, -6}, "ArrowButton");
  run(0.6s);
  EXPECT_TRUE(secondEnemy().hitByArrow);
  EXPECT_FALSE(firstEnemy().knockedOut());
  secondEnemy().setEnabled(true);
  ASSERT_TRUE(runUntil([&] { return bool(scene().find("VetlaRagdoll(Clone)")); }, 4s));
  EXPECT_NEAR_POINT(scene().find("VetlaRagdoll(Clone)")->position(), Vec3(20, 0, -6), 1.5f);
  EXPECT_TRUE(runUntil([&] { return !secondEnemy().knockedOut(); }, 70s));
  EXPECT_TRUE(secondEnemy().vetlaDisaper->active());

  assembleShotgun();
  pressOn(object("Shell1"));
  // Enabled above for her recovery, she is disabled again so that she stays where she is put for
  // the second shot.
  secondEnemy().setEnabled(false);
  putEnemy(secondEnemy(), {20, 0, -6});
  shootAt({20, 2, -6}, "ShootButton");
  run(0.2s);
  EXPECT_TRUE(secondEnemy().hitByGun);
  EXPECT_FALSE(firstEnemy().knockedOut());
}

TEST_F(Weapons, AShotSpringsABearTrap) {
  assembleShotgun();
  pressOn(object("Shell3"));
  const Object& trap = scene().place(firstEnemy().bearTrap, {15, 0.1f, -6}, noRotation);
  shootAt(trap.position(), "ShootButton");
  run(0.1s);
  EXPECT_TRUE(trap.get<BearTrap>().beartrapOn);
  run(10.1s);
  // Looked up by name, because the object behind the reference should be gone by now.
  EXPECT_FALSE(scene().find("BearTrap(Clone)"));
}

}  // namespace
}  // namespace vetla
