#include <optional>

#include "enemy/noise.h"
#include "enemy/vetla.h"
#include "support/item_test.h"

namespace vetla {
namespace {

struct HeardInTheHouse : ItemTest {
  void SetUp() override {
    framesPerSecond = 20;
    startGame({.enemies = false});
    for (const char* plank : {"PlankaVind", "PlankaVind2", "PlankaVind3"}) object(plank).destroy();
  }

  /// Drops a hammer where he stands, and leaves.
  void dropAHammerAt(Vec3 feet) {
    putPlayerUnder(feet + worldUp);
    give("hammer");
    pilot().tap("DropButton");
  }

  bool noiseTargetPlaced() {
    if (!runUntil([&] { return bool(scene().find(noiseTargetName)); }, 3s)) return false;
    player().setActive(false);
    return true;
  }

  /// Wakes her at `her` and drops a hammer at `noise`: where the noise target stood once she begins to search, if she
  /// does.
  std::optional<Vec3> searchStartedFor(EnemyAIVetla& enemy, Vec3 noise, Vec3 her) {
    putEnemy(enemy, her);
    enemy.setEnabled(true);
    run(0.1s);
    dropAHammerAt(noise);
    if (!noiseTargetPlaced()) {
      ADD_FAILURE() << "the hammer called no one";
      return {};
    }
    const Vec3 spot = object(noiseTargetName).position();
    if (!runUntil([&] { return enemy.VetlaSearching; }, 50s)) {
      ADD_FAILURE() << "she is at " << describe(enemy.object().position()) << ", going to " << enemy.target->name();
      return {};
    }
    return spot;
  }

  void sendHerAway(EnemyAIVetla& enemy) {
    enemy.setEnabled(false);
    player().setActive(true);
  }
};

TEST_F(HeardInTheHouse, FromEveryFloorANoiseBringsHerThereToSearchForTheWholeTime) {
  const struct {
    const char* where;
    Vec3 noise, her;
  } cases[] = {
      {"landing", {17, 7, 22}, {45, -6.5f, 11}}, {"cellar", {40, -6.5f, 14}, {17, 7, 22}},
      {"attic", {36, 14, 12}, {3, 0, 12.5f}},    {"kitchen", {38, 0, 5}, {36, 14, 12}},
      {"bedroom 3", {38, 7, 5}, {10, 0, -20}},   {"outhouse", {55, 0, -29}, {7, 7, 9}},
  };
  EnemyAIVetla& enemy = firstEnemy();
  for (const auto& [where, noise, her] : cases) {
    SCOPED_TRACE(where);
    const std::optional<Vec3> spot = searchStartedFor(enemy, noise, her);
    if (!spot) return;
    EXPECT_FALSE(runUntil([&] { return !enemy.VetlaSearching; }, 7.9s));
    EXPECT_LT(glm::distance(enemy.object().position(), *spot), 2)
        << "she is at " << describe(enemy.object().position());
    EXPECT_TRUE(runUntil([&] { return !enemy.VetlaSearching; }, 0.2s));
    sendHerAway(enemy);
  }
}

// Behind the secret door, the vault's or the duct's, or over the hole in the attic floor, she cannot go: she comes as
// near as she can and searches there, not stands a minute at the end of her way.
TEST_F(HeardInTheHouse, ANoiseWhereSheCannotGoBringsHerAsNearAsSheCanComeToSearch) {
  const struct {
    const char* where;
    Vec3 noise, her;
  } cases[] = {
      {"secret room", {22, 7, 4}, {37, 0, 26}},
      {"vault", {20, -6.5f, 3}, {37, 0, 26}},
      {"duct", {10, -6.5f, 13.5f}, {37, 0, 26}},
      {"far loft", {3, 14, 16}, {37, 0, 26}},
  };
  EnemyAIVetla& enemy = firstEnemy();
  for (const auto& [where, noise, her] : cases) {
    SCOPED_TRACE(where);
    const std::optional<Vec3> spot = searchStartedFor(enemy, noise, her);
    if (!spot) return;
    EXPECT_LT(glm::distance(enemy.object().position(), *spot), 10)
        << "she is at " << describe(enemy.object().position());
    EXPECT_FALSE(runUntil([&] { return !enemy.VetlaSearching; }, 7.9s));
    sendHerAway(enemy);
  }
}

}  // namespace
}  // namespace vetla
