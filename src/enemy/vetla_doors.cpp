// Closed doors don't carve, so she plans through them and opens them on arrival. She only plays their clips; each
// door's watcher keeps its tag. Nothing in the navigation keeps her out of a shut leaf, so a shut, locked, barred or
// closing one that her ray meets holds her where she is until she or someone else opens it.

#include <algorithm>
#include <utility>

#include "enemy/vetla.h"
#include "house/doors/door_kinds.h"
#include "house/doors/door_watchers.h"
#include "platform/animation/animation.h"
#include "platform/physics/physics.h"

namespace vetla {
namespace {
constexpr float doorRayLength = 3;
constexpr float openAfterSeconds = 2;
constexpr float rattleSeconds = 2;
constexpr float forceAfterSeconds = 4;
constexpr float giveUpAfterSeconds = 10;
}  // namespace

void EnemyAIVetla::handleDoors() {
  const auto hit = physics().raycast(doorRay->forwardRay(), doorRayLength);
  if (!hit) return findWayClear();
  if (knockedOut()) return;

  Object& door = hit->object();
  if (door.hasTag(untagged)) {
    findWayClear();
    const LargeDoor* leaf = door.find<LargeDoor>();
    heldByLeaf_ = leaf && leaf->DoorMoving && !leaf->DoorOpen;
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
  if (!std::exchange(heldByLeaf_, false) || knockedOut()) return;
  haltAtDoor();
}

void EnemyAIVetla::walkOn() {
  haltedAtDoor_ = false;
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
