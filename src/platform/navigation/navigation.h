#pragma once

#include <memory>
#include <vector>

#include "platform/scene/math.h"

namespace vetla {

class Engine;
class NavMesh;

/// The navigation mesh, built from the scene's own colliders, and the agents that walk on it.
class Navigation {
 public:
  explicit Navigation(Engine& engine);
  ~Navigation();

  /// The corners of the way from one place to another, or to the nearest point that can be reached.
  std::vector<Vec3> findPath(Vec3 from, Vec3 to);

  /// Moves the agents by one physics step.
  void step();

 private:
  friend class NavAgent;
  friend class NavObstacle;
  friend class NavSurface;
  struct State;

  /// Null without a surface.
  NavMesh* mesh();

  Engine& engine_;
  std::unique_ptr<State> state_;
};

}  // namespace vetla
