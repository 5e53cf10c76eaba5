#pragma once

#include <string_view>

#include "enemy/noise.h"
#include "player/reach.h"

namespace vetla {

class Collider;
class FPSControllerNEW;
class ScreenPicture;
class removeBeartrap;

/// The tag of a trap that holds the player.
inline constexpr std::string_view sprungTrapTag = "BearTrapActivated";

/// Snaps once: on him, on something dropped into it, or at a shot. The first enemy hears it.
class BearTrap : public NoiseMaker {
 public:
  bool beartrapOn = false;    ///< It has snapped.
  bool beartrapShot = false;  ///< Set by the shotgun.
  bool playerStuck = false;
  bool timerStart = false;
  float timer = 120;  ///< Seconds until it is taken away.
  Sound ObjectLjud, BeartrapOnFloor;
  /// Traps are laid as the game goes, so these are found by name.
  OptionalRef<Object> gameController, joystick, footstepScriptHolder, player, playerHead, VetlaEye, crawlButtonParent,
      crawlButton, allBedButtons;

  MORE_SCENE_FIELDS(NoiseMaker, beartrapOn, beartrapShot, playerStuck, timerStart, timer, ObjectLjud, BeartrapOnFloor,
                    gameController, joystick, footstepScriptHolder, player, playerHead, VetlaEye, crawlButtonParent,
                    crawlButton, allBedButtons)

  void start() override;
  void update() override;
  void onTriggerEnter(Collider& other) override;
  void beartrapDestroyed();

 private:
  void findThePlayer();
  void snap();
  void flingOff(Collider& item);
  void holdPlayer();
  void hideControls();
  void keepToHisLeg();

  Vec3 legToTrap_{0};  ///< From his feet, as it closed on him.
};

/// Offers the free button while he looks at the trap that holds him, and lets him go when the bar is full.
class seeBearTrap : public Behaviour {
 public:
  LayerMask layerMask = reachThroughLayer;  ///< What the ray passes through, until `start` inverts it.
  Ref<removeBeartrap> button;
  Ref<ScreenPicture> removeBar;
  Ref<Object> SeeRay;
  bool destroyTrap = false;  ///< He holds the button.
  bool playerTaken = false;
  Ref<FPSControllerNEW> player;
  Ref<Object> joystick, crawlButton, allBedButtons;
  Sound removeBeartrapSound;

  SCENE_FIELDS(layerMask, button, removeBar, SeeRay, destroyTrap, playerTaken, player, joystick, crawlButton,
               allBedButtons, removeBeartrapSound)

  void start() override { layerMask = ~layerMask; }
  void update() override;

 private:
  void pryAt(Object& trap);
  void freePlayer();
  void showButton(bool shown);
};

/// The free button. The bar runs back while it is not held.
class removeBeartrap : public Behaviour {
 public:
  Ref<ScreenPicture> removeBar;
  Ref<seeBearTrap> rayHolder;
  bool PressButton = false, seeTrap = false, playerTaken = false;

  SCENE_FIELDS(removeBar, rayHolder, PressButton, seeTrap, playerTaken)

  void start() override;
  void update() override;
};

}  // namespace vetla
