#pragma once

#include <vector>

#include "platform/scene/math.h"

namespace vetla {

class Engine;

/// The navigation mesh, built from the scene's own colliders, and the agents that walk on it.
class Navigation {
 public:
  explicit Navigation(Engine& engine);
  ~Navigation();

  /// The corners of the way from one place to another, or to the nearest point that can be reached.
  std::vector<Vec3> findPath(Vec3 from, Vec3 to);

  /// Moves the agents by one physics step.
  void step();
};

}  // namespace vetla
