// The hunt: it begins when she sees him, and ends in a search five seconds after she last did.

#include "enemy/vetla.h"
#include "flow/difficulty.h"
#include "platform/navigation/agent.h"
#include "platform/physics/collider.h"
#include "platform/render/renderer.h"
#include "sound/music.h"

namespace vetla {
namespace {
constexpr float loseSightSeconds = 5;
constexpr float nearDistance = 6;
constexpr Color furiousEyes{0.612f, 0, 0};
constexpr float afterglowSeconds = 7;
}  // namespace

// Pace for the stored difficulty, kept in the two speeds that hurryToNoise() also uses. It starts
// from what huntPace() returns, so a stored value that matches no case is given that pace.
void EnemyAIVetla::chooseHuntPace() {
  Pace pace = huntPace();
  switch (storedDifficulty(settings())) {
    case Difficulty::easy: pace = {3.0f, 1.5f}; break;
    case Difficulty::normal: pace = {4.3f, 2.0f}; break;
    case Difficulty::hard: pace = {5.0f, 2.7f}; break;
    case Difficulty::extrem: pace = {7.0f, 3.3f}; break;
  }
  vetlasVarSpeed = pace.ground;
  vetlasAnimSpeed = pace.clip;
}

// While he has the teddy the timer is put back to zero on each call, so the seven seconds of
// afterglow count from when he loses it. The flag then lets the else branch run until the colour
// is calm again, and no longer.
void EnemyAIVetla::glowForTeddy() {
  if (playerHaveTeddy) {
    vetlaEyeColor->color = furiousEyes;
    vetlaEyeColorTimer = 0;
    vetlaEyeColorTimerOn = teddyMusicHolder->startFade = true;
  } else if (vetlaEyeColorTimerOn) {
    vetlaEyeColorTimer += deltaTime();
    if (vetlaEyeColorTimer <= afterglowSeconds) return;
    vetlaEyeColor->color = calmEyes;
    vetlaEyeColorTimer = 0;
    vetlaEyeColorTimerOn = teddyMusicHolder->startFade = false;
  }
}

// followPlayer() is called here just as the hunt begins; pursue() repeats it afterwards. Holding
// the teddy clears timerSee on each call before any time is added, so she doesn't lose him by
// sight alone unless she is looking under a bed.
void EnemyAIVetla::hunt() {
  if ((seePlayer || playerHaveTeddy) && !vetlaLookUnderBed) {
    forgetNoises();
    timerSee = safeTimer = 0;
    if (!huntPlayer && !vetlaIsFollow) {
      vetlaIsFollow = true;
      followPlayer();
    }
    huntPlayer = true;
  }

  if (vetlaIsFollow) keepTrackOfHim();
  if (!seePlayerTimer) return;
  timerSee += deltaTime();
  if (timerSee >= loseSightSeconds) loseHim();
}

// This sets and clears but counts nothing, so openWardrobe() can call it in the same frame as
// hunt() without making the five seconds run faster.
void EnemyAIVetla::keepTrackOfHim() {
  seePlayerTimer = !seePlayer;
  if (seePlayer) timerSee = safeTimer = 0;
}

// With vetlaIsFollow cleared, headForTarget(), answerNoises() and the watchdog work again; they
// return early during a hunt.
void EnemyAIVetla::loseHim() {
  seePlayerTimer = vetlaIsFollow = huntPlayer = false;
  timerSee = safeTimer = 0;
  beginSearch();
}

void EnemyAIVetla::forgetHim() {
  seePlayer = seePlayerTimer = vetlaIsFollow = huntPlayer = false;
  timerSee = safeTimer = 0;
  if (target != player) return;
  // The waypoint that she drew last, so the draws to come stay as they were.
  targetDrawnWaypoint();
  // A drawn waypoint may be an empty reference, and then nav1 stands in for it.
  replaceLostTarget();
  setPace(patrolPace);
}

// droppingBeartrap must be cleared, or walkOn() would return early at the next door and leave her
// halted.
void EnemyAIVetla::followPlayer() {
  if (knockedOut()) return;
  droppingBeartrap = false;
  setPace(huntPace());
  // Nothing but her own halt keeps her from walking through a door that he has shut in her face.
  if (haltedAtDoor_ && !seePlayer) halt();
  navComponent->stoppingDistance = huntStoppingDistance;
  if (!vetlaLookUnderBed) showWalkOr(pausing);
  dropSearch();
  target = player;
}

void EnemyAIVetla::pursue() {
  if (!vetlaIsFollow) return;
  if (playerInHidingPlace() && distanceWaypoint < reach)
    inspectHidingPlace();
  else
    followPlayer();
}

// Between reach and six units nothing changes, so playerNearVetla doesn't flicker at one boundary.
// Beyond six it is cleared during a hunt, but otherwise only if she neither has him as her target
// nor is about to strike.
void EnemyAIVetla::VetlaDecisions() {
  if (vetlaIsFollow && distance < reach)
    facePlayer();
  else if (distance > nearDistance && (vetlaIsFollow || (target != player && !VetlaGonnaSmack)))
    playerNearVetla = false;
}

void EnemyAIVetla::facePlayer() {
  if (target) turnToward(target->position());
}

void EnemyAIVetla::turnToNearbyPlayer() {
  if (playerNearVetla && !playerHiding) turnToward(playerPos->position());
}

// Leaving the trigger clears only VetlaGonnaSmack. playerNearVetla outlasts it until
// VetlaDecisions() finds him far enough away.
void EnemyAIVetla::onTriggerStay(Collider& other) {
  if (knockedOut() || playerHiding || !other.hasTag("Player")) return;
  playerNearVetla = VetlaGonnaSmack = true;
  target = player;
}

void EnemyAIVetla::onTriggerExit(Collider& other) {
  if (other.hasTag("Player")) VetlaGonnaSmack = false;
}

}  // namespace vetla
