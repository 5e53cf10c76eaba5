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

}  // namespace
}  // namespace vetla
