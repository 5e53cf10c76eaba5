#pragma once

#include "support/game_test.h"

namespace vetla {

/// The real house on the first day, with him on his feet and both enemies standing still.
class QuietHouse : public GameTest {
 protected:
  void SetUp() override;

  /// Puts him on the floor that lies under `point`.
  void standUnder(Vec3 point);
  /// Looks at a thing and presses the open button.
  void pressOn(const Object& thing);
};

}  // namespace vetla
