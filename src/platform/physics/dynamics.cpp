/*
 * Runs Bullet's world for the scene's bodies, joints and obstacles. Changes to bodies are queued
 * in `stale_`, and `catchUp` later rebuilds those bodies or reads their poses again, so it has to
 * run before `step` for the changes to count. A step ties loose joints, lends moved obstacles
 * their speed, simulates in substeps, and writes the poses back to the objects. Withdrawing a body
 * unties its joints, and the next step ties them again if it can.
 */
#include "platform/physics/dynamics.h"

#include <algorithm>
#include <utility>

#include "platform/app/clock.h"

namespace vetla {
namespace {

constexpr float obstacleFriction = 0.8f;
constexpr float airDamping = 0.02f, airSpinDamping = 0.2f;
/// For what touches something or hangs in a joint: it stops rolling and swinging within seconds.
constexpr float contactSpinDamping = 0.95f;
constexpr float topSpeed = 60, topSpin = 30;
/// An obstacle that moves faster was put in its new place, and drags nothing along.
constexpr float topObstacleSpeed = 12;
constexpr float wakingMargin = 0.1f;
constexpr int leastSubsteps = 2, mostSubsteps = 16;
constexpr float leastSubstepTravel = 0.03f;

// The user pointer is a Body on a simulated body but a Fixture on an obstacle, so the kind of
// object must be checked before the cast.
Body* bodyOf(const btCollisionObject& object) {
  return object.isStaticOrKinematicObject() ? nullptr : static_cast<Body*>(object.getUserPointer());
}

bool ignores(const Body& body, const Fixture& other) {
  return std::ranges::any_of(body.fixtures, [&](const Fixture* own) { return own->collider.ignores(other.collider); });
}

btQuaternion turnBetween(const btVector3& from, Vec3 to) { return shortestArcQuat(from, toBullet(glm::normalize(to))); }

}  // namespace

bool Dynamics::Dispatcher::needsCollision(const btCollisionObject* a, const btCollisionObject* b) {
  if (!btCollisionDispatcher::needsCollision(a, b)) return false;
  // After the swap `a` is the moving body if there is one, and `b` may be a body or an obstacle.
  if (!bodyOf(*a)) std::swap(a, b);
  const Body *body = bodyOf(*a), *other = bodyOf(*b);
  if (!body) return false;
  if (!other) return !ignores(*body, *static_cast<const Fixture*>(b->getUserPointer()));
  // Bodies under the same topmost body's object pass through each other, whatever their colliders
  // ignore.
  return body->family != other->family &&
         std::ranges::none_of(other->fixtures, [&](const Fixture* fixture) { return ignores(*body, *fixture); });
}

/// The contacts between bodies, and what finds them, are taken from pools made with the world, which are written
/// through as they are made. Few bodies fall or touch at once, so a few hundred of each are plenty: beyond them, more
/// come from the heap, as they are needed.
btDefaultCollisionConstructionInfo Dynamics::poolSizes() {
  constexpr int contacts = 256;
  btDefaultCollisionConstructionInfo sizes;
  sizes.m_defaultMaxPersistentManifoldPoolSize = contacts;
  sizes.m_defaultMaxCollisionAlgorithmPoolSize = contacts;
  return sizes;
}

Dynamics::Dynamics(const FixtureTree& solids) : solids_(solids) {
  // Bullet now refreshes the bounds of active objects only, so whatever is moved by hand needs
  // `updateSingleAabb`, as in `catchUp` and `follow`.
  world_.setForceUpdateAllAabbs(false);
  world_.getDispatchInfo().m_deterministicOverlappingPairs = true;
  // Otherwise a small body's contacts are forgotten at once, and it trembles.
  dispatcher_.setDispatcherFlags(dispatcher_.getDispatcherFlags() &
                                 ~btCollisionDispatcher::CD_USE_RELATIVE_CONTACT_BREAKING_THRESHOLD);
  // Overlaps are undone by moving the body, never by giving it speed.
  world_.getSolverInfo().m_splitImpulsePenetrationThreshold = 0;
  world_.getSolverInfo().m_numIterations = 16;
}

Body& Dynamics::add(RigidBody& rigidBody) {
  // Held by pointer so that its address lasts while the list grows: Bullet, the fixtures and the
  // links all point to it.
  Body& body = *bodies_.emplace_back(std::make_unique<Body>(rigidBody));
  markChanged(body);
  return body;
}

void Dynamics::remove(Body& body) {
  withdraw(body);
  // Otherwise `catchUp` would follow a pointer to a body that is gone.
  std::erase(stale_, &body);
  std::erase_if(bodies_, [&](const auto& other) { return other.get() == &body; });
}

void Dynamics::add(Joint& joint) { links_.push_back({&joint}); }

void Dynamics::remove(Joint& joint) {
  const auto link = std::ranges::find(links_, &joint, &Link::joint);
  // The constraint must leave the world before erasing the link destroys it.
  untie(*link);
  links_.erase(link);
}

void Dynamics::enter(Fixture& fixture) {
  if (fixture.body) fixture.body->fixtures.push_back(&fixture);
  // Triggers are listed with their body but get nothing in Bullet's world. A free fixture becomes
  // part of its body's shape, one that walks is passed through, and the rest become obstacles.
  if (fixture.isTrigger) return;
  if (fixture.free) return markChanged(*fixture.body);
  if (fixture.walks) return;

  fixture.obstacle = std::make_unique<btRigidBody>(0, nullptr, &fixture.shape->bullet());
  fixture.obstacle->setWorldTransform(fixture.pose);
  fixture.obstacle->setFriction(obstacleFriction);
  fixture.obstacle->setUserPointer(&fixture);
  // Bullet skips a pair in which both are inactive, so a sleeping body on an obstacle costs no
  // contact work.
  fixture.obstacle->forceActivationState(ISLAND_SLEEPING);
  world_.addCollisionObject(fixture.obstacle.get(), btBroadphaseProxy::StaticFilter, btBroadphaseProxy::DefaultFilter);
}

void Dynamics::leave(Fixture& fixture) {
  if (fixture.body) std::erase(fixture.body->fixtures, &fixture);
  if (fixture.isTrigger || (!fixture.free && !fixture.obstacle)) return;
  // Done while the bounds are still known, so that what leaned or lay on the fixture falls.
  wakeWithin(fixture.bounds);
  if (fixture.free) {
    // The shape must leave the compound now, but the rebuilding can wait for `catchUp`, which
    // serves several changes at once.
    withdraw(*fixture.body);
    return markChanged(*fixture.body);
  }
  // It went in as a plain collision object. The dynamics world's own version would take it for a
  // rigid body and look for it among the moving ones.
  world_.btCollisionWorld::removeCollisionObject(fixture.obstacle.get());
  fixture.obstacle.reset();
  std::erase(movingObstacles_, &fixture);
}

void Dynamics::markMoved(Body& body) {
  // The flag keeps a body from being queued twice, however often it is marked.
  if (!std::exchange(body.stale, true)) stale_.push_back(&body);
}

void Dynamics::markChanged(Body& body) {
  body.changed = true;
  markMoved(body);
}

void Dynamics::catchUp() {
  for (Body* body : stale_) {
    // A body should be simulated exactly when it is not kinematic, so equal values mean that it
    // was switched or withdrawn.
    if (body->changed || body->simulated == body->component.isKinematic) {
      rebuild(*body);
    } else if (body->displaced()) {
      body->readPose();
      body->displacedSinceStep = true;
      body->wake();
      if (body->simulated) world_.updateSingleAabb(&body->bullet);
      // A sleeping body that hangs from this one would otherwise stay behind.
      for (const Link& link : links_)
        if (link.connected == body) link.own->wake();
    }
    body->stale = body->changed = false;
  }
  stale_.clear();
}

void Dynamics::follow(Fixture& fixture, const btTransform& from) {
  if (fixture.isTrigger) return;
  if (fixture.obstacle) {
    if (std::ranges::count(movingObstacles_, &fixture) == 0) movingObstacles_.push_back(&fixture);
    // Bullet's solver heeds the speed of a kinematic object, but treats a static one as standing
    // still.
    fixture.obstacle->setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
    fixture.obstacle->setWorldTransform(fixture.pose);
    world_.updateSingleAabb(fixture.obstacle.get());
    wakeWithin(fixture.bounds);
  } else if (!fixture.free) {
    return;
  } else if (&fixture.collider.object() != &fixture.body->component.object()) {
    // A collider on a child object has shifted within the body, so the shape, centre and inertia
    // are all out of date. When the body's own object moves, they keep their places in it.
    markChanged(*fixture.body);
  }
  // What rested on it at the old place has lost its support, and must wake as well as what is near
  // the new place.
  wakeWithin(fixture.shape->bounds(from));
}

void Dynamics::wakeWithin(const Aabb& region) {
  for (const Fixture* fixture : solids_.within(grown(region, wakingMargin)))
    if (fixture->free) fixture->body->wake();
}

void Dynamics::withdraw(Body& body) {
  // Constraints refer to the Bullet bodies, so they go first. The shape is emptied last, once the
  // body is out of the world.
  for (Link& link : links_)
    if (link.own == &body || link.connected == &body) untie(link);
  if (std::exchange(body.simulated, false)) world_.removeRigidBody(&body.bullet);
  body.dismantle();
}

void Dynamics::rebuild(Body& body) {
  withdraw(body);
  body.assemble();
  if (body.component.isKinematic) return;
  // There is no early exit, so the topmost object with a body is the one that stays.
  for (const Object* above = &body.component.object(); above; above = above->parent())
    if (above->find<RigidBody>()) body.family = above;
  world_.addRigidBody(&body.bullet, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
  // Counting as displaced, a body that has just entered is not dragged by an obstacle moving near
  // it in the next step.
  body.simulated = body.displacedSinceStep = true;
  body.wake();
}

void Dynamics::tie(Link& link) {
  const Joint& joint = *link.joint;
  const RigidBody* own = joint.object().find<RigidBody>();
  // The link stays untied, and each step tries again until the body is simulated.
  if (!own || !own->body_ || !own->body_->simulated) return;
  link.own = own->body_;
  link.connected = joint.connectedBody ? joint.connectedBody->body_ : nullptr;
  btRigidBody& ownBody = link.own->bullet;
  btRigidBody& otherBody = link.connected ? link.connected->bullet : ground_;

  // Bullet hinges about a frame's z axis and twists about its x axis.
  const auto* hinge = dynamic_cast<const HingeJoint*>(&joint);
  const btQuaternion toAxis = turnBetween(hinge ? btVector3(0, 0, 1) : btVector3(1, 0, 0), joint.axis);
  const Quat turn = joint.object().rotation();
  // Limits count from the rest pose, not from the pose at tying: a body that has swung 20 degrees
  // from rest is tied as 20 degrees out. Without a connected body, the present turn is the rest.
  const Quat restTurn = link.connected ? joint.connectedBody->object().rotation() * joint.restRotation_ : turn;
  const btVector3 pivot = toBullet(Vec3(joint.object().matrix() * Vec4(joint.anchor, 1)));
  // Both frames hold the same world pivot, each as seen from its body's centre of mass, which is
  // where Bullet's transform lies.
  const btTransform ownFrame = ownBody.getWorldTransform().inverse() * btTransform(toBullet(turn) * toAxis, pivot);
  const btTransform otherFrame =
      otherBody.getWorldTransform().inverse() * btTransform(toBullet(restTurn) * toAxis, pivot);

  if (hinge) {
    auto constraint = std::make_unique<btHingeConstraint>(ownBody, otherBody, ownFrame, otherFrame);
    if (hinge->limits) constraint->setLimit(glm::radians(hinge->limits->x), glm::radians(hinge->limits->y));
    link.constraint = std::move(constraint);
  } else {
    const auto& cone = static_cast<const ConeTwistJoint&>(joint);
    auto constraint = std::make_unique<btConeTwistConstraint>(otherBody, ownBody, otherFrame, ownFrame);
    constraint->setLimit(glm::radians(cone.swingLimit), glm::radians(cone.swingLimit), glm::radians(cone.twistLimit));
    link.constraint = std::move(constraint);
  }
  // True stops the two from colliding. It also makes Bullet count the constraint on both bodies,
  // which `prepare` relies on for its damping.
  world_.addConstraint(link.constraint.get(), true);
  link.own->wake();
}

void Dynamics::untie(Link& link) {
  if (!link.constraint) return;
  world_.removeConstraint(link.constraint.get());
  link.own->wake();
  // Back to the bare joint, so that `step` sees no constraint and ties it anew.
  link = {link.joint};
}

void Dynamics::markSwitchedBodies() {
  for (const auto& body : bodies_)
    if (body->simulated == body->component.isKinematic) markMoved(*body);
}

void Dynamics::step() {
  for (Link& link : links_)
    if (!link.constraint) tie(link);
  // This reads `displacedSinceStep`, so it must come before the loop below clears it.
  setObstacleSpeeds();

  int substeps = 0;
  std::vector<std::pair<Body*, Vec3>> starts;
  for (const auto& body : bodies_) {
    body->displacedSinceStep = false;
    // A sleeping body would otherwise hang in the air after its gravity is switched on.
    if (std::exchange(body->usesGravity, body->component.useGravity) != body->component.useGravity) body->wake();
    if (!body->awake()) continue;
    prepare(*body);
    substeps = std::max(substeps, substepsFor(*body));
    starts.emplace_back(body.get(), body->centerOfMass());
  }
  // It must follow `prepare`, which sets the damping of every awake body afresh.
  if (substeps > 0) dampRolling();
  // With 0 as the most substeps, Bullet takes one step of exactly the given length, without
  // interpolating.
  for (int i = 0; i < substeps; ++i) world_.stepSimulation(Clock::stepTime / substeps, 0);
  for (const auto& [body, from] : starts) keepFromTunnelling(*body, from);

  // An obstacle that has stopped must not go on dragging what touches it. Those still moving are
  // listed again by `follow`.
  for (const Fixture* fixture : std::exchange(movingObstacles_, {})) {
    fixture->obstacle->setLinearVelocity({0, 0, 0});
    fixture->obstacle->setAngularVelocity({0, 0, 0});
  }
  if (substeps == 0) return;

  // Parents first, since moving an object moves those inside it.
  std::vector<Body*> moved;
  // A body that fell asleep during this step is no longer awake, but its last stretch still has to
  // reach its object.
  for (const auto& body : bodies_)
    if (body->simulated && (body->awake() || body->displaced())) moved.push_back(body.get());
  std::ranges::stable_sort(moved, {}, [](const Body* body) { return body->component.object().depth(); });
  for (Body* body : moved) body->writePose();
}

void Dynamics::setObstacleSpeeds() {
  // What rides in a drawer as its child has been moved already, and must not be dragged along as well.
  const auto rides = [](const Fixture* other) { return other->free && other->body->displacedSinceStep; };
  for (const Fixture* fixture : movingObstacles_) {
    btVector3 velocity, spin;
    btTransformUtil::calculateVelocity(fixture->poseAtLastStep, fixture->pose, Clock::stepTime, velocity, spin);
    // Turning counts by half the length of the half diagonal: a speed of 10 with a spin of 4 and a
    // half diagonal of 2 makes 14, which is too fast.
    if (velocity.length() + spin.length() * fixture->bounds.Extents().length() / 2 > topObstacleSpeed) continue;
    if (std::ranges::any_of(solids_.within(grown(fixture->bounds, wakingMargin)), rides)) continue;
    fixture->obstacle->setLinearVelocity(velocity);
    fixture->obstacle->setAngularVelocity(spin);
  }
}

void Dynamics::prepare(Body& body) {
  // A speed of 90 with a limit of 60 is scaled by 2/3. At rest the quotient is infinite, and the
  // minimum leaves the vector as it is.
  const auto limited = [](const btVector3& v, float most) { return v * std::min(1.0f, most / v.length()); };
  body.bullet.setLinearVelocity(limited(body.bullet.getLinearVelocity(), topSpeed));
  body.bullet.setAngularVelocity(limited(body.bullet.getAngularVelocity(), topSpin));
  body.bullet.setGravity(toBullet(body.usesGravity ? Physics::gravity : Vec3(0)));
  // Bullet's damping is the share lost per second: 0.95 leaves a twentieth of the spin after one
  // second, 0.2 leaves four fifths.
  body.bullet.setDamping(airDamping, body.bullet.getNumConstraintRefs() > 0 ? contactSpinDamping : airSpinDamping);
}

void Dynamics::dampRolling() {
  for (int i = 0; i < dispatcher_.getNumManifolds(); ++i) {
    const btPersistentManifold& manifold = *dispatcher_.getManifoldByIndexInternal(i);
    // A manifold can outlast its contacts, when two things are near but do not touch.
    if (manifold.getNumContacts() == 0) continue;
    for (Body* body : {bodyOf(*manifold.getBody0()), bodyOf(*manifold.getBody1())})
      if (body) body->bullet.setDamping(airDamping, contactSpinDamping);
  }
}

// Bullet's continuous collision leaves compound shapes out, so a fast body near something takes smaller steps.
int Dynamics::substepsFor(const Body& body) const {
  const btVector3 travel = body.bullet.getLinearVelocity() * Clock::stepTime;
  // A travel of 0.5 with a half thickness of 0.1 wants 5 substeps. At 0.01 the floor of 0.03
  // applies, which wants 17 and gets 16.
  const int wanted = int(std::ceil(travel.length() / std::max(body.halfThickness(), leastSubstepTravel)));
  if (wanted <= leastSubsteps) return leastSubsteps;
  // Searched only for fast bodies. The body's own fixtures lie in the region too, and do not
  // count.
  const bool inTheOpen = std::ranges::all_of(solids_.within(swept(body.bounds(), travel)),
                                             [&](const Fixture* other) { return other->body == &body; });
  return inTheOpen ? leastSubsteps : std::min(wanted, mostSubsteps);
}

void Dynamics::keepFromTunnelling(Body& body, Vec3 from) const {
  const Vec3 travel = body.centerOfMass() - from;
  // A centre that moved less than this cannot have crossed a surface that the body was clear of.
  if (glm::length(travel) < body.halfThickness()) return;
  const std::optional<RayHit> hit =
      solids_.cast({from, glm::normalize(travel)}, glm::length(travel),
                   [&](const Fixture& other) { return other.obstacle && !ignores(body, other); });
  if (!hit) return;
  body.bullet.getWorldTransform().setOrigin(toBullet(hit->point + hit->normal * body.halfThickness()));
  // Only the part that leads into the surface goes: (3, -5, 0) on a floor becomes (3, 0, 0), and a
  // speed away from it is kept.
  body.setVelocity(body.velocity() - hit->normal * std::min(0.0f, glm::dot(body.velocity(), hit->normal)));
}

}  // namespace vetla
