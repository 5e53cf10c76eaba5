// What the open button does to everything but a plain door: levers, lids, the window and the sauna.

#include "enemy/vetla.h"
#include "house/doors/door_kinds.h"
#include "house/doors/door_ray.h"
#include "house/doors/odd_doors.h"
#include "items/hand_slot.h"
#include "platform/animation/animation.h"
#include "platform/navigation/agent.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/particles.h"
#include "player/blood_overlays.h"
#include "player/crouch.h"
#include "player/window_passage.h"

namespace vetla {
namespace {

// The time the sauna bar stays without a tag after it starts to move, up or down, so that it can't
// be worked again halfway.
constexpr float barSeconds = 1;
/// How long she lasts in the sauna once it has been left to cool.
constexpr float cooledSaunaSeconds = 20;

}  // namespace

// Runs the first handler whose tag matches. A tag without a row calls nothing, which leaves the
// button and a standing press as they were.
void openDoors::offerMechanism(Object& thing) {
  struct Mechanism {
    std::string_view tag;
    void (openDoors::*offer)(Object&);
  };
  static constexpr Mechanism mechanisms[] = {
      {doors::lockedTag, &openDoors::rattleDoor},
      {"bakluckaLocked", &openDoors::unlockBoot},
      {"garageport", &openDoors::openGarage},
      {"microdoor", &openDoors::openMicrowave},
      {"prisondoorlocked", &openDoors::rattleCageDoor},
      {"fanhurt", &openDoors::touchFan},
      {"window", &openDoors::passWindow},
      {"giljotinspak", &openDoors::dropBlade},
      {"secretdoorbutton", &openDoors::releaseSecretDoor},
      {"bastuspakOff", &openDoors::startHeater},
      {"bastuspakOn", &openDoors::stopHeater},
      {"bastubomUppe", &openDoors::lowerBar},
      {"bastubomNere", &openDoors::liftBar},
      {"brokencardoor", &openDoors::pullOffCarDoor},
      {"handskfack", &openDoors::openGloveBox},
  };
  for (const Mechanism& mechanism : mechanisms)
    if (thing.hasTag(mechanism.tag)) return (this->*mechanism.offer)(thing);
}

void openDoors::rattleDoor(Object& door) {
  // No sound is played here, because the watcher of an inner door plays it on seeing this clip.
  if (offerOnce()) door.get<Animation>().play(doors::inner.lockedClip);
}

void openDoors::rattleCageDoor(Object& door) {
  if (!offerOnce()) return;
  door.get<Animation>().play("prisondoorLocked");
  play(doorLockedLjud);
}

void openDoors::unlockBoot(Object& lid) {
  if (!offerOnce()) return;
  // Starting the clip is enough: openCloseBaklucka notices it and tags the lid as open a second
  // later, and from then on offerDoor handles the lid.
  if (objectsHolder->havecarKey) return lid.get<Animation>().play(doors::boot.openClip);
  // Every press without the key restarts the hint's time, so the text stays up for its full length
  // after the last one.
  textTimer = 0;
  needCarkeyText->setActive(true);
  textTimerOnOff = true;
  play(bakluckaLocked);
}

void openDoors::openGarage(Object& handle) {
  // The plain offer will do, since the handle is destroyed below and can't answer the same press
  // again.
  if (!offer()) return;
  garageportAnimHolder->play("garageportOpen");
  play(garagePortSound);
  handle.destroy();
}

void openDoors::openMicrowave(Object& door) {
  if (!offer()) return;
  door.get<Animation>().play("MicroDoorOpen");
  door.setTag(untagged);
  play(microDoor);
  microSparks->setActive(true);
}

void openDoors::touchFan(Object& /*fan*/) {
  // Once he is hurt the fan no longer offers the button, as the flag is tested before the offer
  // and is not cleared here.
  if (playerFanHurt || !offerOnce()) return;
  footstepScriptHolder->play("playerHurt");
  bloodScreenHolder->playerHit();
  playerFanHurt = true;
  openDoorButton->setActive(false);
  play(fingerFan);
}

// Jumping out wins if both flags are set. Each jump clears its own flag, so with neither set the
// window only hides the button until one is raised again.
void openDoors::passWindow(Object& /*window*/) {
  if (checkPcrouch->PlayerHukarSig) return;
  if (!canJumpOut && !canJumpIn) return openDoorButton->setActive(false);
  if (!offerOnce()) return;
  if (canJumpOut) {
    winController->jumpOut();
    canJumpOut = false;
  } else {
    winController->jumpIn();
    canJumpIn = false;
  }
  openDoorButton->setActive(false);
  checkPcrouch->object().setActive(false);
}

void openDoors::dropBlade(Object& lever) {
  if (!offerOnce()) return;
  giljotin->play("giljotinOn");
  play(giljotinLjud);
  useUp(lever);
}

void openDoors::releaseSecretDoor(Object& button) {
  if (!offerOnce()) return;
  secretDoor->play("SecretDoorOpenLittle");
  play(secretDoorButton);
  secretDoorTrigger->setActive(true);
  useUp(button);
}

void openDoors::startHeater(Object& lever) {
  if (!offerOnce()) return;
  bastuSpak->play("BastuSpakOn");
  play(switchOnOff);
  // The new tag sends the next press to stopHeater. The press that got here can't switch the
  // heater straight back, because offerOnce has already spent it.
  lever.setTag("bastuspakOn");
  bastuSteam->emit = true;
  vetla->bastuswitchOn = true;
}

void openDoors::stopHeater(Object& lever) {
  if (!offerOnce()) return;
  bastuSpak->play("BastuSpakOff");
  play(switchOnOff);
  lever.setTag("bastuspakOff");
  bastuSteam->emit = false;
  vetla->bastuswitchOn = false;
  vetla->bastuTimer = cooledSaunaSeconds;
}

void openDoors::lowerBar(Object& bar) {
  // A moving door has no tag, so the bar can't come down before the door has settled shut. The tag
  // is tested first, which keeps the button from being offered in vain.
  if (!bastuDoor->hasTag(doors::inner.closedTag) || !offerOnce()) return;
  bastuBom->play("BastuBomNer");
  play(bastuBomNer);
  bar.setTag(untagged);
  // No door kind and no mechanism knows this tag, so the door can't be opened until
  // bastuBommenUppe gives it the closed tag again.
  bastuDoor->setTag(doors::barredTag);
  // Only with her inside does the barred door become an obstacle and the noise start;
  // bastuBommenNere ends the noise after a second.
  if (vetla->vetlaInBastu) {
    bastuDoorCarv->carving = true;
    noiceObjectBastu->setActive(true);
  }
  startRoutine(bastuBommenNere());
  vetla->bastuBomNere = true;
  withdraw();
}

Routine openDoors::bastuBommenNere() {
  co_await seconds(barSeconds);
  bastuBom->object().setTag("bastubomNere");
  noiceObjectBastu->setActive(false);
}

void openDoors::liftBar(Object& bar) {
  if (!offerOnce()) return;
  bastuBom->play("BastuBomUpp");
  bar.setTag(untagged);
  bastuDoorCarv->carving = false;
  startRoutine(bastuBommenUppe());
  vetla->bastuBomNere = false;
  vetla->bastuSafeTimer = 0;
  withdraw();
}

Routine openDoors::bastuBommenUppe() {
  co_await seconds(barSeconds);
  bastuBom->object().setTag("bastubomUppe");
  // The door opens again only now, when the bar has had its second to rise.
  bastuDoor->setTag(doors::inner.closedTag);
}

void openDoors::pullOffCarDoor(Object& door) {
  if (!offerOnce()) return;
  play(brokenCarDoor);
  // From here on physics moves the door, so it can fall.
  door.get<RigidBody>().setKinematic(false);
  door.setTag(untagged);
  door.get<destroyCarDoor>().destroyBrokenCardorr = true;
  withdraw();
}

void openDoors::openGloveBox(Object& lid) {
  if (!offerOnce()) return;
  lid.get<Animation>().play("handskfackOpen");
  play(secretDoorButton);
  // Without its tag the lid is never offered again, so the box opens only once.
  lid.setTag(untagged);
  withdraw();
}

}  // namespace vetla
