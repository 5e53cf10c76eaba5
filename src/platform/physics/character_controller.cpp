/*
 * Carries out a character's move with a CapsuleMover made for that one move, then writes the
 * result back to the object. The mover first backs out of overlaps, then rises, walks and falls.
 * Its contacts become shoves on free bodies, and after that messages to the behaviours.
 */
#include "platform/physics/character_controller.h"

#include <algorithm>

#include "platform/app/engine.h"
#include "platform/physics/capsule_mover.h"
#include "platform/physics/physics_world.h"
#include "platform/scene/behaviour.h"

namespace vetla {
namespace {

constexpr float topShoveSpeed = 3;

void shove(const CapsuleMover::Contact& contact, Vec3 pace) {
  const Vec3 away = -normalizedOrZero(horizontal(contact.normal));
  // A pace of 5 straight at the body is cut to 3; one that leads away from it is negative and
  // shoves nothing.
  const float speed = std::min(glm::dot(pace, away), topShoveSpeed);
  if (speed > 0) contact.fixture->body->shove(away * speed, contact.point);
}

}  // namespace

void CharacterController::move(Vec3 motion) {
  if (!fixture_) return;
  PhysicsWorld& world = worldOf(*this);
  world.catchUp();
  CapsuleMover mover(*this, *fixture_, world.solids, glm::length(motion));
  const Vec3 start = mover.position();
  mover.pushOut();
  const Vec3 clearStart = mover.position();
  if (motion.y > 0) mover.rise(motion.y);
  mover.walk(horizontal(motion), grounded_);
  // `walk` has used the last move's answer by now. A move with no downward part leaves him
  // ungrounded, so the next one cannot step up.
  grounded_ = motion.y < 0 && mover.fall(-motion.y);
  mover.brushLooseBodies(horizontal(motion));

  const float deltaTime = engine().clock().deltaTime > 0 ? engine().clock().deltaTime : Clock::stepTime;
  // Measured from after the push out, so being squeezed out of something does not count as speed.
  velocity_ = (mover.position() - clearStart) / deltaTime;
  if (mover.position() != start)
    object().moveInStep(object().position() + mover.position() - start, object().rotation());

  std::vector<ControllerHit> hits;
  for (const CapsuleMover::Contact& contact : mover.contacts()) {
    Collider& collider = contact.fixture->collider;
    // The first contact with a collider stands for the rest, so it is shoved and reported once per
    // move.
    if (std::ranges::any_of(hits, [&](const ControllerHit& hit) { return &hit.collider == &collider; })) continue;
    if (contact.fixture->free) shove(contact, horizontal(motion) / deltaTime);
    const Vec3 direction = contact.normal.y > 0.5f ? worldDown : normalizedOrZero(horizontal(motion));
    hits.push_back({collider, contact.point, contact.normal, direction});
  }
  for (const ControllerHit& hit : hits)
    scene().tell(object(), Callback::controllerHit, [&](Behaviour& behaviour) { behaviour.onControllerHit(hit); });
}

void CharacterController::setHeight(float newHeight) {
  if (newHeight == height) return;
  // `feet` depends on the height, so it is read before the change. At scale 1, shrinking from 2 to
  // 1 lowers the object by 0.5.
  const Vec3 ground = feet();
  height = newHeight;
  object().setPosition(object().position() + ground - feet());
  reshape();
}

Geometry CharacterController::geometry() const {
  const Vec3 scale = glm::abs(object().scale());
  const float width = radius * std::max(scale.x, scale.z);
  return {Geometry::Kind::capsule, {width, std::max(width, height * scale.y / 2), width}};
}

REGISTER_COMPONENTS(CharacterController)

}  // namespace vetla
