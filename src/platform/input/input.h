#pragma once

#include <deque>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input/touch.h"

namespace vetla {

/// Touches are all the input that the game sees.
class Input {
 public:
  const std::vector<Touch>& touches() const { return touches_; }
  /// "Horizontal" and "Vertical" run from -1 to 1. "Mouse X" and "Mouse Y" are how fast he swipes to look.
  float axis(std::string_view name) const;
  Vec3 acceleration{0};

  // From the window, a tool or a test; they count from the next frame.
  void fingerDown(int fingerId, Vec2 position);
  void fingerMove(int fingerId, Vec2 position);
  void fingerUp(int fingerId);

 private:
  std::vector<Touch> touches_;
};

}  // namespace vetla
