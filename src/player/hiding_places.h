#pragma once

#include "platform/assets/handles.h"
#include "platform/scene/behaviour.h"

namespace vetla {

class EnemyAIVetla;
class ScreenPicture;
class soundEffects;
struct HidingPlace;

/// The button of a bed, a coffin or the car. It swaps the walking player for a view from inside, and back.
class HideToggle : public Behaviour {
 public:
  bool PlayerHiding = false;
  Ref<Object> player;
  Ref<EnemyAIVetla> vetla, vetla1;
  Ref<Object> underBedCam;
  Ref<soundEffects> soundHolder;
  Ref<Object> joystick, crouchButton, dropButtonHolder, shootButtonHolder, shootGunButtonHolder;
  Ref<Object> pickupButton, openDoorButton, mittenRing;  ///< Hidden too, but shown again by what he looks at.
  Picture hideTexture, UnhideTexture;
  Ref<ScreenPicture> button;

  SCENE_FIELDS(PlayerHiding, player, vetla, vetla1, underBedCam, soundHolder, joystick, crouchButton, dropButtonHolder,
               shootButtonHolder, shootGunButtonHolder, pickupButton, openDoorButton, mittenRing, hideTexture,
               UnhideTexture, button)

  void update() override;
  /// The day is over: empties the place and takes the button away.
  void reset();

 protected:
  explicit HideToggle(const HidingPlace& place) : place_(place) {}

 private:
  /// Shows or hides the view from inside.
  virtual void occupy(bool occupied) = 0;
  void hide();
  void comeOut();
  void setHiding(bool hiding);

  const HidingPlace& place_;
};

class BedToggle : public HideToggle {
 public:
  Ref<Object> underBed;

  MORE_SCENE_FIELDS(HideToggle, underBed)

 protected:
  using HideToggle::HideToggle;

 private:
  void occupy(bool occupied) override { underBed->setActive(occupied); }
};

class CoffinToggle : public HideToggle {
 public:
  Ref<Object> inCoffin;
  Ref<Object> coffinLock;                  ///< The lid,
  float lockRotXNer = 0, lockRotXUpp = 0;  ///< and its angle when down and up.

  MORE_SCENE_FIELDS(HideToggle, inCoffin, coffinLock, lockRotXNer, lockRotXUpp)

 protected:
  using HideToggle::HideToggle;

 private:
  void occupy(bool occupied) override;
};

struct bedButton : BedToggle {
  bedButton();
};

struct bedButton2 : BedToggle {
  bedButton2();
};

struct bedButton3 : BedToggle {
  bedButton3();
};

struct coffinButton : CoffinToggle {
  coffinButton();
};

struct coffinButtonBackyard : CoffinToggle {
  coffinButtonBackyard();
};

class insideCarButton : public HideToggle {
 public:
  Ref<Object> inCoffin;

  MORE_SCENE_FIELDS(HideToggle, inCoffin)

  insideCarButton();

 private:
  void occupy(bool occupied) override { inCoffin->setActive(occupied); }
};

}  // namespace vetla
