#pragma once

#include <optional>
#include <vector>

#include "platform/navigation/agent.h"
#include "platform/navigation/nav_mesh.h"

namespace vetla {

/// The live obstacles. One is carved when it has come to rest: a door that is only half open would otherwise close its
/// doorway, and send whoever opened it the long way round.
class Obstacles {
 public:
  void add(NavObstacle& obstacle);
  void remove(NavObstacle& obstacle);
  /// Call it every step.
  void watch();
  void carveInto(NavMesh& mesh);
  void forgetMesh() { changed_ = true; }

  /// Whether one that is on the move comes within `margin` of an agent at `point`.
  bool swingsAt(Vec3 point, float margin) const;
  /// Whether a closed door that holds agents lies across a walk from one point to the other.
  bool holdsBetween(Vec3 from, Vec3 to) const;
  /// The closed door, if any, that a walk from one point to the other goes through.
  const Footprint* doorBetween(Vec3 from, Vec3 to) const;

 private:
  struct Entry {
    NavObstacle* obstacle;
    Footprint footprint;
    bool carving;
    int stepsUntilRest = 0;
  };

  std::vector<Entry> entries_;
  bool changed_ = false;
};

}  // namespace vetla
