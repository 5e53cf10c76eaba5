// What lays her out: a dart, the shotgun or the sauna. A ragdoll then takes her place until she returns.

#include "enemy/knock_out.h"
#include "enemy/vetla.h"
#include "flow/difficulty.h"
#include "flow/game_over.h"
#include "house/doors/door_kinds.h"
#include "platform/animation/animation.h"
#include "platform/navigation/agent.h"
#include "ui/timed_texts.h"

namespace vetla {
namespace {
constexpr float staggerSeconds = 3;
constexpr float staggerClipSpeed = 0.8f;
constexpr float heatSeconds = 15;
constexpr float saunaDoorSeconds = 20;
constexpr float saunaReopenSeconds = 30;
}  // namespace

// ragdollSpawn is the latch: once it is set, further hits do nothing until recover() clears it. If
// dart and shot arrive together, the dart wins and she staggers first.
void EnemyAIVetla::takeHits() {
  if (ragdollSpawn || !(hitByArrow || hitByGun)) return;
  ragdollSpawn = true;
  halt();
  if (!hitByArrow) return vetlaHitByGun();

  object().setTag(untagged);
  animationHolder->crossFade("arrowHit");
  animationHolder->setSpeed("arrowHit", staggerClipSpeed);
  passOutSoon();
}

// Only her ragdoll brings her back, and the end of a day stops the routines that she hosts herself.
void EnemyAIVetla::passOutSoon() { gameController->get<vetlaToRestart>().startRoutine(vetlaHitByArrow()); }

// The knock-out is tested again after the three seconds, because recover() may have cleared it in
// the meantime.
Routine EnemyAIVetla::vetlaHitByArrow() {
  co_await seconds(staggerSeconds);
  if (knockedOut()) collapseInto(vetlaRagdoll);
}

void EnemyAIVetla::vetlaHitByGun() { collapseInto(vetlaForceRagdoll); }

void EnemyAIVetla::collapseInto(const Template& ragdoll) {
  if (gameController->get<playerIsNowDead>().endSceneRunning) return;
  copyPose(*vetlaDisaper, scene().place(ragdoll, object()));
  vetlaDisaper->setActive(false);

  switch (storedDifficulty(settings())) {
    case Difficulty::normal: vetlaGoneText1->textOnOff = true; break;
    case Difficulty::easy: vetlaGoneText2->textOnOff = true; break;
    case Difficulty::hard: vetlaGoneText3->textOnOff = true; break;
    case Difficulty::extrem: vetlaGoneText4->textOnOff = true; break;
  }
}

// Clearing ragdollSpawn lets takeHits() act again. If he still holds the teddy she returns at the
// hunting pace.
void EnemyAIVetla::recover() {
  hitByArrow = hitByGun = bastuKilled = ragdollSpawn = false;
  forgetSauna();
  if (playerHaveTeddy) setPace(huntPace());
}

void EnemyAIVetla::forgetSauna() {
  vetlaInBastu = bastuTimeOff = false;
  refillSaunaTimers();
}

void EnemyAIVetla::refillSaunaTimers() {
  bastuTimer = heatSeconds;
  bastuDoorTimer = saunaDoorSeconds;
}

// Of the four combinations, the switch on without bastuBomNere does nothing, so both timers keep
// their values. With neither, the door gets its full time back, but the heat that she has already
// taken still counts.
void EnemyAIVetla::endureSauna() {
  if (!vetlaInBastu) return;
  if (bastuBomNere && bastuswitchOn)
    swelter();
  else if (bastuBomNere)
    waitInColdSauna();
  else if (!bastuswitchOn)
    bastuDoorTimer = saunaDoorSeconds;
}

// Starting from full timers, 15 seconds of heat lay her out while the door has 5 left, so it isn't
// locked here. After 6 seconds in the cold the door has 14 left and locks one second before she
// drops.
void EnemyAIVetla::swelter() {
  bastuTimer -= deltaTime();
  bastuDoorTimer -= deltaTime();
  if (bastuTimer <= 0) {
    vetlaInBastu = false;
    bastuKilled = true;
    passOutSoon();
  }
  if (!bastuTimeOff && bastuDoorTimer <= 0) lockSaunaDoor();
}

// From full timers the door locks after 20 seconds, and from a bastuSafeTimer of zero its opening
// clip plays some 30 seconds later. The second count advances only while this branch runs.
void EnemyAIVetla::waitInColdSauna() {
  if (!bastuTimeOff) {
    bastuDoorTimer -= deltaTime();
    if (bastuDoorTimer <= 0) {
      lockSaunaDoor();
      StartbastuSafeTimer = true;
    }
  }
  if (!StartbastuSafeTimer) return;

  bastuSafeTimer += deltaTime();
  if (bastuSafeTimer < saunaReopenSeconds) return;
  StartbastuSafeTimer = false;
  bastuDoor->play(doors::inner.openClip);
}

// bastuTimeOff keeps the callers from locking twice in one stay. The tag is what makes
// handleDoors() treat the door as one to be forced, and without carving she can still plan a way
// through it.
void EnemyAIVetla::lockSaunaDoor() {
  bastuTimeOff = true;
  bastuDoor->object().setTag(doors::lockedTag);
  bastuDoorCarv->carving = false;
}

}  // namespace vetla
