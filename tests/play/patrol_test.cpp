#include <array>
#include <set>

#include "enemy/vetla.h"
#include "support/house_test.h"

namespace vetla {
namespace {

/// Follows one enemy about.
class Trail {
 public:
  explicit Trail(const EnemyAIVetla& enemy) : enemy_(enemy), lastSpot_(position()) {}

  /// Once a second.
  void note() {
    for (const float floor : {-6.5f, 0.0f, 7.0f, 14.0f})
      if (std::abs(position().y - floor) < 0.3f) floors.insert(floor);

    const bool meansToStand = enemy_.waypointStop || enemy_.VetlaSearching;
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

}  // namespace
}  // namespace vetla
