#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/input/touch.h"

namespace vetla {

class Engine;
class TouchControls;

/// Touches are all the input that the game sees.
class Input {
 public:
  explicit Input(Engine& engine);
  ~Input();

  /// All but those that a widget has taken.
  const std::vector<Touch>& touches() const { return touches_; }
  /// "Horizontal" and "Vertical" run from -1 to 1. "Mouse X" and "Mouse Y" are how fast he swipes to look.
  float axis(std::string_view name) const;
  Vec3 acceleration{0};

  // From the window, a tool or a test; they count from the next frame.
  /// Without a `tapCount`, taps in quick succession on one spot are counted.
  void fingerDown(int fingerId, Vec2 position, int tapCount = 0);
  void fingerMove(int fingerId, Vec2 position);
  void fingerUp(int fingerId);
  /// Ends every touch without a tap.
  void cancelTouches();

  TouchControls& controls() { return *controls_; }
  void beginFrame();

 private:
  struct Tap {
    double time = -1;
    Vec2 position{0};
    int count = 0;
  };

  bool apply(const Touch& event);
  int countTap(Vec2 position);

  Engine& engine_;
  std::unique_ptr<TouchControls> controls_;
  std::vector<Touch> events_;
  std::vector<Touch> fingers_;
  std::vector<Touch> touches_;
  Tap lastTap_;
};

}  // namespace vetla
