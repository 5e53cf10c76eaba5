#pragma once

#include <array>
#include <optional>
#include <vector>

#include "pilot/pilot.h"

namespace vetla {

/// Whatever a finger could press now.
std::vector<Object*> showingButtons(Pilot& pilot);

/// Fingers with a will of their own, which come down, drag and lift while the pilot's are busy.
class StrayFingers {
 public:
  StrayFingers(Pilot& pilot, Random& random) : pilot_(pilot), random_(random) {}

  /// On average. At 0 they keep off the screen.
  float touchesPerSecond = 0;

  /// Between frames.
  void move();
  void liftAll();

 private:
  struct Finger {
    std::optional<Vec2> position;
    Vec2 speed{0};
    double liftTime = 0;
  };

  void touch(Finger& finger);
  int idOf(const Finger& finger) const;

  Pilot& pilot_;
  Random& random_;
  std::array<Finger, 3> fingers_;
};

}  // namespace vetla
