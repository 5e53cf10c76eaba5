#pragma once

#include "flow/difficulty.h"
#include "support/game_test.h"

namespace vetla {

class Camera;
class EnemyAIVetla;
class pickUp;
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
  bool dayIsEnding();
  void enableEnemies(bool enabled);
  /// Stands him, or her, on that point of a floor.
  void putPlayer(Vec3 feet, float yaw = 0);
  void putEnemy(EnemyAIVetla& enemy, Vec3 feet, float yaw = 0);
  /// Stands him on whatever floor lies under the point.
  void putPlayerUnder(Vec3 point);
  /// Stands her there, facing him, and sets her going.
  void putEnemyFacingHim(EnemyAIVetla& enemy, Vec3 feet);

  void faceAndTap(const Object& thing, std::string_view button = "OpenDoorButton");
  /// Whether he, or someone standing at that point, is in the room.
  bool isIn(std::string_view room) { return isIn(room, feet()); }
  bool isIn(std::string_view room, Vec3 feet);

  Object& player() { return object("Player"); }
  Vec3 feet();
  pickUp& hand();
  Camera& view();
  Walker& walker() { return pilot().walker(); }
  EnemyAIVetla& firstEnemy();
  EnemyAIVetla& secondEnemy();
  startADay& days();
};

}  // namespace vetla
