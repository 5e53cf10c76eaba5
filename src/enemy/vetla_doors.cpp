// Closed doors don't carve, so she plans through them and opens them on arrival. She only plays their clips; each
// door's watcher keeps its tag. Nothing in the navigation keeps her out of a shut leaf, so a shut, locked, barred or
// closing one that her ray meets holds her where she is until she or someone else opens it.

#include <algorithm>
#include <utility>

#include "enemy/vetla.h"
#include "house/doors/door_kinds.h"
#include "house/doors/door_watchers.h"
#include "platform/animation/animation.h"
#include "platform/navigation/agent.h"
#include "platform/physics/physics.h"

namespace vetla {
namespace {
constexpr float doorRayLength = 3;
constexpr float openAfterSeconds = 2;
constexpr float rattleSeconds = 2;
constexpr float forceAfterSeconds = 4;
constexpr float giveUpAfterSeconds = 10;
constexpr float leafClearance = 1.5f;  ///< From her feet, so that neither her hand nor her bat goes through the leaf.
constexpr float leafSlack = 0.1f;
constexpr float closingReach = 3.5f, doorwayHalfWidth = 2;
constexpr float farFromLeaves = 100;
constexpr float backOffPace = 1.2f;
}  // namespace

void EnemyAIVetla::findLeaves() {
  for (Object* thing : scene().allObjects())
    if (LargeDoor* leaf = thing->find<LargeDoor>(); leaf && thing->parent()) leaves_.emplace_back(leaf);
}

// A leaf swung shut across her way may be past her ray before the ray meets it.
void EnemyAIVetla::watchClosingLeaves() {
  leafAhead_ = farFromLeaves;
  for (const Ref<LargeDoor>& leaf : leaves_) {
    if (!leaf || !leaf->closing()) continue;
    const Object& doorway = *leaf->object().parent();
    const Vec3 offset = object().position() - doorway.position(), across = horizontal(doorway.forward());
    const float before = glm::dot(offset, across);
    const bool near = std::abs(before) < closingReach &&
                      std::abs(glm::dot(offset, doorway.right())) < doorwayHalfWidth &&
                      std::abs(offset.y) < doorwayHalfWidth;
    if (!near || glm::dot(object().forward(), across) * before > 0) continue;
    heldByLeaf_ = true;
    leafAhead_ = std::abs(before);
    awayFromLeaf_ = before < 0 ? -across : across;
  }
}

void EnemyAIVetla::handleDoors() {
  watchClosingLeaves();
  const auto hit = physics().raycast(doorRay->forwardRay(), doorRayLength);
  if (!hit) return findWayClear();
  if (knockedOut()) return;

  Object& door = hit->object();
  const Vec3 ahead = horizontal(object().forward());
  if (const float reach = hit->distance + glm::dot(doorRay->position() - object().position(), ahead);
      !door.hasTag(untagged) && reach < leafAhead_) {
    leafAhead_ = reach;
    awayFromLeaf_ = -ahead;
  }
  if (door.hasTag(untagged)) {
    if (!heldByLeaf_) findWayClear();
  } else if (door.hasTag(doors::inner.closedTag))
    openClosedDoor(door, doors::inner.openClip, standing);
  else if (door.hasTag(doors::small.closedTag))
    openClosedDoor(door, doors::small.openClip, pausing);
  else if (door.hasTag(doors::wardrobe.closedTag))
    openWardrobe(door);
  else if (door.hasTag(doors::lockedTag) && !stopSeeLockedDoor)
    forceLockedDoor(door);
  else if (door.hasTag(doors::barredTag) && !stopSeeLockedDoor)
    waitAtBarredDoor();
}

void EnemyAIVetla::findWayClear() {
  vetlaSeeDoor = vetlaSeeLockedDoor = stopSeeLockedDoor = false;
  // Someone else has opened the door that she stopped for.
  if (haltedAtDoor_ && !knockedOut() && !vetlaLookUnderBed && !VetlaSearching && !droppingBeartrap) walkOn();
}

void EnemyAIVetla::openClosedDoor(Object& door, std::string_view openClip, Pose waitingPose) {
  vetlaSeeDoor = true;
  stopAtDoor(waitingPose);
  // With the teddy in his hands she doesn't wait.
  if (playerHaveTeddy) seeClosedDoorTimer = std::max(seeClosedDoorTimer, openAfterSeconds);
  heldByLeaf_ = !openAfterPause(door, openClip);
}

void EnemyAIVetla::forceLockedDoor(Object& door) {
  vetlaSeeLockedDoor = true;
  seeClosedDoorTimer += deltaTime();
  stopAtDoor(pausing);
  heldByLeaf_ = seeClosedDoorTimer < forceAfterSeconds;

  if (seeClosedDoorTimer <= rattleSeconds) door.get<Animation>().play(doors::inner.lockedClip);
  if (seeClosedDoorTimer < forceAfterSeconds) return;
  door.get<Animation>().play(doors::inner.openClip);
  walkOn();
  if (seeClosedDoorTimer < giveUpAfterSeconds) return;
  giveUpAtDoor();
  stopSeeLockedDoor = true;
}

void EnemyAIVetla::waitAtBarredDoor() {
  vetlaSeeLockedDoor = true;
  seeClosedDoorTimer += deltaTime();
  heldByLeaf_ = true;
  if (!seePlayer) haltAtDoor();
  if (!seePlayer || !moving()) show(pausing);

  if (seeClosedDoorTimer >= forceAfterSeconds) walkOn();
  if (seeClosedDoorTimer >= giveUpAfterSeconds) giveUpAtDoor();
}

void EnemyAIVetla::openWardrobe(Object& door) {
  vetlaSeeDoor = true;
  if (!vetlaIsFollow) return;

  if (!seePlayer && playerHiding) {
    haltAtDoor();
    if (!moving()) show(pausing);
    openAfterPause(door, doors::wardrobe.openClip);
  }
  keepTrackOfHim();
}

void EnemyAIVetla::stopAtDoor(Pose waitingPose) {
  if (!seePlayer && !playerHaveTeddy) haltAtDoor();
  if (!moving() || (!seePlayer && playerHaveTeddy)) show(waitingPose);
}

void EnemyAIVetla::haltAtDoor() {
  halt();
  haltedAtDoor_ = true;
}

bool EnemyAIVetla::openAfterPause(Object& door, std::string_view openClip) {
  seeClosedDoorTimer += deltaTime();
  if (seeClosedDoorTimer < openAfterSeconds) return false;
  door.get<Animation>().play(openClip);
  walkOn();
  seeClosedDoorTimer = 0;
  return true;
}

void EnemyAIVetla::keepOutOfLeaf() {
  const bool held = std::exchange(heldByLeaf_, false) && !knockedOut();
  const bool tooNear = held && leafAhead_ < leafClearance;
  navComponent->updateRotation = !tooNear;
  if (!held) return;
  if (!tooNear) return haltAtDoor();
  // A leaf shut in her face would go through her: she backs away from it, still facing it.
  const float stepBack = leafClearance - leafAhead_ + navComponent->stoppingDistance;
  navComponent->setDestination(object().position() + awayFromLeaf_ * stepBack);
  navComponent->speed = backOffPace;
  haltedAtDoor_ = true;
}

bool EnemyAIVetla::leafBetweenUs() const {
  if (!heldByLeaf_) return false;
  return glm::dot(horizontal(player->position() - object().position()), -awayFromLeaf_) > leafAhead_;
}

void EnemyAIVetla::walkOn() {
  haltedAtDoor_ = false;
  // A trap that she lays she finishes first, and then sets off.
  if (droppingBeartrap) return;
  setPace(vetlaIsFollow ? huntPace() : patrolPace);
  showWalkOr(pausing);
}

void EnemyAIVetla::giveUpAtDoor() {
  vetlaSeeLockedDoor = false;
  seeClosedDoorTimer = 0;
  forgetNoises();
  drawWaypoint();
  newNav();
}

}  // namespace vetla
