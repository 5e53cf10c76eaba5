#pragma once

#include <vector>

#include "pilot/pilot.h"

namespace vetla {

/// Something that he can go and do at once, with what he holds: take an item, or work a lock, a lid or a mechanism.
struct Errand {
  using Deed = void (*)(Pilot& pilot, Object& thing);

  Ref<Object> thing;
  Deed deed = nullptr;     ///< It includes the walk there.
  bool takesItem = false;  ///< So he will let go of what he holds.
  bool usesItem = false;
  /// It sets off a noise farther from it than anything he can see clattering beside it, such as a falling blade.
  bool loud = false;
};

/// The errands that would bring him nearer to the way out, as the house stands now. It has no memory, so it does not
/// matter how he came to be where he is.
std::vector<Errand> errandsToEscape(Scene& scene);
/// The same, toward a loaded crossbow in his hand.
std::vector<Errand> errandsToArm(Scene& scene);

}  // namespace vetla
