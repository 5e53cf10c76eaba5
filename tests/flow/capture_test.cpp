/*
 * Plays through the ways in which he loses a day in the whole house: caught in the open, found in
 * a hiding place, or dead from a fall. The usual course is startGame(), then setOnHim() or
 * hideInSightOf() to bring an enemy upon him, then expectFreshDay(). That last helper waits for
 * the new day and checks that nothing of the old one is left, so tests can play several days in a
 * row.
 */
#include "flow/capture.h"

#include "enemy/vetla.h"
#include "flow/day_cycle.h"
#include "flow/end_of_day.h"
#include "items/hand_slot.h"
#include "platform/render/camera.h"
#include "platform/render/graphics.h"
#include "player/controller.h"
#include "support/house_test.h"

namespace vetla {
namespace {

// A hiding place: the button that takes him in, where he stands to tap it, and where the enemy
// stands to see him do so.
struct Refuge {
  const char* button;
  Vec3 beside, watchedFrom;
};

constexpr Refuge bed{"BedButton1", {4, 7, 28.6f}, {12, 7, 24}};
constexpr Refuge houseCoffin{"CoffinButton1", {25.4f, -6.5f, 11.2f}, {17, -6.5f, 12}};
constexpr Refuge yardCoffin{"CoffinButton2", {21, 0, -29.3f}, {21, 0, -20}};
constexpr Refuge car{"CarButton", {57.8f, 0, 13.4f}, {59, 0, 4}};

struct Capture : HouseTest {
  // He has to be in his place before this is called, since she is set down facing him.
  void setOnHim(EnemyAIVetla& enemy, Vec3 from) {
    putEnemyFacingHim(enemy, from);
    run(0.2s);
    ASSERT_TRUE(enemy.seePlayer && enemy.vetlaIsFollow);
  }

  void hideInSightOf(EnemyAIVetla& enemy, const Refuge& refuge) {
    // Both enemies are switched off first, so that only the chosen one can find him. She must
    // already be following him when he taps the button, because the tests are about hiding in
    // plain sight.
    enableEnemies(false);
    putPlayer(refuge.beside);
    setOnHim(enemy, refuge.watchedFrom);
    pilot().tap(refuge.button);
    ASSERT_TRUE(runUntil([&] { return dayIsEnding(); }, 15s)) << refuge.button;
  }

  /// That day comes, and no other, and he is whole again: on his feet, seeing straight, and able to walk and look.
  void expectFreshDay(int day) {
    ASSERT_TRUE(runUntilDay(day));
    EXPECT_EQ(&view().object(), &object("Main Camera"));
    EXPECT_EQ(view().fieldOfView, usualFieldOfView);
    EXPECT_NEAR_POINT(view().object().position(), object("PlayerInBed").position(), 0.05f);
    EXPECT_NEAR_POINT(view().object().up(), worldUp, 0.01f);
    // Both enemies keep their own flags about his hiding place, so both have to be cleared,
    // whichever one found him.
    for (const EnemyAIVetla* her : {&firstEnemy(), &secondEnemy()})
      EXPECT_FALSE(her->playerHidingUnderBed || her->playerHidingInCoffin || her->playerHidingInCoffinBackyard ||
                   her->playerHidingInCar);
    EXPECT_FALSE(hand().playerTaken || hand().dropObject);
    EXPECT_NEAR_POINT(firstEnemy().object().position(), object("EnemyStartCellar").position(), 0.5f);

    // Pushing the stick for half a second must really move him: controls that are shown but still
    // blocked would fail here.
    pilot().stick({0, 1}, 0.5f);
    EXPECT_GT(player().distanceTo(object("PlayerStartPos")), 1.5f);
    pilot().face(object("BedroomsDoor"));
    pilot().releaseLook();
    // Asked again after he has walked and looked about, so that a second ending still under way
    // would show.
    EXPECT_EQ(days().daysCounter, day);
  }
};

struct CaptureAtAnyFrameRate : Capture, testing::WithParamInterface<int> {
  // Set before the game starts, so that it runs at this rate throughout. At 20 and 144 frames a
  // second, steps that count frames instead of time would come apart.
  void SetUp() override { framesPerSecond = GetParam(); }
};

INSTANTIATE_TEST_SUITE_P(, CaptureAtAnyFrameRate, testing::Values(20, 144), testing::PrintToStringParamName());

TEST_P(CaptureAtAnyFrameRate, InTheOpenHerFaceFillsHisViewAndHeLosesTheDayAndWhatHeHeld) {
  startGame({.enemies = false});
  // The second round shows that the first capture leaves nothing behind that would spoil the next,
  // and that the sting sounds once for each.
  for (const int day : {1, 2}) {
    enableEnemies(false);
    hand().haveHammare = true;
    putPlayer({40, 0, -24}, 180);
    setOnHim(secondEnemy(), {40, 0, -17});
    ASSERT_TRUE(runUntil([&] { return get<playerCaught>("Player").vetlaTakePlayer; }, 5s));
    run(0.5s);
    EXPECT_FALSE(pilot().showing("Joystick") || pilot().showing("PlayerHukarSigButton") || hand().held());
    EXPECT_LE(view().fieldOfView, 30);
    const Vec3 face = view().worldToViewport(secondEnemy().vetlaFace->position());
    // In viewport coordinates (0.5, 0.5) is the middle of the picture, and the third number is the
    // distance ahead, so her face is centred about 1.5 away.
    EXPECT_NEAR_POINT(face, Vec3(0.5f, 0.5f, 1.5f), 0.4f);

    run(1.5s);
    EXPECT_LT(view().object().position().y, 0.5f);
    expectFreshDay(day + 1);
    EXPECT_EQ(timesPlayed("stings/caught"), day);
  }
}

TEST_P(CaptureAtAnyFrameRate, UnderABedAndByAFall) {
  startGame();
  hand().haveHammare = true;
  hideInSightOf(firstEnemy(), bed);
  expectFreshDay(2);
  EXPECT_FALSE(hand().held());

  // The flag is set by hand, so that the drop from a height of 10 counts as a deadly fall.
  get<FPSControllerNEW>("Player").fallTimerStarted = true;
  putPlayer({40, 10, -24});
  expectFreshDay(3);
  EXPECT_FALSE(firstEnemy().playerFallDeath || secondEnemy().playerGetCaught);
  // Covers both days: neither the bed nor the fall plays the sting that belongs to a capture in
  // the open.
  EXPECT_EQ(timesPlayed("stings/caught"), 0);
}

// Caught in the open by the one on his heels: the night ends her hunt, so the new day does not send her to his bed.
TEST_F(Capture, SheBeginsTheNextDayWithoutFollowingHim) {
  startGame({.enemies = false});
  putPlayer({40, 0, -24}, 180);
  setOnHim(firstEnemy(), {40, 0, -17});
  ASSERT_TRUE(runUntilDay(2));
  // She is not enabled at once when the day begins, and her three seconds count only from then.
  ASSERT_TRUE(runUntil([&] { return firstEnemy().enabled(); }, 10s));
  const Vec3 start = firstEnemy().object().position();
  run(3s);
  for (const EnemyAIVetla* her : {&firstEnemy(), &secondEnemy()}) {
    EXPECT_FALSE(her->vetlaIsFollow || her->huntPlayer);
    EXPECT_NE(her->target->name(), "Player");
  }
  // At her walking pace of 1.2 she covers 3.6 in three seconds. Even the slowest hunting pace, 3,
  // would take her 9.
  EXPECT_LT(glm::distance(firstEnemy().object().position(), start), 6) << "she walks no faster than on her rounds";
}

TEST_F(Capture, ASecondEnemyWhoComesLateChangesNothing) {
  startGame({.enemies = false});
  putPlayer({40, 0, -24});
  setOnHim(firstEnemy(), {40, 0, -17});
  ASSERT_TRUE(runUntil([&] { return pilot().showing("BlackScreen"); }, 8s));
  run(1.5s);
  // The screen is already black when the second enemy sees him too. A second capture would carry
  // the count past day 2.
  setOnHim(secondEnemy(), {43, 0, -24});
  expectFreshDay(2);
}

TEST_F(Capture, TheNightFreesHimFromABearTrapAndStandsHimUp) {
  startGame({.enemies = false});
  putPlayer({40, 0, -24});
  // He crouches before the trap closes on him, so the night has both to undo.
  pilot().tap("PlayerHukarSigButton");
  scene().place(firstEnemy().bearTrap, player());
  ASSERT_TRUE(runUntil([&] { return !scene().findAllWithTag("BearTrapActivated").empty(); }, 2s));
  setOnHim(firstEnemy(), {40, 0, -17});
  expectFreshDay(2);
  EXPECT_TRUE(scene().findAllWithTag("BearTrapActivated").empty());
  EXPECT_TRUE(pilot().showing("PlayerHukarSigButton"));
}

TEST_F(Capture, ATrapDoesNotStandHimUpThroughTheRoofOfTheCrawlSpace) {
  startGame({.enemies = false});
  // He crouches before he is moved, so that he is already low when he arrives in the crawl space.
  pilot().tap("PlayerHukarSigButton");
  player().setPosition({34, -5.55f, 6});
  run(0.2s);
  scene().place(firstEnemy().bearTrap, {34, -6.4f, 6}, noRotation);
  run(1s);
  EXPECT_LT(view().object().position().y, -4.3f);
  EXPECT_TRUE(pilot().showing("Joystick"));
}

TEST_F(Capture, AFallWhileSheLiesKnockedOutBringsHerBackForTheNextDay) {
  startGame();
  firstEnemy().hitByArrow = true;
  // The fall has to come while the ragdoll stands in for her. Otherwise there would be nothing to
  // bring back.
  ASSERT_TRUE(runUntil([&] { return firstEnemy().ragdollSpawn; }, 10s));
  get<FPSControllerNEW>("Player").fallTimerStarted = true;
  putPlayer({40, 10, -24});
  ASSERT_TRUE(runUntilDay(2));
  EXPECT_TRUE(object("VetlaParent/VetlaBody").active());
  EXPECT_FALSE(firstEnemy().ragdollSpawn || scene().find("VetlaRagdoll(Clone)"));
}

TEST_F(Capture, EitherEnemyDragsHimOutOfACoffinOrTheCarAndBothForgetIt) {
  startGame();
  int day = 1;
  // Both enemies take a turn, over three days in a row, so a flag left set by one capture would
  // disturb the next.
  for (const auto& [enemy, refuge] :
       {std::pair{&firstEnemy(), houseCoffin}, {&secondEnemy(), yardCoffin}, {&firstEnemy(), car}}) {
    hideInSightOf(*enemy, refuge);
    EXPECT_EQ(&view().object(), &object("Main Camera"));
    expectFreshDay(++day);
    // One blow for each capture: day has just been raised, so on day 2 the count is 1.
    EXPECT_EQ(timesPlayed("player/hit"), day - 1) << refuge.button;
  }
}

TEST_F(Capture, TheDayEndsEvenIfSheLeavesHimInTheCoffinOrTheCar) {
  startGame();
  // With this flag off she does not pull him out: he is still inactive when the day ends, and the
  // new day has to bring him back by itself.
  firstEnemy().playerCaughtLastTime = false;
  for (int day = 2; const Refuge& refuge : {yardCoffin, car}) {
    hideInSightOf(firstEnemy(), refuge);
    EXPECT_FALSE(player().active());
    expectFreshDay(day++);
  }
}

TEST_F(Capture, FoundCrouchingUnderABedHeGetsUpCrouchingWithoutAJolt) {
  startGame();
  pilot().tap("PlayerHukarSigButton");
  hideInSightOf(firstEnemy(), bed);
  ASSERT_TRUE(runUntil([&] { return days().daysCounter == 2; }, 10s));
  Vec3 lastInBed{0};
  // Also notes where the camera is for as long as he is inactive, so that lastInBed ends up as the
  // last view before he gets up.
  const auto isUp = [&] {
    if (!player().active()) lastInBed = view().object().position();
    return player().active();
  };
  ASSERT_TRUE(runUntil(isUp, 20s));
  run(0.2s);
  EXPECT_TRUE(get<FPSControllerNEW>("Player").playerCrouch);
  // A jump from lying to standing height would show here as a difference in the camera's place.
  EXPECT_NEAR_POINT(view().object().position(), lastInBed, 0.05f);
}

TEST_F(Capture, UnderABedTheDayEndsOnceWhateverElseHappens) {
  // The ways to interfere: asking for either kind of ending again, and switching her object off
  // and on. The lambdas look things up only when called, so they can be written before
  // startGame().
  const std::function<void()> meanwhile[] = {
      [&] { call("GameController.EndDayUnderBed"); },
      [&] { call("GameController.EndDay"); },
      [&] {
        firstEnemy().object().setActive(false);
        firstEnemy().object().setActive(true);
      },
  };
  startGame();
  for (int day = 2; const auto& interfere : meanwhile) {
    hideInSightOf(firstEnemy(), bed);
    // One second in, the ending is under way but the next day has not begun. If the interference
    // started another, the counter would run ahead of the expected day; if it broke the first, the
    // day would not come.
    run(1s);
    interfere();
    expectFreshDay(day++);
  }
}

}  // namespace
}  // namespace vetla
