#pragma once

#include <optional>

#include "platform/physics/collider.h"

namespace vetla {

/// Walks its object, whose origin is at its feet, over the navigation mesh.
class NavAgent : public Locomotion {
 public:
  float speed = 3.5f;
  float stoppingDistance = 0;
  float angularSpeed = 360;  ///< Degrees a second.
  bool updateRotation = true;

  SCENE_FIELDS(within(speed, 0, 1000), within(stoppingDistance, 0, 1000), within(angularSpeed, 0, 100000),
               updateRotation)

  /// Cheap to repeat. An unreachable place means the nearest reachable one.
  void setDestination(Vec3 destination);
  /// It stays where it is, or where it is put, until it is given another.
  void clearDestination() { destination_.reset(); }
  /// Exactly zero while it stands.
  Vec3 velocity() const { return speed > 0 ? velocity_ : Vec3(0); }
  bool moving() const { return velocity() != Vec3(0); }

 private:
  friend class Traveller;

  void onEnable() override;
  void onDisable() override;

  std::optional<Vec3> destination_;
  Vec3 velocity_{0};
};

/// A box that agents plan around while it carves. While it does not, they take it for a closed door: they plan through
/// it, and come up to it squarely. It carves only at rest; agents wait for one that swings across their way.
class NavObstacle : public Component {
 public:
  Vec3 center{0};
  Vec3 size{1};
  bool carving = false;
  bool holdsAgents = false;  ///< While it does not carve, those who come up to it wait there.

  SCENE_FIELDS(center, size, carving, holdsAgents)

 private:
  void onEnable() override;
  void onDisable() override;
};

}  // namespace vetla
