/*
 * Builds a Bullet shape from a collider's geometry and answers where it lies, what it touches and
 * where a ray meets it. A shape is either one convex piece or a mesh of triangles, and touch tests
 * on a mesh go piece by piece. Cheap direct answers for balls, boxes and middles held in a box
 * come first; Bullet's general closest-point search takes what remains. Rays at boxes are worked
 * out here, the others by Bullet, and a ray that starts inside a convex shape misses it.
 */
#include "platform/physics/shape.h"

#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>
#include <LinearMath/btConvexHullComputer.h>

#include <algorithm>

#include "platform/assets/model.h"

namespace vetla {
namespace {

// The constructor raises each half-size to at least this, so a collider with no height still
// becomes 0.01 thick.
constexpr float leastHalfSize = 0.005f;
constexpr float edgeRounding = 0.01f;
/// Things at rest on each other lie up to this far apart.
constexpr float touchingDistance = 0.01f;

std::unique_ptr<btCollisionShape> makeBox(Vec3 halfSize) {
  auto box = std::make_unique<btBoxShape>(toBullet(halfSize));
  // Bullet has already cut the margin of a thin box to a tenth of its least half-size, and the
  // smaller value must stand. A half-size of 0.5 ends with 0.01, one of 0.005 with 0.0005. The
  // box's outer size does not change.
  box->setMargin(std::min(edgeRounding, box->getMargin()));
  return box;
}

std::unique_ptr<btCollisionShape> makeCapsule(Vec3 halfSize) {
  if (halfSize.y <= halfSize.x) return std::make_unique<btSphereShape>(halfSize.x);
  // Bullet wants the length between the centres of the two round ends. A radius of 0.3 and a
  // half-height of 0.9 give 2 * 0.6 = 1.2, which makes 1.8 with the ends. With no length left, the
  // case above makes a ball.
  return std::make_unique<btCapsuleShape>(halfSize.x, 2 * (halfSize.y - halfSize.x));
}

std::unique_ptr<btCollisionShape> makeHull(const Geometry& geometry) {
  std::vector<Vec3> points;
  for (const Surface& surface : geometry.mesh->surfaces)
    for (const Vec3 position : surface.positions) points.push_back(position * geometry.meshScale);
  // Keeps only the outermost points, since those inside add nothing to a hull but cost time in
  // each test.
  btConvexHullComputer outline;
  outline.compute(&points.front().x, sizeof(Vec3), int(points.size()), 0, 0);

  auto hull = std::make_unique<btConvexHullShape>();
  // A hull wears its margin outside its points, so it ends up this much larger than the mesh on
  // every side.
  hull->setMargin(edgeRounding);
  // Passing false puts off the bounds, which are then worked out once, after the last point.
  for (int i = 0; i < outline.vertices.size(); ++i) hull->addPoint(outline.vertices[i], false);
  hull->recalcLocalAabb();
  return hull;
}

std::unique_ptr<btTriangleMesh> makeTriangles(const Geometry& geometry) {
  auto triangles = std::make_unique<btTriangleMesh>();
  for (const Surface& surface : geometry.mesh->surfaces) {
    const auto corner = [&](std::size_t i) {
      return toBullet(surface.positions[surface.indices[i]] * geometry.meshScale);
    };
    // Indices left over at the end that make no whole triangle are dropped: of seven, those at 0
    // to 5 make two triangles.
    for (std::size_t i = 0; i + 2 < surface.indices.size(); i += 3)
      triangles->addTriangle(corner(i), corner(i + 1), corner(i + 2));
  }
  return triangles;
}

/// Without `depth`, which is slow, shapes that overlap deeply have no gap.
std::optional<Gap> gapBetween(const btConvexShape& shape, const btTransform& pose, const btConvexShape& other,
                              const btTransform& otherPose, btConvexPenetrationDepthSolver* depth = nullptr) {
  btVoronoiSimplexSolver simplex;
  btGjkPairDetector::ClosestPointInput input;
  input.m_transformA = pose;
  input.m_transformB = otherPose;
  btPointCollector closest;
  btGjkPairDetector(&shape, &other, &simplex, depth).getClosestPoints(input, closest, nullptr);
  if (!closest.m_hasResult) return {};
  // The point lies on the second shape and the normal leads from it towards the first. The
  // distance is negative where they overlap.
  return Gap{closest.m_distance, fromBullet(closest.m_pointInWorld), fromBullet(closest.m_normalOnBInWorld)};
}

std::optional<Gap> gapBetween(const btConvexShape& shape, const btTransform& pose, const Piece& piece,
                              btConvexPenetrationDepthSolver* depth = nullptr) {
  if (piece.convex) return gapBetween(shape, pose, *piece.convex, piece.pose, depth);
  btTriangleShape triangle(piece.corners[0], piece.corners[1], piece.corners[2]);
  // The triangle has no thickness, so gaps are measured to the surface itself.
  triangle.setMargin(0);
  return gapBetween(shape, pose, triangle, piece.pose, depth);
}

/// Bullet's rays only come within a hundredth of a convex shape, and floors and walls are boxes.
std::optional<RayHit> castAtBox(const btBoxShape& box, const Ray& ray, float maxDistance, const btTransform& pose) {
  // Works in the box's own space, where each axis has two flat faces. The ray is inside the box
  // from the last of the three entries to the first of the three exits.
  const btVector3 half = box.getHalfExtentsWithMargin();
  const btVector3 origin = pose.invXform(toBullet(ray.origin));
  // Multiplying from the left applies the inverse rotation, which brings the direction into the
  // box's space.
  const btVector3 direction = toBullet(ray.direction) * pose.getBasis();
  float enter = -BT_LARGE_FLOAT, leave = maxDistance;
  btVector3 normal(0, 0, 0);
  for (int axis = 0; axis < 3; ++axis) {
    // A ray along these faces never crosses them, and dividing by its direction would blow up. It
    // misses if it starts outside them; otherwise the other axes decide.
    if (std::abs(direction[axis]) < SIMD_EPSILON) {
      if (std::abs(origin[axis]) > half[axis]) return {};
      continue;
    }
    // The face met first looks against the ray. With a half-size of 1, a start at -3 and a
    // direction of +1, the side is -1, the entry 2 and the exit 4.
    const float side = direction[axis] > 0 ? -1 : 1;
    const float near = (side * half[axis] - origin[axis]) / direction[axis];
    leave = std::min(leave, (-side * half[axis] - origin[axis]) / direction[axis]);
    if (near <= enter) continue;
    enter = near;
    normal = pose.getBasis().getColumn(axis) * side;
  }
  // A negative entry means that the ray starts inside the box or has it behind. Since the exit
  // began at maxDistance, a box out of range fails here too.
  if (enter < 0 || enter > leave) return {};
  return RayHit{nullptr, ray.origin + ray.direction * enter, fromBullet(normal), enter};
}

/// Whether `point` lies inside a round shape by more than any rounding could undo. A ray from there misses it.
bool isDeepInside(const btCollisionShape& shape, const btTransform& pose, const btVector3& point) {
  constexpr float depth = 0.01f;
  const btVector3 local = pose.invXform(point);
  switch (shape.getShapeType()) {
    case SPHERE_SHAPE_PROXYTYPE: return local.length() < static_cast<const btSphereShape&>(shape).getRadius() - depth;
    case CAPSULE_SHAPE_PROXYTYPE: {
      const auto& capsule = static_cast<const btCapsuleShape&>(shape);
      btVector3 axis(0, 0, 0);
      axis[capsule.getUpAxis()] = 1;
      // Finds the nearest point of the spine. With a half-height of 0.6 and a radius of 0.3, a
      // point 0.8 up the axis is clamped to 0.6, lies 0.2 away and is inside, as 0.2 is below
      // 0.29.
      const float along = btClamped(local.dot(axis), -capsule.getHalfHeight(), capsule.getHalfHeight());
      return (local - axis * along).length() < capsule.getRadius() - depth;
    }
    default: return false;
  }
}

/// How far a ball lies from a box, a capsule or another ball, worked out directly, as the general search would find it
/// but in a tenth of the time: most triggers that move are balls. Null for other shapes.
std::optional<float> gapFromBall(const btSphereShape& ball, const btVector3& centre, const btConvexShape& other,
                                 const btTransform& otherPose) {
  const btVector3 local = otherPose.invXform(centre);
  // Each shape is a core, rounded by its margin: a box a little smaller than itself, a capsule its spine.
  btVector3 nearest;
  switch (other.getShapeType()) {
    case BOX_SHAPE_PROXYTYPE: {
      const btVector3 half = static_cast<const btBoxShape&>(other).getHalfExtentsWithoutMargin();
      // Clamping each axis gives the core's point nearest to the ball's centre, or the centre
      // itself if it lies in the core.
      for (int axis = 0; axis < 3; ++axis) nearest[axis] = btClamped(local[axis], -half[axis], half[axis]);
      break;
    }
    case CAPSULE_SHAPE_PROXYTYPE: {
      const auto& capsule = static_cast<const btCapsuleShape&>(other);
      nearest.setZero();
      nearest[capsule.getUpAxis()] =
          btClamped(local[capsule.getUpAxis()], -capsule.getHalfHeight(), capsule.getHalfHeight());
      break;
    }
    case SPHERE_SHAPE_PROXYTYPE: nearest.setZero(); break;
    default: return {};
  }
  // For a capsule or a ball the margin is its whole radius. A box with a half-size of 1 and a
  // margin of 0.01 has a core of 0.99; a ball of radius 0.5 centred 2 along an axis is then 2 -
  // 0.99 - 0.01 - 0.5 = 0.5 away.
  return (local - nearest).length() - other.getMargin() - ball.getRadius();
}

// The gap is the same from either side, so whichever shape is the ball goes first. With no ball,
// or a ball and a hull, it is null and touches goes on to its other tests.
std::optional<float> roundGap(const btConvexShape& shape, const btTransform& pose, const btConvexShape& other,
                              const btTransform& otherPose) {
  if (shape.getShapeType() == SPHERE_SHAPE_PROXYTYPE)
    return gapFromBall(static_cast<const btSphereShape&>(shape), pose.getOrigin(), other, otherPose);
  if (other.getShapeType() == SPHERE_SHAPE_PROXYTYPE)
    return gapFromBall(static_cast<const btSphereShape&>(other), otherPose.getOrigin(), shape, pose);
  return {};
}

/// Whether a box holds the middle of another shape in its core, inside its rounded edges. The middle of a box or a
/// capsule is in its own core, so one whose middle lies there overlaps the box for certain, however the rest lies.
/// A hull's origin may lie outside it.
bool holdsMiddle(const btConvexShape& shape, const btTransform& pose, const btConvexShape& other,
                 const btTransform& otherPose) {
  const int otherType = other.getShapeType();
  if (otherType != BOX_SHAPE_PROXYTYPE && otherType != CAPSULE_SHAPE_PROXYTYPE) return false;
  const btVector3& point = otherPose.getOrigin();
  if (shape.getShapeType() != BOX_SHAPE_PROXYTYPE) return false;
  const btVector3 local = pose.invXform(point);
  const btVector3 half = static_cast<const btBoxShape&>(shape).getHalfExtentsWithoutMargin();
  return std::abs(local.x()) <= half.x() && std::abs(local.y()) <= half.y() && std::abs(local.z()) <= half.z();
}

struct TriangleCollector : btTriangleCallback {
  btTransform pose;
  std::vector<Piece> pieces;

  void processTriangle(btVector3* corners, int, int) override {
    // The corners are in the mesh's own space, so each piece carries the pose that places it.
    pieces.push_back({nullptr, pose, {corners[0], corners[1], corners[2]}});
  }
};

}  // namespace

std::optional<Gap> Piece::gapTo(const btConvexShape& shape, const btTransform& shapePose) const {
  // With the depth solver, shapes that overlap deeply also get a distance and a normal, which
  // touches can do without.
  btGjkEpaPenetrationDepthSolver depth;
  return gapBetween(shape, shapePose, *this, &depth);
}

Shape::Shape(const Geometry& geometry) {
  const Vec3 halfSize = glm::max(geometry.halfSize, leastHalfSize);
  switch (geometry.kind) {
    case Geometry::Kind::box: shape_ = makeBox(halfSize); break;
    case Geometry::Kind::capsule: shape_ = makeCapsule(halfSize); break;
    case Geometry::Kind::hull: shape_ = makeHull(geometry); break;
    case Geometry::Kind::mesh:
      triangles_ = makeTriangles(geometry);
      // Bullet's mesh shape refers to the triangles without owning them, so triangles_ must live
      // as long as shape_.
      shape_ = std::make_unique<btBvhTriangleMeshShape>(triangles_.get(), true);
      break;
  }
}

// Only a mesh has triangles_, so without them the shape is a box, ball, capsule or hull, and all
// of these are convex in Bullet.
const btConvexShape* Shape::convex() const { return triangles_ ? nullptr : static_cast<btConvexShape*>(shape_.get()); }

Aabb Shape::bounds(const btTransform& pose) const {
  btVector3 min, max;
  shape_->getAabb(pose, min, max);
  return Aabb::FromMM(min, max);
}

float Shape::halfThickness() const {
  const btVector3 half = bounds(btTransform::getIdentity()).Extents();
  return half[half.minAxis()];
}

std::vector<Piece> Shape::piecesWithin(const Aabb& region, const btTransform& pose) const {
  // A convex shape comes back whole, even if it lies outside the region.
  if (convex()) return {Piece{convex(), pose}};
  btVector3 min, max;
  // The region is turned into the mesh's space and boxed again, which can enlarge it. Some
  // triangles may therefore lie outside, and callers must still measure each one.
  btTransformAabb(region.Mins(), region.Maxs(), 0, pose.inverse(), min, max);
  TriangleCollector collector;
  collector.pose = pose;
  static_cast<btConcaveShape&>(*shape_).processAllTriangles(&collector, min, max);
  return std::move(collector.pieces);
}

bool Shape::touches(const btTransform& pose, const Shape& other, const btTransform& otherPose) const {
  // With a mesh on this side the two swap places, which happens once at most because the other
  // must be convex. Two meshes never touch.
  if (!convex()) return other.convex() && other.touches(otherPose, *this, pose);
  if (other.convex()) {
    if (const std::optional<float> gap = roundGap(*convex(), pose, *other.convex(), otherPose))
      return *gap < touchingDistance;
    // Most pairs of the rest are a body or a fist well inside a zone.
    if (holdsMiddle(*other.convex(), otherPose, *convex(), pose) ||
        holdsMiddle(*convex(), pose, *other.convex(), otherPose))
      return true;
  }
  return std::ranges::any_of(other.piecesWithin(grown(bounds(pose), touchingDistance), otherPose),
                             [&](const Piece& piece) {
                               const std::optional<Gap> gap = gapBetween(*convex(), pose, piece);
                               // This search runs without the depth solver, so no gap means a deep
                               // overlap and counts as touching. Shapes 0.005 apart touch, those
                               // 0.02 apart do not.
                               return !gap || gap->distance < touchingDistance;
                             });
}

std::optional<RayHit> Shape::cast(const Ray& ray, float maxDistance, const btTransform& pose) const {
  if (shape_->getShapeType() == BOX_SHAPE_PROXYTYPE)
    return castAtBox(static_cast<const btBoxShape&>(*shape_), ray, maxDistance, pose);

  const btTransform from = toBullet(ray.origin, noRotation);
  // Most rays that meet a capsule start in it: those of the one whose eye it holds.
  if (isDeepInside(*shape_, pose, from.getOrigin())) return {};
  const btTransform to = toBullet(ray.origin + ray.direction * maxDistance, noRotation);
  // Bullet needs an object to name in its result; the shape and pose that it tests are passed
  // separately.
  btCollisionObject target;
  btCollisionWorld::ClosestRayResultCallback result(from.getOrigin(), to.getOrigin());
  btCollisionWorld::rayTestSingle(from, to, &target, shape_.get(), pose, result);
  if (!result.hasHit()) return {};
  if (convex()) {
    // A ball of no radius stands for the ray's start. At zero distance or less the start is in or
    // on the shape, and the hit is dropped. A mesh has no inside, so it skips this.
    const std::optional<Gap> start = gapBetween(btSphereShape(0), from, *convex(), pose);
    if (!start || start->distance <= 0) return {};
  }
  // The fraction counts along the whole ray: 0.25 of a maxDistance of 8 is 2. The collider stays
  // null until FixtureTree::cast fills it in.
  return RayHit{nullptr, fromBullet(result.m_hitPointWorld), normalizedOrZero(fromBullet(result.m_hitNormalWorld)),
                result.m_closestHitFraction * maxDistance};
}

}  // namespace vetla
