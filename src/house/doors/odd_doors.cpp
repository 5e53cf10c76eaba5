/*
 * Runs several unrelated door behaviours, which share no state. Most poll in update(): a health
 * value, a playing clip, a countdown or a ray. The secret door instead waits for the player to
 * enter its trigger, then destroys the trigger's object. Tags link them to other code, as a
 * smashed door or opened locker loses its tag.
 */
#include "house/doors/odd_doors.h"

#include "house/doors/door_ray.h"
#include "platform/animation/animation.h"
#include "platform/audio/audio.h"
#include "platform/physics/physics.h"

namespace vetla {
namespace {

constexpr DoorKind swingsRight{"InnerDoorHOpen", "InnerDoorHClose", "innerdoorHOpen", "innerdoorHClosed"};
constexpr DoorKind swingsLeft{"InnerDoorVOpen", "InnerDoorVClose", "innerdoorVOpen", "innerdoorVClosed"};
constexpr float wreckSeconds = 10;

}  // namespace

OpenCloseDoorV::OpenCloseDoorV() : DoorWatcher(swingsRight) {}

void OpenCloseDoorV::update() {
  // Health stays at or below 0 until removal ten seconds later, so doorDead keeps smash() from
  // running again each frame.
  if (doorHealth <= 0 && !doorDead) smash();
  follow(swingsRight);
  follow(swingsLeft);
}

void OpenCloseDoorV::smash() {
  doorDead = true;
  get<Animation>().play("InnerDoorVSmash");
  object().setTag(untagged);
  get<Collider>().setEnabled(false);
  doorStop->setActive(false);
  audio().playAtPoint(doorDeadLjud, object().position());
  startRoutine(removeDoor());
}

Routine OpenCloseDoorV::removeDoor() {
  co_await seconds(wreckSeconds);
  object().destroy();
}

void lockerdoorscript::update() {
  const Animation& animation = get<Animation>();
  if (!doorOpen && animation.isPlaying("LockerDoorOpen")) {
    doorOpen = true;
    object().setTag(untagged);
  }
  if (doorOpen && animation.isPlaying("LockerDoorClose")) doorOpen = false;
}

void openSecretDoorTrigger::onTriggerEnter(Collider& other) {
  if (!other.hasTag("Player")) return;
  door->play("SecretDoorOpen");
  doorljud->setActive(true);
  doorTrigger->destroy();
}

void destroyCarDoor::update() {
  if (!destroyBrokenCardorr) return;
  // Counts only while the flag is set; clearing it pauses the countdown without refilling it.
  brokenCardoorTimer -= deltaTime();
  if (brokenCardoorTimer <= 0) object().destroy();
}

void SeeDooropener::update() {
  const auto hit = physics().raycast(yellowRay1->forwardRay(), openDoors::reach, defaultRayLayers);
  // Hitting nothing counts as hitting something untagged. Any other tag leaves the button as it
  // was.
  if (!hit || hit->object().hasTag(untagged))
    hitDoorButton->setActive(false);
  else if (hit->object().hasTag("dooropener"))
    hitDoorButton->setActive(true);
}

REGISTER_COMPONENTS(OpenCloseDoorV, lockerdoorscript, openSecretDoorTrigger, destroyCarDoor, SeeDooropener,
                    OpenMetalBox, PlayHouseLock)

}  // namespace vetla
