#pragma once

#include <map>

#include "platform/physics/dynamics.h"
#include "platform/physics/triggers.h"

namespace vetla {

/// The inside of Physics. Components report that they have changed; the changes are read when next they matter.
class PhysicsWorld {
 public:
  void add(Collider& collider);
  void remove(Collider& collider);
  void add(RigidBody& rigidBody);
  void remove(RigidBody& rigidBody);
  void markMoved(Fixture& fixture);
  void markChanged(Fixture& fixture);

  /// Reads every change that was reported.
  void catchUp() { catchUp(Mover::game); }
  void step();

  FixtureTree solids, volumes;
  Dynamics dynamics{solids};

 private:
  enum class Mover { game, simulation };

  void catchUp(Mover mover);
  void rebuild(Fixture& fixture);
  void findOwners(Fixture& fixture);
  void readPose(Fixture& fixture);
  FixtureTree& treeOf(const Fixture& fixture) { return fixture.isTrigger ? volumes : solids; }

  Triggers triggers_{solids, volumes};
  std::map<std::uint64_t, Fixture> fixtures_;
  std::vector<Fixture*> stale_;
  std::uint64_t nextId_ = 0;
};

PhysicsWorld& worldOf(const Component& component);

}  // namespace vetla
