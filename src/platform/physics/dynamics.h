#pragma once

#include "platform/physics/body.h"

namespace vetla {

/// Bullet's simulation: the free bodies, their joints, and the obstacles they meet. While every body sleeps, it idles.
class Dynamics {
 public:
  explicit Dynamics(const FixtureTree& solids);

  Body& add(RigidBody& rigidBody);
  /// Its fixtures must have left it.
  void remove(Body& body);
  void add(Joint& joint);
  void remove(Joint& joint);
  /// Makes the fixture a part of its body's shape, or an obstacle, or neither.
  void enter(Fixture& fixture);
  void leave(Fixture& fixture);

  void markMoved(Body& body);
  void markChanged(Body& body);
  /// Finds those whose `isKinematic` was written directly, as the tools do.
  void markSwitchedBodies();
  const std::vector<Body*>& staleBodies() const { return stale_; }
  /// Takes in the changes to the bodies that were marked. Their fixtures must be up to date.
  void catchUp();
  /// Takes in a move that the simulation did not make.
  void follow(Fixture& fixture, const btTransform& from);
  void wakeWithin(const Aabb& region);

  /// Simulates one step and moves the bodies' objects.
  void step();

 private:
  struct Link {
    Joint* joint;
    Body *own = nullptr, *connected = nullptr;
    std::unique_ptr<btTypedConstraint> constraint;
  };
  struct Dispatcher : btCollisionDispatcher {
    using btCollisionDispatcher::btCollisionDispatcher;
    bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override;
  };

  static btDefaultCollisionConstructionInfo poolSizes();
  void withdraw(Body& body);
  void rebuild(Body& body);
  void tie(Link& link);
  void untie(Link& link);
  void setObstacleSpeeds();
  void prepare(Body& body);
  void dampRolling();
  int substepsFor(const Body& body) const;
  void keepFromTunnelling(Body& body, Vec3 from) const;

  const FixtureTree& solids_;
  btRigidBody ground_{0, nullptr, nullptr};
  std::vector<std::unique_ptr<Body>> bodies_;
  std::vector<Body*> stale_;
  std::vector<Link> links_;
  std::vector<Fixture*> movingObstacles_;

  btDefaultCollisionConfiguration configuration_{poolSizes()};
  Dispatcher dispatcher_{&configuration_};
  btDbvtBroadphase broadphase_;
  btSequentialImpulseConstraintSolver solver_;
  btDiscreteDynamicsWorld world_{&dispatcher_, &broadphase_, &solver_, &configuration_};
};

}  // namespace vetla
