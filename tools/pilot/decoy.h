#pragma once

#include "pilot/lookout.h"

namespace vetla {

/// Calls the enemies away from where he wants to go. They come to search where a board creaks or something falls: he
/// makes the noise well away from his goal and out of its sight, and goes there while they search.
class Decoy {
 public:
  Decoy(Pilot& pilot, Lookout& lookout) : pilot_(pilot), lookout_(lookout) {}

  /// True if he made the noise. `heldIsOfUse`: he needs what he holds for something that he could do now.
  bool lureAwayFrom(Object& goal, bool heldIsOfUse);

 private:
  /// Where she would search, she would neither see the goal nor be a short walk from it.
  bool farFrom(Object& goal, Vec3 noise);
  /// A creaking board that he can get to unseen, which is far from the goal, nearest first.
  std::optional<Vec3> boardToStepOn(Object& goal);

  Pilot& pilot_;
  Lookout& lookout_;
  double lastLure_ = -INFINITY;
};

}  // namespace vetla
