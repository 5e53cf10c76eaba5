#pragma once

#include "platform/assets/handles.h"
#include "platform/scene/behaviour.h"
#include "ui/touch_buttons.h"

namespace vetla {

class Animation;
class EnemyAIVetla;
class pickUp;
class soundEffects;

/// Fires the shotgun's one shell.
class shootGun : public Behaviour {
 public:
  bool shooting = false;  ///< A press of the button.
  int power = 500;
  Ref<Object> SeeRay1, shootButton;
  Ref<EnemyAIVetla> Vetla;  ///< Whichever of them is hit, it is she who falls.
  Ref<Animation> playerShootAnim, shotgunAnim;
  Ref<pickUp> ammoCheckHolder;
  Ref<soundEffects> soundHolder;
  Template vetlaHearSound;  ///< Placed at `noiceDP`, so that the shot is heard.
  Ref<Object> noiceDP;

  SCENE_FIELDS(shooting, power, SeeRay1, shootButton, Vetla, playerShootAnim, shotgunAnim, ammoCheckHolder, soundHolder,
               vetlaHearSound, noiceDP)

  void update() override;

 private:
  void strike(const Ray& aim);
};

class shootGunButton : public TouchButton {
 public:
  Ref<shootGun> shootHolder;

  SCENE_FIELDS(shootHolder)

  shootGunButton() : TouchButton(TouchPhase::began) {}

 private:
  void onTouch() override;
};

/// The table where he lays the shotgun's three parts, and gets the whole gun.
class DeliverShotgunParts : public Behaviour {
 public:
  Ref<pickUp> Player;
  bool shotgunPart1 = false, shotgunPart2 = false, shotgunPart3 = false;
  Ref<Object> shotgunPart1Table, shotgunPart2Table, shotgunPart3Table;
  Ref<Object> shotgunPart1Hand, shotgunPart2Hand, shotgunPart3Hand;
  Ref<Object> dropObjectButton, Shotgun, moreAmmo;
  Sound placeObjectSound;

  SCENE_FIELDS(Player, shotgunPart1, shotgunPart2, shotgunPart3, shotgunPart1Table, shotgunPart2Table,
               shotgunPart3Table, shotgunPart1Hand, shotgunPart2Hand, shotgunPart3Hand, dropObjectButton, Shotgun,
               moreAmmo, placeObjectSound)

  void onTriggerStay(Collider& other) override;

 private:
  void deliver(bool& held, bool& placed, Object& inHand, Object& onTable);
  void assemble();
};

}  // namespace vetla
