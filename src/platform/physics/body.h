#pragma once

#include "platform/physics/fixture.h"
#include "platform/physics/rigid_body.h"

namespace vetla {

/// What physics knows of a live RigidBody.
class Body {
 public:
  explicit Body(RigidBody& rigidBody);

  bool awake() const { return simulated && bullet.isActive(); }
  void wake() { bullet.activate(true); }
  Vec3 centerOfMass() const { return fromBullet(bullet.getCenterOfMassPosition()); }
  Vec3 velocity() const { return fromBullet(bullet.getLinearVelocity()); }
  void setVelocity(Vec3 velocity);
  void push(Vec3 impulse, Vec3 point);
  /// Pushes `point` until it moves as fast as `pace` does, in that direction.
  void shove(Vec3 pace, Vec3 point);

  /// Makes one shape of its solid fixtures, and finds its centre of mass and inertia.
  void assemble();
  /// Forgets the fixtures' shapes, before one of them goes.
  void dismantle();
  /// Whether the object is somewhere else than the simulation left it.
  bool displaced() const;
  void readPose();
  void writePose();
  float halfThickness() const { return halfThickness_; }
  Aabb bounds() const;

  RigidBody& component;
  btRigidBody bullet{0, nullptr, nullptr};
  std::vector<Fixture*> fixtures;
  const Object* family = nullptr;  ///< The topmost object with a body, at or above its own.
  bool simulated = false;          ///< It is in Bullet's world, as all but the kinematic ones are.
  bool usesGravity = true;
  bool stale = false;               ///< Its object has moved since the pose was read.
  bool changed = true;              ///< It must be assembled anew.
  bool displacedSinceStep = false;  ///< By the game, or by a parent that carries it.

 private:
  btCompoundShape shape_{false};
  btVector3 localCenter_{0, 0, 0};
  float halfThickness_ = 0;
};

}  // namespace vetla
