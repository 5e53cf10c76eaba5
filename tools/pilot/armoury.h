#pragma once

#include <optional>
#include <string_view>

#include "pilot/chores.h"

namespace vetla {

/// The crossbow and the shotgun: he arms himself when it is on his way, and knocks out whoever comes at him while he
/// holds one that is loaded. He knows where they are only by what he sees and hears of them (`Senses`).
class Armoury {
 public:
  explicit Armoury(Pilot& pilot) : pilot_(pilot) {}

  /// An errand that brings a loaded crossbow into his hand, if that is worth a detour on the way to `next`.
  std::optional<Errand> errandBefore(const Errand& next);
  /// Whether he holds a loaded weapon and one of them comes for him within its range.
  bool hasTarget();
  /// Turns to the nearest of those and fires, while she is in his view. True if he fired.
  bool fight();

 private:
  /// The button that fires what he holds, or nothing if it is not loaded.
  std::string_view fireButton();
  float range();
  /// The one to shoot at, or -1.
  int target();

  Pilot& pilot_;
  double calmUntil_ = 0;
};

}  // namespace vetla
