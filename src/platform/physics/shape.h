#pragma once

#include <btBulletCollisionCommon.h>

#include <memory>
#include <optional>
#include <vector>

#include "platform/physics/bullet_math.h"
#include "platform/physics/physics.h"

namespace vetla {

/// Where a convex shape comes closest to another.
struct Gap {
  float distance;  ///< Negative where they overlap.
  Vec3 point;      ///< On the other.
  Vec3 normal;     ///< Out of the other.
};

/// A convex part of a shape, in the world: all of it, or one triangle of a mesh.
struct Piece {
  const btConvexShape* convex = nullptr;  ///< Null for a triangle.
  btTransform pose;
  btVector3 corners[3];

  std::optional<Gap> gapTo(const btConvexShape& shape, const btTransform& shapePose) const;
};

/// A collider's geometry as Bullet wants it.
class Shape {
 public:
  explicit Shape(const Geometry& geometry);

  btCollisionShape& bullet() const { return *shape_; }
  /// Null for a mesh that is not convex.
  const btConvexShape* convex() const;
  Aabb bounds(const btTransform& pose) const;
  /// Half the least of its three sizes.
  float halfThickness() const;

  std::vector<Piece> piecesWithin(const Aabb& region, const btTransform& pose) const;
  bool touches(const btTransform& pose, const Shape& other, const btTransform& otherPose) const;
  /// Misses if the ray starts inside. The hit's collider is left for the caller to fill in.
  std::optional<RayHit> cast(const Ray& ray, float maxDistance, const btTransform& pose) const;

 private:
  std::unique_ptr<btTriangleMesh> triangles_;
  std::unique_ptr<btCollisionShape> shape_;
};

}  // namespace vetla
