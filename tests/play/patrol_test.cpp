/*
 * Lets the enemies roam the house for a long stretch of game time, and checks that they reach all
 * four floors and do not stay held up. A trail for each enemy is fed once per game second, and the
 * test reads its floors and its count of seconds after each feeding. A second test sets one enemy
 * before a shut door again and again, and checks that she opens it rather than passing through.
 */
#include <array>
#include <set>

#include "enemy/vetla.h"
#include "platform/animation/animation.h"
#include "platform/physics/physics.h"
#include "support/house_test.h"

namespace vetla {
namespace {

/// Follows one enemy about.
class Trail {
 public:
  explicit Trail(const EnemyAIVetla& enemy) : enemy_(enemy), lastSpot_(position()) {}

  /// Once a second.
  void note() {
    // A height of 7.2 counts as the floor at 7, while 3.5, halfway up a stair, counts as none. The
    // listed constant goes into the set, not the measured height, so the test can compare whole
    // sets exactly.
    for (const float floor : {-6.5f, 0.0f, 7.0f, 14.0f})
      if (std::abs(position().y - floor) < 0.3f) floors.insert(floor);

    const bool meansToStand = enemy_.waypointStop || enemy_.VetlaSearching;
    // Measured from where the count last began, not from a second ago, so shuffling about within 2
    // units still counts as held up. The count goes on to 1 at once after a reset.
    if (meansToStand || glm::distance(position(), lastSpot_) > 2) {
      lastSpot_ = position();
      secondsHeldUp = 0;
    }
    ++secondsHeldUp;
  }

  Vec3 position() const { return enemy_.object().position(); }

  std::set<float> floors;
  int secondsHeldUp = 0;

 private:
  // Must stay declared before lastSpot_, whose initialiser calls position() and so reads this
  // reference.
  const EnemyAIVetla& enemy_;
  Vec3 lastSpot_;
};

struct HalfAnHour : HouseTest, testing::WithParamInterface<int> {};

TEST_P(HalfAnHour, EachEnemyVisitsEveryFloorAndIsNeverStuck) {
  // Enough to force a locked door, wait for it to swing, and turn back because the watchdog says so.
  constexpr int longestHoldUp = 14;
  host.seed = GetParam();
  framesPerSecond = 10;
  startGame();
  player().setActive(false);

  std::array trails{Trail(firstEnemy()), Trail(secondEnemy())};
  const auto allFloorsVisited = [&] { return trails[0].floors.size() == 4 && trails[1].floors.size() == 4; };
  // Her rounds are drawn by lot, and about one game in fifteen needs more than the half hour.
  for (int second = 0; second < 30 * 60 || (second < 60 * 60 && !allFloorsVisited()); ++second) {
    run(1s);
    for (Trail& trail : trails) {
      trail.note();
      ASSERT_LE(trail.secondsHeldUp, longestHoldUp)
          << "at " << describe(trail.position()) << " after " << second << " s";
    }
  }
  for (const Trail& trail : trails) EXPECT_EQ(trail.floors, (std::set<float>{-6.5f, 0, 7, 14}));
}

INSTANTIATE_TEST_SUITE_P(Seeds, HalfAnHour, testing::Values(1, 3, 4));

using Chase = HouseTest;

TEST_F(Chase, AtFullSpeedSheStopsAtEveryDoorThatHeHasShutAndOpensIt) {
  startGame({.difficulty = Difficulty::extrem, .enemies = false});
  EnemyAIVetla& enemy = firstEnemy();
  enemy.setEnabled(true);
  runFrame();
  enemy.attackDistance = 0;
  player().setActive(false);

  int tries = 0;
  for (const std::string name :
       {"Dining", "Kitchen", "Cellar", "Study", "Back", "GarageKitchen", "GarageStudy", "Bedroom1", "Bedroom2",
        "Bedroom3", "Nursery", "Bedroom3Stair", "NurseryStair", "Sauna", "Workshop"})
    for (const float side : {-1, 1})
      for (const float aside : {-4, 0, 4}) {
        SCOPED_TRACE(fmt::format("{} from side {}, {} aside", name, side, aside));
        const Object& doorway = object(name + "Doorway");
        auto& door = get<Animation>(name + "Door");
        const bool small = door.clips.contains("SmallDoorClose");
        const Vec3 ahead = doorway.forward() * side;
        // Kept disabled while the door swings shut and both are placed, so that she starts from
        // the chosen spot.
        enemy.setEnabled(false);
        door.play(small ? "SmallDoorClose" : "InnerdoorClose");
        putEnemy(enemy, doorway.position() - ahead * 3.5f + doorway.right() * aside);
        enemy.object().setRotation(lookRotation(ahead));
        putPlayer(doorway.position() + ahead * 3.0f);
        run(1.5s);
        // Negative on her side of the doorway: she starts at -3.5, and he stands at 3.
        const auto beyond = [&] { return glm::dot(enemy.object().position() - doorway.position(), ahead); };
        const auto seen =
            engine().physics().linecast(enemy.vetlaEye->position(), doorway.position() + ahead * 0.3f + worldUp * 2.0f);
        if (!seen || &seen->object() != &door.object()) continue;  // That put her in another room.
        ++tries;

        enemy.seePlayer = false;
        enemy.vetlaIsFollow = true;
        enemy.timerSee = enemy.seeClosedDoorTimer = 0;
        enemy.setEnabled(true);
        const auto isShut = [&] { return door.object().tag().ends_with("Closed"); };
        // Ends when the door opens or she is past it. If she got past with it still shut, the next
        // check fails.
        EXPECT_TRUE(runUntil([&] { return !isShut() || beyond() > 0; }, 4.9s));
        EXPECT_FALSE(isShut()) << "she is at " << describe(enemy.object().position());
        run(1.5s);
      }
  // Of 15 doors, 2 sides and 3 offsets, 90 tries in all, more than 40 must not have been skipped,
  // or the test would prove little.
  EXPECT_GT(tries, 40);
}

}  // namespace
}  // namespace vetla
