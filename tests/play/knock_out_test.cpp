/*
 * Knocks her out by arrow, by shot and by the sauna's heat, follows her until she is back, and
 * plays the bear trap that holds him. A hit is given by setting a flag on the enemy, and what
 * follows is left to the game. Ragdoll copies in the scene show that she is down, and `isBack`
 * that she is up again. All the tests go through `setUpAlone`, the sauna's by way of `lockHerIn`,
 * so that the second enemy does not interfere.
 */
#include "enemy/knock_out.h"

#include "enemy/vetla.h"
#include "flow/end_of_day.h"
#include "platform/animation/animation.h"
#include "platform/render/particles.h"
#include "support/house_test.h"

namespace vetla {
namespace {

struct KnockOut : HouseTest {
  /// She is alone in the kitchen, and he is safe in the secret room.
  void setUpAlone(Difficulty mode) {
    startGame({.difficulty = mode});
    secondEnemy().setEnabled(false);
    putPlayer({22, 7, 4});
    putEnemy(firstEnemy(), {36, 0, 7});
    runFrame();
  }

  Ref<Object> ragdoll() { return scene().find("VetlaRagdoll(Clone)"); }
  // Not being knocked out is also true between a blow and its effect, so her visible part is asked
  // for as well.
  bool isBack() { return !firstEnemy().knockedOut() && firstEnemy().vetlaDisaper->active(); }
};

TEST_F(KnockOut, SheFallsLiesFadesAndReturnsAfterTheModesRespite) {
  const struct {
    Difficulty mode;
    std::string text;
    // Counted from about 3 s after the hit. The test has run 7 s when it waits for this less 4.5
    // s, and then allows 1 s more, so on normal, with 57 s, she must be back between 59.5 and 60.5
    // s after the hit.
    Seconds down;
  } cases[] = {{Difficulty::normal, "VetlaGoneText1", 57s},
               {Difficulty::easy, "VetlaGoneText2", 117s},
               {Difficulty::hard, "VetlaGoneText3", 27s},
               {Difficulty::extrem, "VetlaGoneText4", 20s}};
  framesPerSecond = 20;
  for (const auto& [mode, text, down] : cases) {
    SCOPED_TRACE(text);
    restart();
    setUpAlone(mode);
    firstEnemy().hitByArrow = true;
    run(2.9s);
    EXPECT_FALSE(ragdoll());
    run(4.1s);
    ASSERT_TRUE(ragdoll());
    EXPECT_TRUE(pilot().showing(text));
    EXPECT_GE(timesPlayed("vetla/ragdoll_thud"), 1);
    // The kitchen floor is at height 0, and the bones may lie between -0.1 and 1, so she is
    // neither standing nor sunk through it.
    for (const char* bone : {"Hips", "Head", "HandL", "FootR"})
      EXPECT_NEAR(ragdoll()->findDescendant(bone)->position().y, 0.45f, 0.55f) << bone;

    run(down - 4.5s);
    EXPECT_FALSE(isBack());
    ASSERT_TRUE(runUntil([&] { return isBack(); }, 1s));
    EXPECT_FALSE(ragdoll());
    // She must not come back on top of the other one, and within 70 s she has to be walking again.
    EXPECT_GT(firstEnemy().object().distanceTo(secondEnemy().object()), 10);
    const Vec3 start = firstEnemy().object().position();
    EXPECT_TRUE(runUntil([&] { return glm::distance(firstEnemy().object().position(), start) > 2; }, 70s));
  }
}

// She stands at z -8 and he at -3, so away from him is toward -z, and her head has to land at
// least 2.5 beyond where she stood. The thrown ragdoll is then replaced by the ordinary one, whose
// head may differ by no more than 0.15, or she would be seen to jump.
TEST_F(KnockOut, AShotThrowsHerFromHimAndSheStaysWhereSheLands) {
  setUpAlone(Difficulty::hard);
  putEnemy(firstEnemy(), {36, 0, -8});
  putPlayer({36, 0, -3});
  firstEnemy().hitByGun = true;
  run(4.9s);
  const Vec3 landed = object("VetlaForceRagdoll(Clone)/Head").position();
  EXPECT_LT(landed.z, -10.5f);
  run(0.5s);
  EXPECT_FALSE(scene().find("VetlaForceRagdoll(Clone)"));
  EXPECT_NEAR_POINT(ragdoll()->findDescendant("Head")->position(), landed, 0.15f);
}

TEST_F(KnockOut, SheReturnsEvenIfTheDayEndsWhileSheStaggers) {
  setUpAlone(Difficulty::hard);
  call("GameController.EndDay");
  // The wait puts the change of day inside her stagger: she is switched off within 2.9 s of the
  // hit, before the ragdoll would appear. She must still return in about the usual time for hard,
  // some 30 s.
  run(4.5s);
  firstEnemy().hitByArrow = true;
  ASSERT_TRUE(runUntil([&] { return !firstEnemy().enabled(); }, 2.9s));
  EXPECT_TRUE(runUntil([&] { return isBack(); }, 35s));
}

TEST_F(KnockOut, AFatalFallCutsHerRestShort) {
  setUpAlone(Difficulty::easy);
  firstEnemy().hitByArrow = true;
  run(4s);
  call("Player.fallingDead");
  // On easy she would lie for nearly two minutes, so being back within 5.5 s shows that his death
  // ended her rest.
  EXPECT_TRUE(runUntil([&] { return isBack(); }, 5.5s));
  EXPECT_TRUE(runUntilDay(2));
}

struct Sauna : KnockOut {
  /// She walks in, and he shuts the door and bars it.
  void lockHerIn() {
    setUpAlone(Difficulty::normal);
    get<Animation>("SaunaDoor").play("InnerdoorOpen");
    putEnemy(firstEnemy(), {45, -6.5f, 10}, 180);
    run(1.2s);
    firstEnemy().target = object("SaunaStoveStones");
    // She has to be well past the doorway before the door is shut, so that it does not close on
    // her.
    ASSERT_TRUE(runUntil([&] { return firstEnemy().object().position().z < 6.5f; }, 8s));
    get<Animation>("SaunaDoor").play("InnerdoorClose");
    run(1.1s);
    putPlayer({43, -6.5f, 11}, 180);
    faceAndTap(object("SaunaBar"));
    run(1.1s);
  }
};

TEST_F(Sauna, TheHeatLaysHerOut) {
  lockHerIn();
  putPlayer({48, -6.5f, 11}, 180);
  faceAndTap(object("SaunaSwitch"));
  // At 14.5 s the steam is there and she still stands. She has to fall within the next 4 s, inside
  // the sauna, and without that ending the day.
  run(14.5s);
  EXPECT_FALSE(get<ParticleEmitter>("SaunaSteam").sprites().empty());
  EXPECT_EQ(timesPlayed("house/steam"), 1);
  EXPECT_FALSE(firstEnemy().knockedOut());
  ASSERT_TRUE(runUntil([&] { return bool(ragdoll()); }, 4s));
  EXPECT_LT(ragdoll()->position().z, 8);
  EXPECT_FALSE(get<theEndOfDay>("GameController").enDayStart);
}

TEST_F(Sauna, ColdItHoldsHerOnlyUntilSheBreaksTheBar) {
  lockHerIn();
  putPlayer({22, 7, 4});
  const auto isOut = [&] { return firstEnemy().object().position().z > 8.5f; };
  // The two waits follow on from each other, so she has to break out between 20 and 65 s after he
  // left.
  EXPECT_FALSE(runUntil(isOut, 20s));
  EXPECT_TRUE(runUntil(isOut, 45s));
  EXPECT_FALSE(firstEnemy().bastuBomNere);
  EXPECT_EQ(timesPlayed("items/pry_plank"), 1);
}

struct HerBearTrap : KnockOut {};

TEST_F(HerBearTrap, HoldsHimAndCallsHerUntilHePriesItOpen) {
  setUpAlone(Difficulty::normal);
  putEnemy(firstEnemy(), {36, 0, -8});
  call("VetlaParent.dropBearTrap");
  ASSERT_TRUE(runUntil([&] { return bool(scene().find("BearTrap(Clone)")); }, 12s));
  Object& trap = object("BearTrap(Clone)");
  // She is switched off and moved to the cellar, so that she cannot catch him while he is held.
  // Her hearing flag is still set by the trap.
  firstEnemy().setEnabled(false);
  putEnemy(firstEnemy(), {45, -6.5f, 11});
  run(1s);

  putPlayerUnder(trap.position() + Vec3(0, 1, -3));
  pilot().holdStick({0, 1});
  run(1s);
  pilot().releaseStick();
  EXPECT_LT(glm::length(horizontal(player().position() - trap.position())), 1.2f);
  EXPECT_FALSE(pilot().showing("Joystick"));
  EXPECT_TRUE(firstEnemy().vetlaHearObject);

  pilot().face(trap.position());
  // One second on the button is too short, and the stick stays hidden. A further 2.1 s opens the
  // trap and removes it.
  pilot().tap("TrapButton", 1);
  EXPECT_FALSE(pilot().showing("Joystick"));
  pilot().tap("TrapButton", 2.1f);
  EXPECT_FALSE(scene().find("BearTrap(Clone)"));
  const Vec3 freedAt = player().position();
  pilot().stick({0, -1}, 0.5f);
  EXPECT_GT(glm::distance(player().position(), freedAt), 1.5f);
}

}  // namespace
}  // namespace vetla
