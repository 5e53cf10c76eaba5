#pragma once

#include <optional>
#include <vector>

#include "pilot/floor_grid.h"
#include "pilot/pilot.h"

namespace vetla {

class EnemyAIVetla;

/// Keeps the scripted player out of the enemies' reach. He is the faster, so it is enough to go only where he would be
/// before them, and to give ground while there is no such way to where he is going.
class Lookout {
 public:
  explicit Lookout(Pilot& pilot) : pilot_(pilot) {}

  /// Whether an enemy is up and about, and he is where she can come.
  bool atRisk();
  /// Whether he must drop what he is doing.
  bool inDanger();
  /// Takes him to within a few steps of the thing, by a way and at a time that are safe, or as far as the enemies can
  /// go. False if he has tired of waiting for such a time.
  bool sneakUpTo(Object& thing);

 private:
  using Cell = FloorGrid::Cell;

  struct Threat {
    std::vector<float> distanceTo;  ///< By cell, as she would walk.
    float speed;
    float seconds;  ///< How far ahead it is worth looking.
  };

  std::vector<const EnemyAIVetla*> enemiesAbout();
  void learnTheHouse();
  void takeStock();
  void markDelays();
  Threat threatFrom(const EnemyAIVetla& enemy);
  /// How far out of their reach he would be on that cell, so long from now.
  float leeway(Cell cell, float seconds) const;
  Cell lastCellOnTheWayTo(Object& thing);
  FloorGrid::Distances safeWays(Cell from);
  Cell bestRefuge(const FloorGrid::Distances& ways, Cell from) const;
  void runToward(Cell cell, const FloorGrid::Distances& ways);
  Vec3 feet();

  Pilot& pilot_;
  std::optional<FloorGrid> grid_;
  std::vector<float> depths_;  ///< By cell: how far it is from the nearest doorway.
  std::vector<Cell> noisyCells_;
  std::vector<Threat> threats_;
  std::vector<float> delays_;  ///< By cell: what a closed door, a bear trap or a noise costs him, in units of walking.
  double nextLook_ = 0;
};

}  // namespace vetla
