#pragma once

#include "flow/difficulty.h"
#include "support/game_test.h"

namespace vetla {

class EnemyAIVetla;
class startADay;

/// A game in the real house.
class HouseTest : public GameTest {
 protected:
  struct Game {
    Difficulty difficulty = Difficulty::normal;
    int placementGroup = 1;
    bool enemies = true;  ///< If not, they stand at their start points until the next day enables them.
  };

  /// Loads the house and runs until he has the controls. Store any other settings first.
  void startGame(Game game);
  void startGame() { startGame(Game{}); }
  /// Runs until he has the controls on that day.
  [[nodiscard]] bool runUntilDay(int day, Seconds longest = 40s);
  bool hasTheControls();
  void enableEnemies(bool enabled);
  /// Stands him, or her, on that point of a floor.
  void putPlayer(Vec3 feet, float yaw = 0);
  void putEnemy(EnemyAIVetla& enemy, Vec3 feet, float yaw = 0);
  /// Stands him on whatever floor lies under the point.
  void putPlayerUnder(Vec3 point);

  Object& player() { return object("Player"); }
  EnemyAIVetla& firstEnemy();
  EnemyAIVetla& secondEnemy();
  startADay& days();
};

}  // namespace vetla
