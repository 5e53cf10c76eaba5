/*
 * Runs the buttons that put him into a bed, coffin or car and bring him out again. Each button
 * type is bound to a constant table entry that names the enemy flags, view angles and sounds of
 * its place. Taps lead to `hide` or `comeOut`, which share `setHiding` for everything that simply
 * flips, while the virtual `occupy` shows the inside view of that kind of place.
 */
#include "player/hiding_places.h"

#include "enemy/vetla.h"
#include "platform/gui/screen_picture.h"
#include "sound/sound_effects.h"

namespace vetla {

// What differs from place to place. The member pointers let the same code set a different flag or
// play a different sound; they are applied to an enemy or sound object only when used.
struct HidingPlace {
  bool EnemyAIVetla::*kindFlag;
  bool EnemyAIVetla::*placeFlag;
  float viewYaw, leavingYaw;
  void (soundEffects::*soundIn)();
  void (soundEffects::*soundOut)();
};

namespace {

using Enemy = EnemyAIVetla;

constexpr HidingPlace bed(bool Enemy::*placeFlag, float leavingYaw) {
  return {&Enemy::playerHidingUnderBed, placeFlag, -90, leavingYaw, &soundEffects::underBed, &soundEffects::fromBed};
}

constexpr HidingPlace coffin(bool Enemy::*kindFlag, bool Enemy::*placeFlag) {
  return {kindFlag, placeFlag, -180, 0, &soundEffects::CoffinIn, &soundEffects::CoffinUt};
}

// These need static storage: each toggle keeps a reference to its entry, not a copy.
constexpr HidingPlace bed1 = bed(&Enemy::hidingUnderBed1, 90);
constexpr HidingPlace bed2 = bed(&Enemy::hidingUnderBed2, 0);
constexpr HidingPlace bed3 = bed(&Enemy::hidingUnderBed3, -90);
constexpr HidingPlace houseCoffin = coffin(&Enemy::playerHidingInCoffin, &Enemy::hidingInCoffin4);
constexpr HidingPlace backyardCoffin = coffin(&Enemy::playerHidingInCoffinBackyard, &Enemy::hidingInCoffinBY);
constexpr HidingPlace car{&Enemy::playerHidingInCar, &Enemy::hidingInCar,  0, 0,
                          &soundEffects::CarIn,      &soundEffects::CarOut};

}  // namespace

bedButton::bedButton() : BedToggle(bed1) {}
bedButton2::bedButton2() : BedToggle(bed2) {}
bedButton3::bedButton3() : BedToggle(bed3) {}
coffinButton::coffinButton() : CoffinToggle(houseCoffin) {}
coffinButtonBackyard::coffinButtonBackyard() : CoffinToggle(backyardCoffin) {}
insideCarButton::insideCarButton() : HideToggle(car) {}

void HideToggle::update() {
  // Taps are replayed one by one, so two in a frame put him in and take him out again. Being
  // caught by either enemy bars the way in, but not the way out.
  for (int taps = button->touchesOn(TouchPhase::ended); taps > 0; --taps) {
    if (PlayerHiding)
      comeOut();
    else if (!vetla->playerGetCaught && !vetla1->playerGetCaught)
      hide();
  }
  button->picture = PlayerHiding ? UnhideTexture : hideTexture;
}

void HideToggle::hide() {
  setHiding(true);
  underBedCam->setLocalAngles({0, place_.viewYaw, 0});
  vetla->playerNearVetla = vetla1->playerNearVetla = false;
  setActive({pickupButton, openDoorButton, mittenRing}, false);
  (*soundHolder.*place_.soundIn)();
}

void HideToggle::comeOut() {
  setHiding(false);
  player->setLocalAngles({0, place_.leavingYaw, 0});
  (*soundHolder.*place_.soundOut)();
}

void HideToggle::setHiding(bool hiding) {
  PlayerHiding = hiding;
  player->setActive(!hiding);
  occupy(hiding);
  // Both enemies must agree on where he is, so each gets the general flag for the kind of place
  // and the one for this particular place.
  for (const auto& enemy : {vetla, vetla1}) *enemy.*place_.kindFlag = *enemy.*place_.placeFlag = hiding;
  setActive({joystick, crouchButton, dropButtonHolder, shootButtonHolder, shootGunButtonHolder}, !hiding);
}

// Bypasses `setHiding`: the player object and the enemies' flags are left as they are.
void HideToggle::reset() {
  if (PlayerHiding) {
    occupy(false);
    shootGunButtonHolder->setActive(true);
  }
  PlayerHiding = false;
  object().setActive(false);
}

void CoffinToggle::occupy(bool occupied) {
  inCoffin->setActive(occupied);
  coffinLock->setLocalAngles({occupied ? lockRotXNer : lockRotXUpp, 0, 0});
}

REGISTER_COMPONENTS(bedButton, bedButton2, bedButton3, coffinButton, coffinButtonBackyard, insideCarButton)

}  // namespace vetla
