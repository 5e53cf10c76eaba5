#pragma once

#include "platform/scene/math.h"

namespace vetla {

/// One colour tinted by another.
inline Color operator*(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

}  // namespace vetla
