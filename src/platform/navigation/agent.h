#pragma once

#include "platform/scene/component.h"

namespace vetla {

/// Walks its object, whose origin is at its feet, over the navigation mesh.
class NavAgent : public Component {
 public:
  float speed = 3.5f;
  float stoppingDistance = 0;
  float angularSpeed = 360;  ///< Degrees a second.
  bool updateRotation = true;

  SCENE_FIELDS(speed, stoppingDistance, angularSpeed, updateRotation)

  /// Cheap to repeat. An unreachable place means the nearest reachable one.
  void setDestination(Vec3 destination);
  /// Exactly zero while it stands.
  Vec3 velocity() const;
  bool moving() const { return velocity() != Vec3(0); }
};

/// A box that agents plan around while it carves, and ignore while it does not.
class NavObstacle : public Component {
 public:
  Vec3 center{0};
  Vec3 size{1};
  bool carving = false;

  SCENE_FIELDS(center, size, carving)
};

}  // namespace vetla
