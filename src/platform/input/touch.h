#pragma once

#include "platform/scene/math.h"

namespace vetla {

enum class TouchPhase { began, moved, stationary, ended, canceled };

struct Touch {
  int fingerId = 0;
  Vec2 position{0};  ///< In pixels from the bottom left.
  Vec2 deltaPosition{0};
  TouchPhase phase = TouchPhase::began;
  int tapCount = 1;

  bool lifted() const { return phase == TouchPhase::ended || phase == TouchPhase::canceled; }
};

}  // namespace vetla
