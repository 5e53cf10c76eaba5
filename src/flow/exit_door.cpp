/*
 * Puts the extra locks on the exit door and decides whether he can leave by it. update watches the
 * flag of the stored difficulty until that mode's locks are placed. This happens at once, except
 * in easy mode without the extra locks setting, where a padlock comes only after early progress.
 * openExitdoor checks what he has taken off, then runs the escape or shows a text.
 */
#include "flow/exit_door.h"

#include <array>

#include "enemy/vetla.h"
#include "flow/day_cycle.h"
#include "flow/difficulty.h"
#include "house/doors/door_ray.h"
#include "items/hand_slot.h"
#include "player/controller.h"
#include "player/footsteps.h"
#include "player/look.h"
#include "sound/sound_effects.h"
#include "ui/timed_texts.h"

namespace vetla {
namespace {

constexpr float earlyLockSteps = 3, earlyBeforeDay = 3;
constexpr float latePadlockSeconds = 15;
constexpr float darknessSeconds = 5;

/// Which of the five places is used follows from the next game's placement group, and so moves on a cycle of its own.
void showOneOf(const std::array<Ref<Object>, placementGroups>& places, const Settings& settings) {
  // The remainder shifts the places by one: group 1 shows the second, group 4 the fifth and group
  // 5 the first. A value outside 1 to 5 shows none.
  const int nextGroup = settings.getInt(placementKey);
  if (nextGroup >= 1 && nextGroup <= placementGroups) places[nextGroup % placementGroups]->setActive(true);
}

}  // namespace

void CheckTheExitDoor::update() {
  bool* placed = placedFlag();
  if (!placed || *placed) return;

  const ExtraLocks locks = extraLocksOfThisGame();
  if (!locks.code) return punishEarlyProgress();
  *placed = true;
  ExtralockTimer();
  if (locks.battery) ExtralockTimerHard();
  if (locks.lever) extraLockExtreme->setActive(true);
}

// Null in a mode that the game does not know.
bool* CheckTheExitDoor::placedFlag() {
  switch (storedDifficulty(settings())) {
    case Difficulty::easy: return &easyDiff;
    case Difficulty::normal: return &normalDiff;
    case Difficulty::hard: return &hardDiff;
    case Difficulty::extrem: return &extremeDiff;
  }
  return nullptr;
}

// Normal has the code padlock, hard adds the battery lock and extrem the lever lock. The setting
// gives all three in any mode.
CheckTheExitDoor::ExtraLocks CheckTheExitDoor::extraLocksOfThisGame() const {
  const Difficulty difficulty = storedDifficulty(settings());
  const bool all = settings().getInt(extraLocksKey) == 1 || difficulty == Difficulty::extrem;
  return {
      .code = all || difficulty != Difficulty::easy, .battery = all || difficulty == Difficulty::hard, .lever = all};
}

// Three steps before day 3 start the timer, and extraLockOK keeps it from starting twice. The day
// is not checked again, so progress on day 2 can still bring the padlock on day 3. Setting
// easyDiff then stops update from coming back here.
void CheckTheExitDoor::punishEarlyProgress() {
  if (!extraLockOK && counter >= earlyLockSteps && gameController->daysCounter < earlyBeforeDay)
    extraLockOK = startTimer = true;
  if (!startTimer) return;
  ELtimer += deltaTime();
  if (ELtimer < latePadlockSeconds) return;

  startTimer = false;
  easyDiff = ExtraLockOnDoorText->textOnOff = true;
  ExtralockTimer();
}

void CheckTheExitDoor::ExtralockTimer() {
  extraLockPlaced = true;
  extraLock->setActive(true);
  showOneOf({padlockCodePL1, padlockCodePL2, padlockCodePL3, padlockCodePL4, padlockCodePL5}, settings());
}

void CheckTheExitDoor::ExtralockTimerHard() {
  extraLockHard->setActive(true);
  showOneOf({battery1, battery2, battery3, battery4, battery5}, settings());
}

// A battery or lever lock that this game lacks counts as off. The padlock goes by whether it was
// placed, so an easy game passes without it until the late one arrives.
bool CheckTheExitDoor::allLocksOff() const {
  const ExtraLocks locks = extraLocksOfThisGame();
  return lampa1ok && lampa2ok && planka1Bort && planka2Bort && hangLockBort &&
         (extraLockPlaced ? DpadlockBort : !locks.battery) && (batteryLockOk || !locks.battery) &&
         (extremeLockOk || !locks.lever);
}

Routine CheckTheExitDoor::openExitdoor() {
  if (!placedFlag()) co_return;
  if (allLocksOff()) {
    co_await escape();
  } else {
    CantopenDoorYetText->setActive(true);
    seeHolder->textTimerOnOff = true;
    seeHolder->textTimer = 0;
  }
}

// The scene runs on through the fade and five seconds of black, so the enemies are switched off
// and he is restrained first.
Routine CheckTheExitDoor::escape() {
  Vetla->setEnabled(false);
  Vetla1->setEnabled(false);
  restrainPlayer();
  crouchButton->setActive(false);
  blackScreenTexture->setActive(true);
  soundHolder->openExitDoor();
  co_await Fade(0, ScreenPicture::fullAlpha);
  blackScreen->setAlpha(ScreenPicture::fullAlpha);
  co_await seconds(darknessSeconds);
  scene().requestLoad("EndScene");
}

REGISTER_COMPONENTS(CheckTheExitDoor)

}  // namespace vetla
