#pragma once

#include <array>
#include <string_view>

#include "pilot/pilot.h"

namespace vetla {

class EnemyAIVetla;
class pickUp;
class startADay;

/// How the game in the house stands.
class HouseView {
 public:
  /// The house must be loaded.
  explicit HouseView(Pilot& pilot);

  /// False once the house has been left.
  explicit operator bool() const { return bool(days_); }

  startADay& days() const;
  Object& player() const;
  pickUp& hand() const;
  std::array<EnemyAIVetla*, 2> enemies() const;
  int day() const;
  /// From the moment that a day is lost, or the game won, until he is out of bed again.
  bool betweenDays() const;
  /// What keeps him from playing as usual; empty if nothing does.
  std::string_view hindrance() const;

 private:
  Pilot& pilot_;
  Ref<startADay> days_;
};

}  // namespace vetla
