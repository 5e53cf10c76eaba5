#pragma once

#include <btBulletDynamicsCommon.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/physics/shape.h"

namespace vetla {

class Body;

/// What physics knows of a live collider.
struct Fixture {
  Collider& collider;
  /// Counts up as colliders come alive. Whatever has an order is ordered by this, never by address.
  std::uint64_t id;

  std::unique_ptr<Shape> shape;
  Vec3 scale{0};
  btTransform pose, poseAtLastStep;
  Aabb bounds;
  bool isTrigger = false;
  btDbvtNode* leaf = nullptr;

  std::vector<const Object*> ancestors;  ///< To notice a change of parent by.
  Body* body = nullptr;
  bool free = false;    ///< Its body is not kinematic.
  bool walks = false;   ///< It is, or is part of, a character or an agent.
  bool mobile = false;  ///< It has a body, walks, is animated or has been seen to move.
  /// What bodies collide with, for a solid that is not part of a free body itself.
  std::unique_ptr<btRigidBody> obstacle;

  bool stale = false;    ///< Its object has moved since the pose was read.
  bool changed = true;   ///< The shape and the owner must be found anew.
  bool stirred = false;  ///< It has moved or appeared since triggers were last tested.
};

/// Finds fixtures by where they are.
class FixtureTree {
 public:
  using Filter = std::function<bool(const Fixture&)>;

  /// Adds it, or takes note of its new bounds.
  void place(Fixture& fixture);
  void remove(Fixture& fixture);

  /// Those whose bounds meet `region`, by id.
  std::vector<Fixture*> within(const Aabb& region) const;
  std::optional<RayHit> cast(const Ray& ray, float maxDistance, const Filter& accepts) const;

 private:
  /// Rebuilds the tree once many leaves have gone in one by one, as a whole house does when it loads.
  void tidy() const;

  mutable btDbvt tree_;
  mutable btAlignedObjectArray<const btDbvtNode*> stack_;
  mutable int untidyLeaves_ = 0;
};

}  // namespace vetla
