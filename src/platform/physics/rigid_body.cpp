/*
 * Connects the body and joint components to the simulation: enabling one registers it, disabling
 * one withdraws it. Velocities and forces go through freeBody, which yields nothing for a disabled
 * or kinematic body, so such calls do nothing or return zero.
 */
#include "platform/physics/rigid_body.h"

#include "platform/app/clock.h"
#include "platform/physics/physics_world.h"

namespace vetla {

void RigidBody::setKinematic(bool kinematic) {
  isKinematic = kinematic;
  // Marks the body, so that the next catch-up compares the new flag with what its fixtures hold.
  onMoved();
}

Vec3 RigidBody::velocity() const {
  const Body* body = freeBody();
  return body ? body->velocity() : Vec3(0);
}

void RigidBody::setVelocity(Vec3 velocity) {
  if (Body* body = freeBody()) body->setVelocity(velocity);
}

void RigidBody::addForce(Vec3 force) {
  // One step's worth of force goes in as a single push, so a lasting force must be added anew for
  // each step.
  if (Body* body = freeBody()) body->push(force * Clock::stepTime, body->centerOfMass());
}

void RigidBody::addForceAtPosition(Vec3 force, Vec3 point) {
  if (Body* body = freeBody()) body->push(force * Clock::stepTime, point);
}

bool RigidBody::asleep() const {
  const Body* body = freeBody();
  return !body || !body->awake();
}

void RigidBody::onEnable() { worldOf(*this).add(*this); }

void RigidBody::onDisable() { worldOf(*this).remove(*this); }

void RigidBody::onMoved() {
  if (body_) worldOf(*this).dynamics.markMoved(*body_);
}

Body* RigidBody::freeBody() const {
  if (!body_ || isKinematic) return nullptr;
  // Takes in reported changes first, so the caller reads or pushes the body as it now stands.
  worldOf(*this).catchUp();
  return body_;
}

void Joint::awake() {
  // Undoes the connected body's turn, leaving only the difference: if both are turned alike, the
  // result is no rotation.
  if (connectedBody) restRotation_ = glm::inverse(connectedBody->object().rotation()) * object().rotation();
}

void Joint::onEnable() { worldOf(*this).dynamics.add(*this); }

void Joint::onDisable() { worldOf(*this).dynamics.remove(*this); }

REGISTER_COMPONENTS(RigidBody, HingeJoint, ConeTwistJoint)

}  // namespace vetla
