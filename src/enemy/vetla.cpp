/*
 * Runs the enemy's fixed step and holds the helpers for ground, pose, pace and turning that its
 * stages share. A step measures distances, then, until he is caught, deals with a knock-out or
 * with patrol, hunt and search, followed by doors and ground. Only then does it test for a catch,
 * and pursue him if there was none. The stages pass state through the object's fields, so a later
 * one overrides the speed or pose set by an earlier one.
 */
#include "enemy/vetla.h"

#include "enemy/bed_view.h"
#include "enemy/body.h"
#include "platform/animation/animation.h"
#include "platform/navigation/agent.h"
#include "platform/physics/physics.h"
#include "platform/render/renderer.h"
#include "player/crouch.h"
#include "sound/music.h"
#include "sound/sound_effects.h"
#include "ui/timed_texts.h"

namespace vetla {
namespace {
constexpr float groundRayLength = 5;
constexpr float attackDistanceOnFloor = 4, attackDistanceOnStairs = 4.5f;
}  // namespace

void EnemyAIVetla::start() {
  hitByArrow = hitByGun = bastuKilled = playerInPrison = false;
  navComponent = get<NavAgent>();
  if (!player) player = scene().find("Player");
  if (!playerPos) playerPos = scene().find("Main Camera");
  findWaypoints();
  findLeaves();
  if (!heardAt_) heardAt_ = scene().place(heardNoise, object());
  drawWaypoint();
  targetDrawnWaypoint();
  navComponent->speed = patrolPace.ground;
  chooseHuntPace();
}

void EnemyAIVetla::onDisable() {
  stopRoutines();
  heardSomewhere_ = false;
  // The agent is fetched in `start`, so it may still be unset here.
  if (navComponent) navComponent->clearDestination();
}

void EnemyAIVetla::fixedUpdate() {
  glowForTeddy();
  measure();
  if (!playerGetCaught) {
    goAboutHerBusiness();
  } else if (playerFallDeath) {
    halt();
    show(standing);
  }
  // Comes before the check below, so that the step in which she catches him already skips pursuit,
  // noises and hiding places.
  catchInTheOpen();
  if (!playerGetCaught && !knockedOut()) {
    pursue();
    answerNoises();
    approachHidingPlace();
    VetlaDecisions();
    turnToNearbyPlayer();
  }
  endureSauna();
  keepOutOfLeaf();
}

void EnemyAIVetla::goAboutHerBusiness() {
  if (knockedOut()) {
    takeHits();
  } else {
    replaceLostTarget();
    runWatchdog();
    walkOrStand();
    headForTarget();
    waitAtWaypoint();
    hunt();
    search();
  }
  handleDoors();
  readGround();
}

void EnemyAIVetla::measure() {
  if (knockedOut()) return;
  if (target) distanceWaypoint = target->distanceTo(object());
  distance = playerPos->distanceTo(*vetlaEye);
}

void EnemyAIVetla::walkOrStand() {
  if (vetlaLookUnderBed) return;

  if (!moving()) {
    if (stopWalk) return;
    // Latched until she moves again: the pose is shown once for each stop, and one that another
    // stage shows later isn't overwritten every step.
    stopWalk = true;
    if (!attackingPlayer && !huntPlayer) show(vetlaHearPlayer || vetlaHearObject ? looking : standing);
    return;
  }

  stopWalk = false;
  // While she follows him without seeing him, neither branch runs, and her pose and pace stay as
  // they were.
  if (vetlaIsFollow && seePlayer) {
    show(walking);
    setWalkClipSpeed(vetlasAnimSpeed);
    navComponent->stoppingDistance = huntStoppingDistance;
  } else if (!vetlaIsFollow && !atDoor() && !droppingBeartrap) {
    show(walking);
    setPace(patrolPace);
  }
}

void EnemyAIVetla::readGround() {
  const auto hit = physics().raycast({checkGround->position(), worldDown}, groundRayLength);
  if (!hit) return;
  const Object& ground = hit->object();
  bool& onGravel = animationHolder->get<VetlaFootstep>().walkGrus;

  // Her reach changes only on these two names; other ground, or none within the ray, keeps the
  // last one. At 4.2 from him she can catch him on the stairs, where the limit is 4.5, but not on
  // the floor, where it is 4.
  if (ground.name() == "StairColliderC" && !seeStairs) {
    seeStairs = true;
    attackDistance = attackDistanceOnStairs;
  } else if (ground.name() == "Golv" && seeStairs) {
    seeStairs = onGravel = false;
    attackDistance = attackDistanceOnFloor;
  }
  if (ground.hasTag("grus")) onGravel = true;
  if (ground.hasTag("golv")) onGravel = false;
}

void EnemyAIVetla::show(Pose pose) {
  animationHolder->crossFade(pose.clip);
  if (!pose.state.empty()) playerModel->play(pose.state);
}

void EnemyAIVetla::showWalkOr(Pose still) { show(moving() ? walking : still); }

void EnemyAIVetla::setWalkClipSpeed(float clipSpeed) { animationHolder->setSpeed(walking.clip, clipSpeed); }

void EnemyAIVetla::setPace(Pace pace) {
  navComponent->speed = pace.ground;
  setWalkClipSpeed(pace.clip);
}

void EnemyAIVetla::halt() { navComponent->speed = 0; }

bool EnemyAIVetla::moving() const { return navComponent->moving(); }

void EnemyAIVetla::turnToward(Vec3 point) {
  const Vec3 wanted = horizontal(point - object().position());
  // A point straight above or below her gives no direction to turn to, so she keeps her heading.
  if (wanted == Vec3(0)) return;
  turnTo(object().position() + rotateTowards(object().forward(), wanted, speed * deltaTime()));
}

// She stays upright, however far above or below her the point is.
void EnemyAIVetla::turnTo(Vec3 point) {
  const Vec3 wanted = horizontal(point - object().position());
  if (wanted != Vec3(0)) object().setRotation(lookRotation(wanted));
}

EnemyAIVetla* enemyOf(const Object& part) {
  // Starts with the part itself and climbs, so the nearest enemy wins; past the root the result is
  // null.
  for (const Object* object = &part; object; object = object->parent())
    if (auto* enemy = object->find<EnemyAIVetla>()) return enemy;
  return nullptr;
}

REGISTER_COMPONENTS(EnemyAIVetla)

}  // namespace vetla
