#pragma once

#include "platform/settings/settings.h"

namespace vetla {

/// As stored.
enum class Difficulty { normal = 0, easy = 1, hard = 2, extrem = 3 };

inline constexpr std::string_view difficultyKey = "DiffData";
// The other settings that make a game harder. Each is 1 when it is on.
inline constexpr std::string_view fogKey = "fogOnOff";
inline constexpr std::string_view extremFogKey = "fogOnExtreme";
inline constexpr std::string_view extraLocksKey = "twoLocksOnOff";

/// A stored value that is none of the modes is read as easy, which asks the least of him.
inline Difficulty storedDifficulty(const Settings& settings) {
  const int stored = settings.getInt(difficultyKey);
  return stored >= int(Difficulty::normal) && stored <= int(Difficulty::extrem) ? Difficulty(stored) : Difficulty::easy;
}

}  // namespace vetla
