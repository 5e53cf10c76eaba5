/*
 * Keeps one Bullet body and its scene object together. Assembling merges the solid fixtures into a
 * compound centred on their centre of mass, so Bullet's pose and the object's differ by
 * `localCenter_`, which `readPose` adds and `writePose` takes off again. Dynamics takes the body
 * out of Bullet's world before its shape is changed.
 */
#include "platform/physics/body.h"

#include <algorithm>

namespace vetla {
namespace {

constexpr float friction = 0.8f;
constexpr float leastMass = 0.001f;
constexpr float restingSpeed = 0.15f, restingSpin = 0.6f;
/// A needle would spin wildly about its length, so no axis turns more than this many times as easily as another.
constexpr float inertiaSpread = 4;

float volumeOf(const Fixture& fixture) {
  const btVector3 size = fixture.shape->bounds(btTransform::getIdentity()).Lengths();
  return size.x() * size.y() * size.z();
}

}  // namespace

Body::Body(RigidBody& rigidBody) : component(rigidBody) {
  bullet.setCollisionShape(&shape_);
  bullet.setUserPointer(this);
  bullet.setFriction(friction);
  bullet.setSleepingThresholds(restingSpeed, restingSpin);
  // Entering the world would otherwise replace the body's gravity with the world's;
  // `Dynamics::prepare` sets it instead.
  bullet.setFlags(BT_DISABLE_WORLD_GRAVITY);
}

void Body::setVelocity(Vec3 velocity) {
  bullet.setLinearVelocity(toBullet(velocity));
  wake();
}

void Body::push(Vec3 impulse, Vec3 point) {
  bullet.applyImpulse(toBullet(impulse), toBullet(point - centerOfMass()));
  wake();
}

void Body::shove(Vec3 pace, Vec3 point) {
  const btVector3 direction = toBullet(normalizedOrZero(pace));
  const float lag = glm::length(pace) - bullet.getVelocityInLocalPoint(toBullet(point - centerOfMass())).dot(direction);
  // The denominator is the speed gained per unit of impulse: a point that lags by 2 and gains 0.1
  // per unit needs an impulse of 20.
  if (lag > 0) push(fromBullet(direction) * lag / bullet.computeImpulseDenominator(toBullet(point), direction), point);
}

void Body::assemble() {
  dismantle();
  std::vector<Fixture*> solids = fixtures;
  std::erase_if(solids, [](const Fixture* fixture) { return fixture->isTrigger || !fixture->free; });
  const btTransform toLocal = poseOf(component.object()).inverse();

  float volume = 0;
  localCenter_.setZero();
  halfThickness_ = BT_LARGE_FLOAT;
  for (const Fixture* solid : solids) {
    volume += volumeOf(*solid);
    localCenter_ += toLocal(solid->bounds.Center()) * volumeOf(*solid);
    halfThickness_ = std::min(halfThickness_, solid->shape->halfThickness());
  }
  // Weighted by the volume of the box round each shape: 1 at x = 0 and 3 at x = 2 put the centre
  // at 1.5. Without any volume it stays at the object's origin.
  if (volume > 0) localCenter_ /= volume;
  for (const Fixture* solid : solids) {
    btTransform place = toLocal * solid->pose;
    place.getOrigin() -= localCenter_;
    shape_.addChildShape(place, &solid->shape->bullet());
  }

  const float mass = component.isKinematic ? 0 : std::max(component.mass, leastMass);
  btVector3 inertia(mass, mass, mass);
  if (!solids.empty()) shape_.calculateLocalInertia(mass, inertia);
  // An inertia of (0.1, 8, 8) gives a least of 2, and so becomes (2, 8, 8).
  const float least = inertia[inertia.maxAxis()] / inertiaSpread;
  inertia.setMax({least, least, least});
  bullet.setMassProps(mass, inertia);
  if (component.isKinematic) {
    bullet.setLinearVelocity({0, 0, 0});
    bullet.setAngularVelocity({0, 0, 0});
  }
  // This must follow the search for the centre, since it places the body by the new
  // `localCenter_`.
  readPose();
}

void Body::dismantle() {
  while (shape_.getNumChildShapes() > 0) shape_.removeChildShapeByIndex(0);
  // Removing a child leaves the compound's bounds as wide as they were, and adding one can only
  // widen them.
  shape_.recalculateLocalAabb();
}

bool Body::displaced() const {
  const btTransform pose = poseOf(component.object());
  return !samePose(btTransform(pose.getBasis(), pose(localCenter_)), bullet.getWorldTransform());
}

void Body::readPose() {
  const btTransform pose = poseOf(component.object());
  bullet.setCenterOfMassTransform(btTransform(pose.getBasis(), pose(localCenter_)));
}

void Body::writePose() {
  const btTransform& pose = bullet.getWorldTransform();
  component.object().moveInStep(fromBullet(pose(-localCenter_)), glm::normalize(fromBullet(pose.getRotation())));
}

Aabb Body::bounds() const {
  btVector3 min, max;
  bullet.getAabb(min, max);
  return Aabb::FromMM(min, max);
}

}  // namespace vetla
