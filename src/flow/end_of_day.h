#pragma once

#include "platform/scene/behaviour.h"
#include "ui/alpha_fade.h"

namespace vetla {

class Animation;
class BedView;
class CameraFollowExample;
class Collider;
class EnemyAIVetla;
class HideToggle;
class backgroundSound;
class fadeUpDownTeddyMusic;
class fournitureControl;
class openDoors;
class pickUp;
class startADay;

inline constexpr float usualFieldOfView = 60;

/// What the two ways of ending a day share. Each runs on its own component, which nothing switches off, and only one
/// runs at a time: a day that begins to end does end, exactly once.
class DayEnding : public Behaviour {
 public:
  Ref<startADay> daysCountHolder;
  Ref<fournitureControl> furnitureHolder;
  Ref<ScreenPicture> blackScreen, bloodScreenTexture;
  Ref<Object> blackScreenTexture, bloodScreen;
  Ref<backgroundSound> soundHolder2;
  Ref<fadeUpDownTeddyMusic> teddyMusicHolder;
  Ref<Object> bastuSteamHolder;

  Ref<Object> Player, PlayerStartPos, playerCam;
  Ref<CameraFollowExample> playerStopscript;
  Ref<openDoors> DoorHolder;
  Ref<pickUp> PickUpHolder;
  Ref<Object> playerInBedCam;
  Ref<Animation> playerBedAnim;

  Ref<EnemyAIVetla> Vetla, Vetla1;
  Ref<Object> VetlaStartPos, VetlaStartPos1;

  Ref<ScreenPicture> joystickTexture, joystickRingTexture;
  Ref<Object> joystick, crouchButton, optionButton, mittPrick, dropButtonHolder, shootButtonHolder;
  Ref<HideToggle> bedButton1, bedButton2, bedButton3;

  SCENE_FIELDS(daysCountHolder, furnitureHolder, blackScreen, bloodScreenTexture, blackScreenTexture, bloodScreen,
               soundHolder2, teddyMusicHolder, bastuSteamHolder, Player, PlayerStartPos, playerCam, playerStopscript,
               DoorHolder, PickUpHolder, playerInBedCam, playerBedAnim, Vetla, Vetla1, VetlaStartPos, VetlaStartPos1,
               joystickTexture, joystickRingTexture, joystick, crouchButton, optionButton, mittPrick, dropButtonHolder,
               shootButtonHolder, bedButton1, bedButton2, bedButton3)

  /// Removes the bear traps that he has stepped in.
  void beartrapDestroy();

 protected:
  /// False if the day is ending already.
  bool claimTheEnding();
  Routine fadeToBlack(Routine fade);
  void holdHisHands(bool held);
  void putPlayerToBed();
  void resetScreen(float joystickAlpha);
  void sendEnemiesHome();
  void startNextDay();
};

/// The end of a day after a capture in the open, in a coffin or in the car, or after a fatal fall.
class theEndOfDay : public DayEnding {
 public:
  bool enDayStart = false;  ///< The day is ending, in either way.
  float fadeBlackSpeed = 0;
  Ref<Object> playerHead, swipe, trapButton, trapBar, brunnsvevButton;
  Ref<ScreenPicture> trapButtonGUI;
  Ref<HideToggle> coffinButton1, coffinButton2, carButton;
  Ref<backgroundSound> Sound1, Sound2, Sound3;  ///< The second is that of his bedroom.
  Ref<Object> cameraSee, prisonDoorTrigger, prisonDoor, prisonGallerColliders;
  Ref<Collider> prisonGaller;

  MORE_SCENE_FIELDS(DayEnding, enDayStart, fadeBlackSpeed, playerHead, swipe, trapButton, trapBar, brunnsvevButton,
                    trapButtonGUI, coffinButton1, coffinButton2, carButton, Sound1, Sound2, Sound3, cameraSee,
                    prisonDoorTrigger, prisonDoor, prisonGallerColliders, prisonGaller)
  SCENE_METHODS(&theEndOfDay::EndDay)

  Routine EndDay();
  Routine Fade(float from, float to) { return alphaFade(blackScreen, from, to, &fadeBlackSpeed); }

 private:
  void undoRestraint();
  void resetButtons();
  void retireCage();
};

/// The end of a day after she has found him under a bed.
class playerCaughtUnderHisBed : public DayEnding {
 public:
  float fadeBlackSpeed2 = 0;
  Ref<Object> allBedButtons, dropButton;
  Ref<Object> bedCam1Holder, bedCam2Holder, bedCam3Holder;
  Ref<BedView> bedCam1, bedCam2, bedCam3;

  MORE_SCENE_FIELDS(DayEnding, fadeBlackSpeed2, allBedButtons, dropButton, bedCam1Holder, bedCam2Holder, bedCam3Holder,
                    bedCam1, bedCam2, bedCam3)
  SCENE_METHODS(&playerCaughtUnderHisBed::EndDayUnderBed)

  Routine EndDayUnderBed();
  Routine Fade2(float from, float to) { return alphaFade(blackScreen, from, to, &fadeBlackSpeed2); }

 private:
  void closeBedViews();
  Routine dropWhatHeHolds();
};

}  // namespace vetla
