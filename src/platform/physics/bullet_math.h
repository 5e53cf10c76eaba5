/*
 * Converts vectors, turns and poses between the engine's types and Bullet's, and grows, sweeps and
 * compares the results.
 */
#pragma once

#include <BulletCollision/BroadphaseCollision/btDbvt.h>
#include <LinearMath/btTransform.h>

#include "platform/scene/object.h"

namespace vetla {

using Aabb = btDbvtVolume;

inline btVector3 toBullet(Vec3 v) { return {v.x, v.y, v.z}; }
inline btQuaternion toBullet(Quat q) { return {q.x, q.y, q.z, q.w}; }
inline btTransform toBullet(Vec3 position, Quat rotation) {
  return btTransform(toBullet(rotation), toBullet(position));
}
inline Vec3 fromBullet(const btVector3& v) { return {v.x(), v.y(), v.z()}; }
// This constructor takes w first, where Bullet's takes it last.
inline Quat fromBullet(const btQuaternion& q) { return {q.w(), q.x(), q.y(), q.z()}; }
inline btTransform poseOf(const Object& object) { return toBullet(object.position(), object.rotation()); }

inline Aabb grown(Aabb bounds, float margin) {
  bounds.Expand({margin, margin, margin});
  return bounds;
}

/// All that `bounds` covers on its way.
inline Aabb swept(Aabb bounds, const btVector3& motion) {
  bounds.SignedExpand(motion);
  return bounds;
}

/// The same but for rounding.
inline bool samePose(const btTransform& a, const btTransform& b) {
  constexpr float tolerance = 1e-4f;
  const btMatrix3x3 turn = a.getBasis() - b.getBasis();
  // Two rows settle a rotation, as the third is their cross product. Squares are compared, so the
  // limit is 1e-8: a shift of 0.0002 gives 4e-8 and counts as a move.
  return a.getOrigin().distance2(b.getOrigin()) + turn[0].length2() + turn[1].length2() < tolerance * tolerance;
}

}  // namespace vetla
