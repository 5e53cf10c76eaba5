#include "enemy/vetla.h"
#include "support/house_test.h"

namespace vetla {
namespace {

/// She turns on him, or walks into him, with nothing between them but the little that her body leaves.
TEST_F(HouseTest, SheCatchesAManRightInFrontOfHerOnEveryFloorStandingOrCrouchedButNotThroughAShutDoor) {
  constexpr float bodyToBody = 1.2f;  // As near as her body lets him come.
  const struct {
    const char* where;
    Vec3 him, towardsHer;
    bool caught;
  } cases[] = {
      {"cellar", {40, -6.5f, 14}, worldRight * bodyToBody, true},
      {"hall", {22, 0, 29}, worldRight * bodyToBody, true},
      {"landing", {27, 7, 26}, -worldRight * bodyToBody, true},
      {"attic", {36, 14, 12}, worldRight * bodyToBody, true},
      {"yard", {19, 0, -22}, worldRight * bodyToBody, true},
      {"beyond the shut door of bedroom 3", {31.3f, 7, 11.5f}, -worldRight * 2.4f, false},
  };
  for (const auto& [where, him, towardsHer, caught] : cases)
    for (const bool crouching : {false, true}) {
      restart();
      startGame({.enemies = false});
      putPlayer(him, -90);
      run(0.1s);
      if (crouching) pilot().tap("PlayerHukarSigButton");
      putEnemyFacingHim(firstEnemy(), him + towardsHer);
      EXPECT_EQ(runUntil([&] { return firstEnemy().playerGetCaught; }, 1s), caught)
          << where << (crouching ? ", crouching" : ", standing") << "; she is at "
          << describe(firstEnemy().object().position()) << ", he at " << describe(feet());
    }
}

/// What lets her see at her feet must not cost her the view up a stair.
TEST_F(HouseTest, FromTheFootOfEachStairSheSeesHimAtItsHead) {
  const struct {
    const char* stair;
    Vec3 foot;
    float upward;
    Vec3 head;
  } stairs[] = {
      {"hall", {22, 0, 27.5f}, 180, {22, 7, 12.5f}},
      {"cellar", {48, -6.5f, 16.5f}, -90, {34, 0, 16.5f}},
      {"attic", {43.5f, 7, 16.5f}, -90, {29, 14, 16.5f}},
  };
  startGame({.enemies = false});
  for (const auto& [stair, foot, upward, head] : stairs) {
    putEnemy(firstEnemy(), foot, upward);
    putPlayer(head);
    firstEnemy().seePlayer = false;
    run(0.1s);
    EXPECT_TRUE(firstEnemy().seePlayer) << stair;
  }
}

/// A phone that draws twenty frames a second, so that two physics steps can come between her looks.
struct OnASlowPhone : HouseTest {
  OnASlowPhone() { framesPerSecond = 20; }
};

// Near him on the hall stair she knows that he is there whichever way she faces, but not through the stair's panelled
// side as she walks by below it. Her nearness reaches through the panelling, which her eye does not.
TEST_F(OnASlowPhone, NearHimOnTheHallStairSheKnowsHimFromTheStairButNotThroughItsSide) {
  const Vec3 him{23.6f, 7 * 4 / 11.0f, 21};  // Four units up the flight, by its east side.
  const struct {
    const char* where;
    Vec3 her;
    float facing;
    bool caught;
  } cases[] = {
      {"walking by below its side", {25.6f, 0, 23}, 180, false},
      {"on the stair below him, her back to him", {22.4f, 7 * 2 / 11.0f, 23}, 0, true},
  };
  for (const auto& [where, her, facing, caught] : cases) {
    restart();
    startGame({.enemies = false});
    putPlayer(him, 180);
    run(0.1s);
    putEnemy(firstEnemy(), her, facing);
    firstEnemy().target = object("Nav10");
    firstEnemy().setEnabled(true);
    EXPECT_EQ(runUntil([&] { return firstEnemy().playerGetCaught; }, 1.5s), caught)
        << where << "; she is at " << describe(firstEnemy().object().position());
  }
}

}  // namespace
}  // namespace vetla
