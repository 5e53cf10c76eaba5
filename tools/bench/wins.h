#pragma once

#include <string>

#include "platform/app/engine.h"

namespace vetla {

/// Which games `measureWins` plays. An empty name takes every mode, or both ways of locking.
struct WinsChoice {
  int seeds = 20;
  int jobs = 4;
  std::string mode;   ///< "easy", "normal", "hard" or "extrem".
  std::string locks;  ///< "own" (each mode's own locks) or "every" (every lock).
  int group = 0;      ///< One placement group alone; 0 takes all of them.
  int seed = 0;       ///< One seed alone, in its own placement group; 0 takes `seeds` of them.
  bool tell = false;  ///< Prints what the player is about as he goes, as well as the outcome.
};

/// Plays whole games with both enemies awake, `seeds` of them for each mode with its own locks and as many with every
/// lock, spread over the placement groups, on up to `jobs` processes at once. It prints how often each mode is won,
/// and which set-ups never are. Returns the exit status; a name that is no mode or way of locking throws.
int measureWins(const Host& host, const WinsChoice& choice);

}  // namespace vetla
