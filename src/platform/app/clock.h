#pragma once

#include <cstdint>

namespace vetla {

/// Game time. The engine advances it; the game may write `timeScale`.
struct Clock {
  static constexpr float stepTime = 0.02f;
  /// A stall longer than this is not caught up.
  static constexpr float longestFrame = 0.1f;

  float timeScale = 1;
  float deltaTime = 0;      ///< Inside a physics step, `stepTime`.
  float realDeltaTime = 0;  ///< Whatever the time scale.
  double time = 0;
  double realTime = 0;
  std::uint64_t frame = 0;
  std::uint64_t step = 0;
  float stepFraction = 0;  ///< How far the frame is from the last physics step to the next, 0 to 1.
};

}  // namespace vetla
