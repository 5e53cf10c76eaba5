#pragma once

#include "support/house_test.h"

namespace vetla {

/// A game in the real house, with short cuts to its items and locks. The presses are real; the walking is left out.
class ItemTest : public HouseTest {
 protected:
  /// The tag of what he holds, or the empty text.
  std::string_view held();
  /// Puts an item straight into his empty hand, or in place of what is there.
  void give(std::string_view tag);

  /// Puts him where he can see and reach the thing, crouching if he must, and looks at it. False if there is no such
  /// place.
  [[nodiscard]] bool standBefore(const Object& thing);
  /// Stands before it and presses the button that takes or uses.
  void pressOn(const Object& thing);
  /// The same with the open button. Waits for the thing to move.
  void open(const Object& thing);
  /// The first thing in the house with that tag.
  Object& tagged(std::string_view tag);

 private:
  std::optional<Vec3> viewpointFor(const Object& thing, float eyeHeight);
  bool roomToStand(Vec3 feet, float eyeHeight);
  void press(const Object& thing, std::string_view button);
};

}  // namespace vetla
