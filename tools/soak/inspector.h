#pragma once

#include <array>
#include <map>
#include <optional>
#include <set>
#include <vector>

#include "soak/house_view.h"

namespace vetla {

class Room;
struct ItemKind;

/// Looks the game over after every frame, and throws a Fault at the first thing that is wrong.
class Inspector {
 public:
  explicit Inspector(Pilot& pilot) : pilot_(pilot) {}

  /// The enemies have been left disabled on purpose.
  bool oversleeping = false;

  void inspect();

 private:
  /// Where an enemy last showed a sign of life, and when.
  struct Sighting {
    Vec3 place{0};
    bool fit = false;  ///< Awake, and not knocked out.
    double time = 0;
  };
  /// What is remembered of one game in the house.
  struct Game {
    HouseView house;
    std::vector<const Room*> rooms;
    int day = 0;
    double dayBegan = 0;
    std::array<Sighting, 2> enemies;
    std::set<const ItemKind*> itemsSeen;
    /// Since when each thing has been outside every room.
    std::map<const void*, double> outsideSince;
  };

  void beginGame();
  void checkStore();
  void checkDayCounter();
  void checkEnemy(EnemyAIVetla& enemy, Sighting& last);
  void checkItems();
  bool hasBeenUsedUp(const ItemKind& kind);
  void checkInsideTheWorld(const Object& thing, const void* identity);
  double now() { return pilot_.engine().clock().time; }

  Pilot& pilot_;
  std::optional<Game> game_;
  double nextRound_ = 0;
};

}  // namespace vetla
