#pragma once

#include "platform/assets/handles.h"
#include "platform/scene/behaviour.h"

namespace vetla {

/// Plays clips once where its object is. They overlap, and outlast the object.
class SoundsAtPoint : public Behaviour {
 protected:
  void play(const Sound& sound) const;
};

/// The bank of sounds that more than one place plays.
class soundEffects : public SoundsAtPoint {
 public:
  Sound PCaught, exitDoorOpen, playerHit, hukaSig, stand, bedNer, bedUpp, manakin, crossbowShoot, crossbowLoad;
  Sound inCoffin, OutCoffin, landSound, landBRSound, fallFloor, placeTavelbit, gunShot, inCar, outCar;
  Sound shotgunLoad, shotgunEmpty, pickUpLoaded;

  SCENE_FIELDS(PCaught, exitDoorOpen, playerHit, hukaSig, stand, bedNer, bedUpp, manakin, crossbowShoot, crossbowLoad,
               inCoffin, OutCoffin, landSound, landBRSound, fallFloor, placeTavelbit, gunShot, inCar, outCar,
               shotgunLoad, shotgunEmpty, pickUpLoaded)

  void playerCaught() { play(PCaught); }
  void openExitDoor() { play(exitDoorOpen); }
  void playerGetHit() { play(playerHit); }
  void hukarSig() { play(hukaSig); }
  void standUp() { play(stand); }
  void underBed() { play(bedNer); }
  void fromBed() { play(bedUpp); }
  void manakinLook() { play(manakin); }
  void CrossbowShoot() { play(crossbowShoot); }
  void CrossbowLoad() { play(crossbowLoad); }
  void CoffinIn() { play(inCoffin); }
  void CoffinUt() { play(OutCoffin); }
  void playerLandSound() { play(landSound); }
  void playerLandBRSound() { play(landBRSound); }
  void playerFallFloor() { play(fallFloor); }
  void tavelbitPlace() { play(placeTavelbit); }
  void GunShoot() { play(gunShot); }
  void CarIn() { play(inCar); }
  void CarOut() { play(outCar); }
  void loadShotgun() { play(shotgunLoad); }
  void emptyShotgun() { play(shotgunEmpty); }
  void loadedPickup() { play(pickUpLoaded); }
};

/// One under each bed, for when she finds him there.
class soundEffectsBeds : public SoundsAtPoint {
 public:
  Sound PCaught;

  SCENE_FIELDS(PCaught)

  void playerCaught() { play(PCaught); }
};

/// The sound of the first game-over sequence, which is also played without fog.
class endSound : public SoundsAtPoint {
 public:
  Sound playerEnd;

  SCENE_FIELDS(playerEnd)

  void start() override;
  void startEndSound() { play(playerEnd); }
};

/// The sting under a day's title.
class SoundEffectsPlayerInBed : public Behaviour {
 public:
  Sound startText;

  SCENE_FIELDS(startText)

  void startTextSound();
};

class ButtonClicks : public SoundsAtPoint {
 public:
  Sound buttonclick, bearTrap;

  SCENE_FIELDS(buttonclick, bearTrap)
  SCENE_METHODS(&ButtonClicks::clickButton, &ButtonClicks::beartrap)

  void clickButton() { play(buttonclick); }
  void beartrap() { play(bearTrap); }
};

/// The menu's click. It also undoes any pause that the scene before left behind.
class soundEffectsMenu : public Behaviour {
 public:
  Sound knappLjud;

  SCENE_FIELDS(knappLjud)
  SCENE_METHODS(&soundEffectsMenu::buttonClick)

  void start() override;
  void buttonClick();
};

}  // namespace vetla
