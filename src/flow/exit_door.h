#pragma once

#include "flow/player_restraint.h"
#include "platform/scene/behaviour.h"
#include "ui/alpha_fade.h"

namespace vetla {

class EnemyAIVetla;
class VetlaGoneText;
class soundEffects;
class startADay;

/// The locks of the exit door, and the escape through it.
class CheckTheExitDoor : public PlayerRestraint {
 public:
  // What he has got off the door.
  bool lampa1ok = false, lampa2ok = false, planka1Bort = false, planka2Bort = false, hangLockBort = false;
  bool DpadlockBort = false, batteryLockOk = false, extremeLockOk = false;
  float counter = 0;  ///< Steps done on the five locks that every game has.

  // The extra locks, and the five places for what opens each.
  Ref<Object> extraLock, extraLockHard, extraLockExtreme;  ///< The code padlock, the battery lock and the lever lock.
  Ref<Object> padlockCodePL1, padlockCodePL2, padlockCodePL3, padlockCodePL4, padlockCodePL5;
  Ref<Object> battery1, battery2, battery3, battery4, battery5;
  bool extraLockPlaced = false;
  bool easyDiff = false, normalDiff = false, hardDiff = false, extremeDiff = false;  ///< That mode's are on the door.

  // In easy mode the code padlock comes only if he is doing too well.
  Ref<startADay> gameController;
  Ref<VetlaGoneText> ExtraLockOnDoorText;
  bool extraLockOK = false, startTimer = false;
  float ELtimer = 0;

  // Trying the door.
  Ref<Object> CantopenDoorYetText;
  Ref<EnemyAIVetla> Vetla, Vetla1;
  Ref<Object> crouchButton;
  Ref<soundEffects> soundHolder;
  Ref<ScreenPicture> blackScreen;
  Ref<Object> blackScreenTexture;
  float fadeBlackSpeed = 0;

  MORE_SCENE_FIELDS(PlayerRestraint, lampa1ok, lampa2ok, planka1Bort, planka2Bort, hangLockBort, DpadlockBort,
                    batteryLockOk, extremeLockOk, counter, extraLock, extraLockHard, extraLockExtreme, padlockCodePL1,
                    padlockCodePL2, padlockCodePL3, padlockCodePL4, padlockCodePL5, battery1, battery2, battery3,
                    battery4, battery5, extraLockPlaced, easyDiff, normalDiff, hardDiff, extremeDiff, gameController,
                    ExtraLockOnDoorText, extraLockOK, startTimer, ELtimer, CantopenDoorYetText, Vetla, Vetla1,
                    crouchButton, soundHolder, blackScreen, blackScreenTexture, fadeBlackSpeed)
  SCENE_METHODS(&CheckTheExitDoor::openExitdoor, &CheckTheExitDoor::ExtralockTimer,
                &CheckTheExitDoor::ExtralockTimerHard)

  void update() override;
  /// He has put the house key in the door.
  Routine openExitdoor();
  /// Puts the code padlock on the door, and its code in the house.
  void ExtralockTimer();
  /// Puts the battery lock on the door, and its battery in the house.
  void ExtralockTimerHard();
  Routine Fade(float from, float to) { return alphaFade(blackScreen, from, to, &fadeBlackSpeed); }

 private:
  struct ExtraLocks {
    bool code = false, battery = false, lever = false;
  };

  ExtraLocks extraLocksOfThisGame() const;
  bool* placedFlag();
  void punishEarlyProgress();
  bool allLocksOff() const;
  Routine escape();
};

}  // namespace vetla
