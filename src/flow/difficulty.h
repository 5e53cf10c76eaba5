#pragma once

#include "platform/settings/settings.h"

namespace vetla {

/// As stored. The store may hold a value that is none of these.
enum class Difficulty { normal = 0, easy = 1, hard = 2, extrem = 3 };

inline constexpr std::string_view difficultyKey = "DiffData";
// The other settings that make a game harder. Each is 1 when it is on.
inline constexpr std::string_view fogKey = "fogOnOff";
inline constexpr std::string_view extremFogKey = "fogOnExtreme";
inline constexpr std::string_view extraLocksKey = "twoLocksOnOff";

inline Difficulty storedDifficulty(const Settings& settings) { return Difficulty(settings.getInt(difficultyKey)); }

}  // namespace vetla
