// What each item can be used on, and what comes of it.

#include "flow/day_cycle.h"
#include "flow/exit_door.h"
#include "house/doors/door_kinds.h"
#include "house/traps/cage.h"
#include "house/traps/guillotine.h"
#include "house/traps/well.h"
#include "items/hand_slot.h"
#include "items/screw_plates.h"
#include "platform/animation/animation.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/renderer.h"

namespace vetla {

/// Something that an item can be used on.
struct UseTarget {
  /// What he must hold, and what he thinks if he does not.
  struct Need {
    // Null means that nothing is needed, and use() goes straight to the effect.
    bool pickUp::*item = nullptr;
    // Has to be set wherever `item` is, since use() shows it when the need is not met.
    Ref<Object> pickUp::*hint = nullptr;
    // Another item that will do as well, or null.
    bool pickUp::*orItem = nullptr;
  };

  std::string_view tag;
  Need need;
  void (pickUp::*effect)(Object& target);
  // Optional. It runs in addition to the hint, for targets that rattle or move when he lacks the
  // item.
  void (pickUp::*onFailure)() = nullptr;
};

namespace {

using Hand = pickUp;
using Need = UseTarget::Need;
using Plate = skruvplattaOutside;

constexpr Need bareHands;
constexpr Need cutters{&Hand::haveAvbitare, &Hand::NeedAvbitarTongText};
constexpr Need hammer{&Hand::haveHammare, &Hand::NeedhammerText};
constexpr Need aScrewdriver{&Hand::havescrewdriver, &Hand::NeedscrewdriverText};
constexpr Need houseKey{&Hand::haveexitKey, &Hand::NeedHusnyckelText};
constexpr Need padlockKey{&Hand::havehanglockKey, &Hand::NeedhangLockKeyText};
constexpr Need aPlayhouseKey{&Hand::haveplayhouseKey, &Hand::NeedplayhouseKeyText};
constexpr Need aSafeKey{&Hand::havesafeKey, &Hand::NeedsafeKeyText};
constexpr Need aWeaponKey{&Hand::haveweaponKey, &Hand::NeedweaponKeyText};
constexpr Need code{&Hand::havepadlockCode, &Hand::NeedpadlockCodeText};
constexpr Need aBattery{&Hand::havebattery, &Hand::NeedbatteryText};
constexpr Need aMelon{&Hand::havemelon, &Hand::cutThingsHereText};
// Either cogwheel will do: with only the second in hand, `item` reads false and `orItem` true, and
// fitCog() works out which one it is.
constexpr Need eitherCog{&Hand::havekugg1, &Hand::SomethingMissingHereText, &Hand::havekugg2};
constexpr Need crank{&Hand::havebrunnsvev, &Hand::NeedWinchhandleText};

constexpr Color lampGreen{0, 1, 0};

// A kinematic body ignores gravity and forces, so things stay fixed in place until this hands them
// to physics.
void letFall(Object& thing) { thing.get<RigidBody>().setKinematic(false); }

/// Plays the target's own motion, after which there is nothing more to be done with it.
void work(Object& target, std::string_view clip) {
  target.get<Animation>().play(clip);
  target.setTag(untagged);
}

}  // namespace

// Finds the row for the target's tag and, if offer() agrees, tries the use. A target whose tag is
// in no row is passed over, which is why an effect can retire its target by setting it to
// `untagged`.
void pickUp::offerUse(Object& target) {
  static constexpr UseTarget targets[] = {
      {"bluekabel", cutters, &Hand::cutHallCable},
      {"bluekabelcellar", cutters, &Hand::cutCellarCable},
      {"bluekabelvind", cutters, &Hand::cutFanCable},
      {"planka", hammer, &Hand::strikeExitPlank},
      {"plankavind", hammer, &Hand::strikeAtticPlank},
      {"exitdoor", houseKey, &Hand::tryExitDoor, &Hand::rattleExitDoor},
      {"hanglock", padlockKey, &Hand::openHangingPadlock},
      {"phpadlock", aPlayhouseKey, &Hand::openPlayhousePadlock},
      {"dpadlock", code, &Hand::openCodePadlock},
      {"batteryholder", aBattery, &Hand::fitBattery, &Hand::jogBatteryLever},
      {"safedoor", aSafeKey, &Hand::openSafe, &Hand::rattleMetalDoor},
      {"vapenskopdoor", aWeaponKey, &Hand::openWeaponCabinet, &Hand::rattleMetalDoor},
      {"screw1", aScrewdriver, &Hand::unscrewFirst},
      {"screw2", aScrewdriver, &Hand::unscrewSecond},
      {"camera", hammer, &Hand::smashCamera},
      {"giljocutarea", aMelon, &Hand::layMelon},
      {"stortkugg", eitherCog, &Hand::fitCog},
      {"brunn", crank, &Hand::fitCrank},
      {"screwout1", aScrewdriver, &Hand::unscrewOutside<&Plate::skruv1, &Plate::Screw1Bort>},
      {"screwout2", aScrewdriver, &Hand::unscrewOutside<&Plate::skruv2, &Plate::Screw2Bort>},
      {"screwout3", aScrewdriver, &Hand::unscrewOutside<&Plate::skruv3, &Plate::Screw3Bort>},
      {"screwout4", aScrewdriver, &Hand::unscrewOutside<&Plate::skruv4, &Plate::Screw4Bort>},
      {"spak", bareHands, &Hand::pullLever},
      {"lockmotor", bareHands, &Hand::puzzleOverMotor},
      {"sprint1", bareHands, &Hand::pullPin<&prisonDoorOpenClose::sprint1Bort>},
      {"sprint2", bareHands, &Hand::pullPin<&prisonDoorOpenClose::sprint2Bort>},
  };

  if (target.hasTag("tavelbitar")) return offerPainting();
  // This tag only ends the attempt: PickUp is cleared, and no hint or effect follows.
  if (target.hasTag("prisondoorlocked")) {
    mittenRing->setActive(false);
    PickUp = false;
    return;
  }
  for (const UseTarget& kind : targets) {
    if (!target.hasTag(kind.tag)) continue;
    if (offer()) use(kind, target);
    // Comes after use(), which may have set playSound, and is also reached when offer() declines.
    return audio();
  }
}

// Runs the effect if nothing is needed or if one of the accepted items is held. Otherwise the
// failure action comes first, then the hint. hideFailureHints() has to precede showAfresh(), as
// the other way round it could take away the hint just shown.
void pickUp::use(const UseTarget& kind, Object& target) {
  const Need& need = kind.need;
  if (!need.item || this->*need.item || (need.orItem && this->*need.orItem)) {
    playSound = true;
    return (this->*kind.effect)(target);
  }
  if (kind.onFailure) (this->*kind.onFailure)();
  hideFailureHints();
  showAfresh(*(this->*need.hint));
}

// The pieces go in by themselves when he brings them near, so the frame only tells him what it lacks.
void pickUp::offerPainting() {
  if (gameController->get<startADay>().allaTavelbitarOnPlace) {
    pickUpButton->setActive(false);
    mittenRing->setActive(false);
  } else if (offer()) {
    showBriefly(*missinTavelbitarText);
  }
}

// Shared by the hall and cellar cables. `lampOk` is a reference into gameController, so the caller
// decides which lamp is marked. Destroying the cable also keeps it from being counted twice.
void pickUp::cutLampCable(Object& cable, Renderer& lamp, bool& lampOk, Object& cutEnds) {
  play(klippKabel);
  lamp.color = lampGreen;
  lampOk = true;
  gameController->counter += 1;
  cable.destroy();
  cutEnds.setActive(true);
}

void pickUp::cutHallCable(Object& cable) { cutLampCable(cable, *LampaDoor1, gameController->lampa1ok, *avklipptKabel); }

void pickUp::cutCellarCable(Object& cable) {
  cutLampCable(cable, *LampaDoor2, gameController->lampa2ok, *avklipptKabelCellar);
}

// Unlike the lamp cables, this one leaves the counter alone and stops the fan instead.
void pickUp::cutFanCable(Object& /*cable*/) {
  play(klippKabel);
  fan->stop("FanSpinn");
  fanCollider->setActive(false);
  KabelVind->destroy();
  avklipptKabelVind->setActive(true);
}

// The first blow leaves a plank swinging on one nail; the next knocks it off.
void pickUp::strikeExitPlank(Object& plank) {
  letFall(plank);
  play(taBortPlanka);
  // At the first blow the exchange returns false and the plank keeps its joint and its tag, so it
  // can be struck again. At the second it returns true, and the joint and tag go and the counter
  // rises by one.
  if (!std::exchange(gameController->planka1Bort, true)) return;
  plank.get<HingeJoint>().remove();
  gameController->planka2Bort = true;
  gameController->counter += 1;
  plank.setTag(untagged);
}

void pickUp::strikeAtticPlank(Object& plank) {
  letFall(plank);
  play(taBortPlanka);
  // This is the tag that itemKinds() lists for a plank, so from now on offerItem() treats it as
  // something to carry.
  plank.setTag("plankawalk");
}

void pickUp::tryExitDoor(Object& /*door*/) { startRoutine(gameController->openExitdoor()); }

// Common to the three padlocks. Clearing the tag keeps a lock from being opened twice; each caller
// then frees whatever its own lock held.
void pickUp::unlock(Object& lock) {
  letFall(lock);
  play(klippKabel);
  lock.setTag(untagged);
}

void pickUp::openHangingPadlock(Object& lock) {
  unlock(lock);
  Bom->setKinematic(false);
  gameController->hangLockBort = true;
  // Of the three padlocks, only this one adds to the counter.
  gameController->counter += 1;
}

void pickUp::openPlayhousePadlock(Object& lock) {
  unlock(lock);
  playhouseDoor->setTag(doors::inner.closedTag);
}

void pickUp::openCodePadlock(Object& lock) {
  unlock(lock);
  DdoorLock->play("DlockAnim");
  gameController->DpadlockBort = true;
}

// work() clears the holder's tag, so it takes one battery only. The battery leaves the hand
// through consume() and appears as batteryOnPlace.
void pickUp::fitBattery(Object& holder) {
  work(holder, "BatteryLockOpen");
  gameController->batteryLockOk = true;
  batterySpak->play("BattSpakOK");
  consume();
  batteryOnPlace->setActive(true);
  play(placeBattery);
}

void pickUp::openSafe(Object& door) {
  work(door, "safeDoorOpen");
  play(safeDoorOpen);
}

void pickUp::openWeaponCabinet(Object& door) {
  work(door, "VapenDoorOpen");
  play(vapenDoorOpen);
}

// The flag is set at once, but removeOnceOut() destroys the screw 0.8 seconds later. If this was
// the last screw, the plate starts its own wait of 1 second, so the screw is gone before the plate
// falls.
void pickUp::unscrewFirst(Object& screw) {
  work(screw, "Screw1Open");
  skruvPlatta->skruv1 = true;
  startRoutine(skruvPlatta->Screw1Bort());
}

void pickUp::unscrewSecond(Object& screw) {
  work(screw, "Screw2Open");
  skruvPlatta->skruv2 = true;
  startRoutine(skruvPlatta->Screw2Bort());
}

// One body for four screws, with the flag and the routine filled in by the table. `auto` is needed
// because the first two screws belong to the base class: &Plate::skruv1 is a pointer to a member
// of skruvplatta, &Plate::skruv3 to one of skruvplattaOutside.
template <auto loosened, auto removeScrew>
void pickUp::unscrewOutside(Object& screw) {
  work(screw, "ELscrew");
  Plate& plate = *skruvPlattaOutside;
  plate.*loosened = true;
  startRoutine((plate.*removeScrew)());
}

void pickUp::smashCamera(Object& camera) {
  kamera->setActive(false);
  kameraBroken->setActive(true);
  // With him in the prison, the trigger, `galler` and its colliders stay as they are, though the
  // camera still breaks.
  if (!playerInPrison) {
    kameraSeeTrigger->setActive(false);
    galler->setEnabled(true);
    gallerColliders->setActive(false);
  }
  camera.setTag(untagged);
  play(hitCam);
}

void pickUp::layMelon(Object& /*block*/) {
  giljoCutArea->setActive(false);
  melonInPlace->setActive(true);
  giljotin->meloninPlace = true;
  play(placeMelon);
  consume();
}

// use() has made sure that he holds one of the two cogwheels, so if havekugg1 is false it is the
// second. consume() clears that flag and must come after both choices.
void pickUp::fitCog(Object& bigCog) {
  (havekugg1 ? kugg1inPlace : kugg2inPlace)->setActive(true);
  (havekugg1 ? kugg1OK : kugg2OK) = true;
  play(placebrunnsvev);
  consume();
  // After the first cogwheel the target keeps its tag, so that he can bring the other. Only with
  // both in does the hatch animation play.
  if (!kugg1OK || !kugg2OK) return;
  playHouseLucka->play("openToyLock");
  bigCog.setTag(untagged);
}

void pickUp::fitCrank(Object& well) {
  brunnsvevInPlace->setActive(true);
  pickUpButton->setActive(false);
  brunnsvevsHolder->vevInPlace = true;
  // The well keeps its tag; switching off its collider is what closes it to further use.
  well.get<Collider>().setEnabled(false);
  play(placebrunnsvev);
  consume();
}

void pickUp::pullLever(Object& lever) {
  work(lever, "Spak");
  gameController->extremeLockOk = true;
  extremeLockOn->setActive(false);
  extremeLockOff->setActive(true);
  play(drarIspak);
}

// The hint is the whole effect. The motor keeps its tag, so he can try it again.
void pickUp::puzzleOverMotor(Object& /*motor*/) {
  hideFailureHints();
  showAfresh(*NeedFindSwitchText);
}

// `pulled` is the flag on prisonDoor that this pin sets; the table gives one for each of the two
// pins.
template <bool prisonDoorOpenClose::*pulled>
void pickUp::pullPin(Object& pin) {
  work(pin, "sprintAnim");
  (*prisonDoor).*pulled = true;
}

void pickUp::rattleExitDoor() { play(doorLocked); }

void pickUp::rattleMetalDoor() { play(safeDoordoorLocked); }

// The holder keeps its tag here, so he can come back with a battery.
void pickUp::jogBatteryLever() { batterySpak->play("BattSpakNotOK"); }

}  // namespace vetla
