#pragma once

#include "platform/app/engine.h"

namespace vetla {

/// Plays whole games with both enemies awake, `seeds` of them for each mode with its own locks and as many with every
/// lock, spread over the placement groups, on up to `jobs` processes at once. It prints how often each mode is won,
/// and which set-ups never are. Returns the exit status.
int measureWins(const Host& host, int seeds, int jobs);

}  // namespace vetla
