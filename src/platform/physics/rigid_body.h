#pragma once

#include "platform/scene/component.h"

namespace vetla {

/// Lets its object, with the colliders at and below it, fall and be pushed. A kinematic one is moved by others.
class RigidBody : public Component {
 public:
  float mass = 1;
  bool isKinematic = false;  ///< Change it with `setKinematic`.
  bool useGravity = true;

  SCENE_FIELDS(mass, isKinematic, useGravity)

  void setKinematic(bool kinematic);
  Vec3 velocity() const;
  void setVelocity(Vec3 velocity);
  /// A force acts for the next physics step.
  void addForce(Vec3 force);
  void addForceAtPosition(Vec3 force, Vec3 point);
};

/// Ties the body of its object to another body, or to the world. Remove the component to let go.
class HingeJoint : public Component {
 public:
  OptionalRef<RigidBody> connectedBody;
  Vec3 anchor{0};
  Vec3 axis = worldRight;

  SCENE_FIELDS(connectedBody, anchor, axis)
};

}  // namespace vetla
