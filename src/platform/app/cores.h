#pragma once

namespace vetla {

/// The cores that this program may run on, which can be fewer than the machine has; at least one.
int usableCores();

}  // namespace vetla
