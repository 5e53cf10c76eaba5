/*
 * Keeps a fixture for each live collider in step with its object, and runs the physics step.
 * Reports only put a fixture on the stale list; catchUp later reads its pose again or, if its
 * shape, scale or ancestors differ, rebuilds it. A fixture lives in the tree that its own
 * isTrigger names, so it must leave that tree before the flag changes. A step reads the game's
 * moves, simulates, reads the moves that came of it, and tests triggers last.
 */
#include "platform/physics/physics_world.h"

#include "platform/animation/animation.h"
#include "platform/physics/character_controller.h"

namespace vetla {
namespace {

// Walks up from the object beside the recorded chain. If hand and arm were recorded and the hand
// now has no parent, the second round compares null with the arm and stops there. Something left
// over at the end means that the old root has gained a parent.
bool hasNewAncestors(const Fixture& fixture) {
  const Object* above = &fixture.collider.object();
  for (const Object* known : fixture.ancestors) {
    if (above != known) return true;
    above = above->parent();
  }
  return above != nullptr;
}

// The tolerance is relative, so rounding in world scales causes no rebuild: for a scale of (1, 1,
// 1) it is about 0.0017.
bool hasNewScale(const Fixture& fixture) {
  return glm::distance(fixture.scale, fixture.collider.object().scale()) > 0.001f * glm::length(fixture.scale);
}

}  // namespace

void PhysicsWorld::add(Collider& collider) {
  const std::uint64_t id = nextId_++;
  // Entries of a std::map stay where they are as others come and go, so colliders and lists may
  // keep this pointer.
  collider.fixture_ = &fixtures_.emplace(id, Fixture{collider, id}).first->second;
  markChanged(*collider.fixture_);
}

void PhysicsWorld::remove(Collider& collider) {
  Fixture& fixture = *std::exchange(collider.fixture_, nullptr);
  treeOf(fixture).remove(fixture);
  dynamics.leave(fixture);
  triggers_.forget(fixture);
  if (fixture.stale) std::erase(stale_, &fixture);
  fixtures_.erase(fixture.id);
}

void PhysicsWorld::add(RigidBody& rigidBody) {
  rigidBody.body_ = &dynamics.add(rigidBody);
  for (Collider* collider : rigidBody.object().findAllBelow<Collider>()) collider->reshape();
}

void PhysicsWorld::remove(RigidBody& rigidBody) {
  Body& body = *std::exchange(rigidBody.body_, nullptr);
  for (Fixture* fixture : std::vector(body.fixtures)) {
    dynamics.leave(*fixture);
    fixture->body = nullptr;
    fixture->free = false;
    markChanged(*fixture);
  }
  dynamics.remove(body);
}

void PhysicsWorld::markMoved(Fixture& fixture) {
  // The flag mirrors membership of the list, so a fixture is queued once however often it moves.
  if (!std::exchange(fixture.stale, true)) stale_.push_back(&fixture);
}

void PhysicsWorld::markChanged(Fixture& fixture) {
  fixture.changed = true;
  markMoved(fixture);
}

void PhysicsWorld::step() {
  dynamics.markSwitchedBodies();
  catchUp(Mover::game);
  dynamics.step();
  catchUp(Mover::simulation);
  triggers_.step();
}

void PhysicsWorld::catchUp(Mover mover) {
  // A fixture's free flag should be the opposite of isKinematic. Where the two are equal the body
  // has been switched, and its fixtures need new shapes and owners.
  for (const Body* body : dynamics.staleBodies())
    for (Fixture* fixture : body->fixtures)
      if (fixture->free == body->component.isKinematic) markChanged(*fixture);

  for (Fixture* fixture : stale_) {
    if (fixture->changed || hasNewScale(*fixture) || hasNewAncestors(*fixture)) {
      rebuild(*fixture);
    } else {
      const btTransform from = fixture->pose;
      readPose(*fixture);
      if (!(from == fixture->pose)) {
        fixture->mobile = true;
        triggers_.markStirred(*fixture);
        // The simulation already knows where it put a free body. Moves by the game, and moves of
        // fixtures that are not free, have to be told to it.
        if (mover == Mover::game || !fixture->free) dynamics.follow(*fixture, from);
      }
    }
    fixture->stale = fixture->changed = false;
  }
  stale_.clear();
  dynamics.catchUp();
}

void PhysicsWorld::rebuild(Fixture& fixture) {
  treeOf(fixture).remove(fixture);
  dynamics.leave(fixture);

  findOwners(fixture);
  Geometry geometry = fixture.collider.geometry();
  // Bullet's triangle mesh shape is for things that do not move by simulation, so a free body gets
  // the convex hull of its mesh.
  if (fixture.free && geometry.kind == Geometry::Kind::mesh) geometry.kind = Geometry::Kind::hull;
  fixture.shape = std::make_unique<Shape>(geometry);
  fixture.scale = fixture.collider.object().scale();
  fixture.isTrigger = fixture.collider.isTrigger;
  readPose(fixture);
  fixture.poseAtLastStep = fixture.pose;

  dynamics.enter(fixture);
  triggers_.markStirred(fixture);
}

void PhysicsWorld::findOwners(Fixture& fixture) {
  fixture.ancestors.clear();
  fixture.body = nullptr;
  fixture.walks = false;
  bool animated = false;
  for (const Object* above = &fixture.collider.object(); above; above = above->parent()) {
    fixture.ancestors.push_back(above);
    // The nearest body above wins. The walk still goes on to the root, for the ancestors and the
    // other flags.
    if (const RigidBody* rigidBody = fixture.body ? nullptr : above->find<RigidBody>()) fixture.body = rigidBody->body_;
    fixture.walks = fixture.walks || above->find<Locomotion>() || above->find<CharacterController>();
    animated = animated || above->find<Animation>();
  }
  fixture.free = fixture.body && !fixture.body->component.isKinematic;
  fixture.mobile = fixture.body || fixture.walks || animated;
}

void PhysicsWorld::readPose(Fixture& fixture) {
  // A character's own collider ignores the turn of its object and stays upright.
  const bool upright = fixture.walks && dynamic_cast<const CharacterController*>(&fixture.collider);
  fixture.pose = toBullet(fixture.collider.worldCenter(), upright ? noRotation : fixture.collider.object().rotation());
  fixture.bounds = fixture.shape->bounds(fixture.pose);
  treeOf(fixture).place(fixture);
}

}  // namespace vetla
