#pragma once

#include <stdexcept>

namespace vetla {

/// The game has done something that it never may, whatever the player does.
struct Fault : std::runtime_error {
  using std::runtime_error::runtime_error;
};

}  // namespace vetla
