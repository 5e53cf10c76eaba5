#pragma once

#include "platform/scene/component.h"

namespace vetla {

class Body;

/// Lets its object, with the colliders at and below it, fall and be pushed. A kinematic one is moved by others.
/// Bodies that are nested in one body, as the bones of a ragdoll are, pass through each other.
class RigidBody final : public Component {
 public:
  float mass = 1;
  bool isKinematic = false;  ///< Change it with `setKinematic`.
  bool useGravity = true;

  SCENE_FIELDS(within(mass, 0.001, 100000), isKinematic, useGravity)

  void setKinematic(bool kinematic);
  Vec3 velocity() const;
  void setVelocity(Vec3 velocity);
  /// A force acts for the next physics step.
  void addForce(Vec3 force);
  void addForceAtPosition(Vec3 force, Vec3 point);
  /// It has come to rest, and costs nothing until something disturbs it.
  bool asleep() const;

 private:
  friend class Dynamics;
  friend class PhysicsWorld;

  void onEnable() override;
  void onDisable() override;
  void onMoved() override;
  Body* freeBody() const;

  Body* body_ = nullptr;
};

/// Ties the body of its object to another body, or to the world. Remove the component to let go.
class Joint : public Component {
 public:
  OptionalRef<RigidBody> connectedBody;
  Vec3 anchor{0};
  Vec3 axis = worldRight;

  SCENE_FIELDS(connectedBody, anchor, axis)

 private:
  friend class Dynamics;

  void awake() override;
  void onEnable() override;
  void onDisable() override;

  /// How the object was turned, seen from the connected body, before any clip posed it. Limits count from there.
  Quat restRotation_ = noRotation;
};

/// Turns about its axis.
class HingeJoint : public Joint {
 public:
  std::optional<Vec2> limits;  ///< The least and the greatest turn, in degrees.

  MORE_SCENE_FIELDS(Joint, limits)
};

/// A shoulder or a hip. Its axis runs along the limb; the limits are in degrees.
class ConeTwistJoint : public Joint {
 public:
  float swingLimit = 45;
  float twistLimit = 20;

  MORE_SCENE_FIELDS(Joint, within(swingLimit, 0, 180), within(twistLimit, 0, 180))
};

}  // namespace vetla
