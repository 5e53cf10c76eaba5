#pragma once

#include "platform/settings/settings.h"

namespace vetla {

/// As stored. The store may hold a value that is none of these.
enum class Difficulty { normal = 0, easy = 1, hard = 2, extrem = 3 };

inline constexpr std::string_view difficultyKey = "DiffData";

inline Difficulty storedDifficulty(const Settings& settings) { return Difficulty(settings.getInt(difficultyKey)); }

}  // namespace vetla
