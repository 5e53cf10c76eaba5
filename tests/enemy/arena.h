#pragma once

#include <string>

#include "enemy/vetla.h"
#include "flow/difficulty.h"
#include "platform/navigation/agent.h"
#include "support/game_test.h"

namespace vetla {

/// One enemy at the origin of an open floor, facing +z, with every waypoint 40 ahead of her. The player is far behind
/// her, and the second enemy stands disabled in a corner.
class Arena : public GameTest {
 protected:
  void buildArena(const std::string& moreObjects = "") {
    std::string waypoints;
    for (int k = 1; k <= 16; ++k) waypoints += fmt::format("  - {{name: Nav{}, at: [0, 0, 40]}}\n", k);
    build(R"(
include: [house/player.yaml, house/controls.yaml, house/sound.yaml]
templates:
  - {name: TempNavObjects, destroyTempNav: {}}
  - {name: BearTrap}
parts:
  Player: {active: true, at: [0, 1.4, -45]}
objects:
  - {name: GameController, fournitureControl: {}}
  - {name: Golv, tag: golv, at: [0, -0.5, 0], BoxCollider: {size: [24, 1, 100]}, NavSurface: {}}
  - {name: VetlaParent, prefab: vetla, EnemyAIVetla: {enabled: true, attackDistance: 0}}
  - {name: VetlaParent (1), prefab: vetla, at: [-10, 0, -48]}
)" + waypoints +
          moreObjects);
    runFrame();
  }

  void setMode(Difficulty mode) { settings().setInt(difficultyKey, int(mode)); }
  void putPlayer(float x, float z) { object("Player").setPosition({x, 1.4f, z}); }
  EnemyAIVetla& enemy() { return get<EnemyAIVetla>("VetlaParent"); }
  Vec3 place() { return enemy().object().position(); }
  float groundSpeed() { return glm::length(get<NavAgent>("VetlaParent").velocity()); }

  int timesPlayedAnyOf(const std::string& stem) const {
    int times = 0;
    for (int take = 1; take <= 6; ++take) times += timesPlayed(fmt::format("{}_{}", stem, take));
    return times;
  }
};

}  // namespace vetla
