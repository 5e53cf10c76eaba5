/*
 * Tries each way of getting out of her reach: beds, coffins, the car, a wardrobe, the crawl hole,
 * the duct and the window. What decides most cases is whether she was following him when he hid,
 * so letHerSeeHim comes before he goes in where she should know, and she is placed or switched on
 * afterwards where she should not. The end of the day stands for his being caught. The beds,
 * coffins and car share two tests, run once for each row of the table.
 */
#include "enemy/vetla.h"
#include "flow/end_of_day.h"
#include "platform/animation/animation.h"
#include "platform/render/camera.h"
#include "platform/render/graphics.h"
#include "support/house_test.h"

namespace vetla {
namespace {

struct Place {
  // The name is also that of the scene object which holds the camera and has the Approach child,
  // and it becomes the suffix of the test's name, so it may hold only letters, digits and
  // underscores and must not occur twice.
  std::string name, button;
  Vec3 beside;    ///< Where he stands to get in.
  Vec3 herWayIn;  ///< In sight of that, and a few steps off.
  Vec3 outlook;   ///< The way he faces, inside and as he comes out.
  // Chooses which ending is expected when she finds him.
  bool isBed = false;
};

// GoogleTest finds this by the argument's type; without it a failure would print the bytes of the
// struct.
void PrintTo(const Place& place, std::ostream* out) { *out << place.name; }

// The first row is also used by its index, together with the literal BedButton1, in the test of
// slipping under a bed, so it must stay that bed.
const Place places[] = {
    {"UnderBed1", "BedButton1", {4.2f, 7, 28.6f}, {11, 7, 26}, {1, 0, 0}, true},
    {"UnderBed2", "BedButton2", {3, 7, 4.2f}, {7, 7, 11}, {0, 0, 1}, true},
    {"UnderBed3", "BedButton3", {41.8f, 7, 3}, {35, 7, 8}, {-1, 0, 0}, true},
    {"HouseCoffin", "CoffinButton1", {25.4f, -6.5f, 11.4f}, {18, -6.5f, 14}, {0, 0, 1}},
    {"BackyardCoffin", "CoffinButton2", {21, 0, -29.4f}, {21, 0, -21}, {0, 0, 1}},
    {"InCar", "CarButton", {57.6f, 0, 13.4f}, {58.6f, 0, 21}, {0, 0, 1}},
};

struct Hiding : HouseTest {
  /// She comes upon him from there.
  void letHerSeeHim(EnemyAIVetla& enemy, Vec3 from) {
    putEnemyFacingHim(enemy, from);
    // The flag is awaited before the caller goes on, so that he hides only once she is truly after
    // him.
    ASSERT_TRUE(runUntil([&] { return enemy.vetlaIsFollow; }, 0.2s));
  }
};

struct HidingPlace : Hiding, testing::WithParamInterface<Place> {
  // GoogleTest sets the parameter before it builds the fixture and keeps it for the whole test, so
  // a reference may be bound here.
  const Place& place = GetParam();

  void SetUp() override {
    startGame({.enemies = false});
    putPlayer(place.beside);
    run(0.1s);
  }
};

TEST_P(HidingPlace, HeLooksOutOfItAndSheWalksPastIfSheDidNotFollowHim) {
  pilot().tap(place.button);
  EXPECT_TRUE(view().object().isInside(object(place.name)));
  EXPECT_FALSE(pilot().showing("Joystick"));
  runFrame();
  EXPECT_NEAR_POINT(view().object().forward(), place.outlook, 0.01f);
  const Vec3 aside = view().object().right();
  // Looks at a point 5 to his right, to show that he can turn his head while he hides.
  pilot().face(view().object().position() + aside * 5.0f);
  EXPECT_NEAR_POINT(view().object().forward(), aside, 0.05f);

  putEnemy(firstEnemy(), place.herWayIn);
  firstEnemy().setEnabled(true);
  runFrame();
  // She is sent right up to the place without having seen him, so that only her not knowing can
  // keep him from being caught in the 12 s.
  firstEnemy().target = object(place.name + "/Approach");
  run(12s);
  EXPECT_FALSE(dayIsEnding());

  // Switched off before he comes out, so that she cannot catch him while his way out is checked.
  firstEnemy().setEnabled(false);
  putEnemy(firstEnemy(), place.herWayIn);
  pilot().tap(place.button);
  EXPECT_EQ(view().object().name(), "Main Camera");
  EXPECT_NEAR_POINT(player().forward(), place.outlook, 0.01f);
  EXPECT_TRUE(pilot().showing("Joystick"));
  // Away from the place, its button must go. The 1.5 to the side keeps him off the spot where she
  // was just put.
  putPlayer(place.herWayIn + worldRight * 1.5f);
  run(0.1s);
  EXPECT_FALSE(pilot().showing(place.button));
}

TEST_P(HidingPlace, SheFindsHimInItIfSheFollowedHimThere) {
  letHerSeeHim(firstEnemy(), place.herWayIn);
  pilot().tap(place.button);
  run(3s);
  EXPECT_FALSE(dayIsEnding());
  // With the 3 s above, the catch must come between 3 and 7 s after he hid: not at once, but
  // without fail.
  ASSERT_TRUE(runUntil([&] { return dayIsEnding(); }, 4s));

  if (place.isBed) {
    run(1.6s);
    const Vec3 face = object("VetlaParent/Face").position();
    // The viewport runs from 0 to 1, so her face must be within a quarter of its size of the
    // middle.
    EXPECT_LT(glm::distance(Vec2(view().worldToViewport(face)), Vec2(0.5f)), 0.25f);
    // Her face must be down near the floor: for the first bed, with its floor at 7, below 7.9.
    EXPECT_LT(face.y - place.beside.y, 0.9f);
  } else {
    // From a coffin or the car he is brought back to his own camera and struck, instead of being
    // looked at where he lies.
    EXPECT_EQ(view().object().name(), "Main Camera");
    EXPECT_GE(timesPlayed("player/hit"), 1);
  }
  EXPECT_TRUE(runUntilDay(2));
}

INSTANTIATE_TEST_SUITE_P(Each, HidingPlace, testing::ValuesIn(places),
                         [](const auto& info) { return info.param.name; });

TEST_F(Hiding, SlippingUnderABedAsSheComesWithinReachDoesNotFreezeHer) {
  startGame({.enemies = false});
  putPlayer(places[0].beside);
  run(0.1s);
  pilot().tap("BedButton1");
  putEnemy(firstEnemy(), places[0].beside + worldRight * 3.0f, -90);
  // He is already under the bed when she is put 3 away from him, so the sighting is given to her
  // by hand before she wakes.
  firstEnemy().seePlayer = true;
  firstEnemy().setEnabled(true);
  EXPECT_TRUE(runUntil([&] { return firstEnemy().vetlaLookUnderBed; }, 4s));
  EXPECT_TRUE(runUntilDay(2));
}

TEST_F(Hiding, SheOpensTheWardrobeOnlyIfSheFollowedHimToIt) {
  for (const bool followed : {false, true}) {
    restart();
    startGame({.enemies = false});
    auto& door = get<Animation>("Bedroom3WardrobeDoor");
    const Object& inside = object("Bedroom3WardrobeInside");
    door.play("Garde1Open");
    putPlayer(inside.position(), 180);
    run(0.6s);
    // Standing inside counts as hiding even while the door is open.
    ASSERT_TRUE(firstEnemy().playerHiding);

    const Vec3 before = inside.position() + inside.forward() * 9.0f;
    // The order makes the two cases. Followed, she sees him through the open door before it shuts;
    // otherwise it has had 0.6 s to shut before she is put there.
    if (followed) letHerSeeHim(firstEnemy(), before);
    door.play("Garde1Close");
    if (!followed) {
      run(0.6s);
      putEnemy(firstEnemy(), before);
      firstEnemy().setEnabled(true);
      runFrame();
      // She is still led to within 2.5 of him, so that it is not mere distance that keeps her from
      // opening it.
      firstEnemy().nav1->setPosition(inside.position() + inside.forward() * 2.5f);
      firstEnemy().target = firstEnemy().nav1;
    }
    // When she did not follow him, this waits out the full 15 s and must find the day still going.
    EXPECT_EQ(runUntil([&] { return dayIsEnding(); }, 15s), followed);
  }
}

TEST_F(Hiding, SheCannotGetAtHimInTheCrawlHoleAndHeCannotStandUpInIt) {
  startGame({.enemies = false});
  putPlayer({34, -6.5f, 10}, 180);
  pilot().stick({0, 1}, 1);
  ASSERT_TRUE(pilot().showing("PlayerHukarSigButton")) << "he can no longer crouch at its mouth";
  pilot().tap("PlayerHukarSigButton");
  letHerSeeHim(firstEnemy(), {40, -6.5f, 13});
  pilot().stick({0, 1}, 1.5f);
  // No button inside means that he cannot stand up, though at the mouth the same button was there.
  EXPECT_FALSE(pilot().showing("PlayerHukarSigButton"));
  EXPECT_TRUE(runUntil([&] { return firstEnemy().VetlaSearching; }, 6s));
  run(10s);
  EXPECT_FALSE(dayIsEnding());
}

// The duct fools only the first enemy's eyes, but neither can reach him there: the second must not hunt him for good.
TEST_F(Hiding, SheWhoSawHimCrawlIntoTheDuctGivesUpTheHunt) {
  startGame({.enemies = false});
  object("DuctPlate").setActive(false);
  putPlayer({15, -6.5f, 13.5f}, -90);
  run(0.1s);
  pilot().tap("PlayerHukarSigButton");
  // He is already crouching when she sees him, so he can crawl straight in with her after him.
  letHerSeeHim(secondEnemy(), {25, -6.5f, 13.5f});
  pilot().stick({0, 1}, 2);
  ASSERT_TRUE(secondEnemy().playerInHole);
  EXPECT_TRUE(runUntil([&] { return !secondEnemy().vetlaIsFollow; }, 10s));
  // She must not take up the hunt again either, while he stays in the duct.
  run(10s);
  EXPECT_FALSE(dayIsEnding());
  EXPECT_TRUE(secondEnemy().playerInHole);
}

TEST_F(Hiding, ADayThatEndsWithHimInTheDuctLeavesHimHisCrouchButtonAndHerHerSight) {
  startGame({.enemies = false});
  pilot().tap("PlayerHukarSigButton");
  // Puts him straight into the duct without the crawl; this height is 0.95 above the cellar floor
  // at -6.5.
  player().setPosition({12, -5.55f, 13.5f});
  run(0.1s);
  // Her eye must be off before the day ends, or finding it on afterwards would prove nothing.
  ASSERT_FALSE(firstEnemy().vetlaEye->active());

  call("GameController.EndDay");
  ASSERT_TRUE(runUntilDay(2));
  EXPECT_TRUE(pilot().showing("PlayerHukarSigButton"));
  EXPECT_TRUE(firstEnemy().vetlaEye->active());
}

TEST_F(Hiding, HeClimbsOutOfTheWindowAndInAgain) {
  startGame({.enemies = false});
  putPlayer({7, 0, 2}, 180);
  // The side is the sign of z where he should land: out at z below -1, then back in above 1. He
  // aims at the same point of the window both times.
  for (const float side : {-1, 1}) {
    pilot().face(Vec3(6.4f, 2.5f, 0));
    pilot().tap("OpenDoorButton");
    run(1s);
    // A second in, he is still climbing and the player object is off; 1.3 s later he must stand on
    // the other side with his controls back.
    EXPECT_FALSE(player().active());
    run(1.3s);
    EXPECT_GT(player().position().z * side, 1);
    EXPECT_NEAR_POINT(view().object().forward(), worldForward * side, 0.1f);
    EXPECT_TRUE(pilot().showing("PlayerHukarSigButton"));
  }
}

}  // namespace
}  // namespace vetla
