// Catching him: in the open, or in the hiding place that she followed him to.

#include "enemy/bed_view.h"
#include "enemy/body.h"
#include "enemy/vetla.h"
#include "flow/capture.h"
#include "flow/end_of_day.h"
#include "platform/animation/animation.h"
#include "platform/navigation/agent.h"
#include "player/blood_overlays.h"
#include "player/crouch.h"
#include "services/rewards.h"
#include "sound/sound_effects.h"

namespace vetla {
namespace {
constexpr float inspectSeconds = 3;
constexpr float swingSeconds = 0.6f, bleedAfterSeconds = 0.3f;
constexpr float strikingDistance = 2.1f, lungeSeconds = 0.3f;
constexpr float kneelingDistance = 3.05f, kneelSeconds = 1.2f, peeringDistance = 2.4f;
constexpr Vec3 coffinLidThrownOpen{-153.846f, 0, 0}, backyardLidThrownOpen{165.669f, 0, 0};
}  // namespace

// The general flags and the numbered ones must go together: `playerInHidingPlace` reads the first
// kind and `approachPoint` the second, so a leftover would send her to a place he has left.
void EnemyAIVetla::forgetHidingPlaces() {
  playerHidingUnderBed = hidingUnderBed1 = hidingUnderBed2 = hidingUnderBed3 = false;
  playerHidingInCoffin = hidingInCoffin4 = false;
  playerHidingInCoffinBackyard = hidingInCoffinBY = false;
  playerHidingInCar = hidingInCar = false;
}

void EnemyAIVetla::catchInTheOpen() {
  if (playerGetCaught || knockedOut() || vetlaLookUnderBed) return;
  if (!seePlayer || distance >= attackDistance || playerInHidingPlace() || playerInHole) return;
  // However near she is, a door shut in her face saves him, and she would lunge through it.
  if (leafBetweenUs()) return;

  // With `playerGetCaught` set, the following steps skip patrol and hunt, which would give her
  // back the speed that `Playercaught` takes away.
  playerGetCaught = attackingPlayer = true;
  startRoutine(Playercaught());
  turnTo(playerPos->position());
}

// The first flag set wins, the car before the coffins and the beds. The result is empty if none is
// set, even when `playerInHidingPlace` holds, so callers check it unless they know that a flag is
// set.
Ref<Object> EnemyAIVetla::approachPoint() const {
  if (hidingInCar) return cartargetTemp;
  if (hidingInCoffinBY) return coffintargetTempBY;
  if (hidingInCoffin4) return coffintargetTemp4;
  if (hidingUnderBed3) return bedtargetTemp3;
  if (hidingUnderBed2) return bedtargetTemp2;
  if (hidingUnderBed1) return bedtargetTemp1;
  return {};
}

void EnemyAIVetla::approachHidingPlace() {
  if (!playerInHidingPlace() || !seePlayer || !vetlaIsFollow) return;
  if (const auto point = approachPoint()) target = point;
  if (!playerHidingUnderBed) return;

  // Dropping her sight of him makes this a single pass for a bed: the next step returns at the
  // first check unless she sees him again. For a coffin or the car, the target is set anew each
  // step while she does.
  seePlayer = droppingBeartrap = false;
  navComponent->stoppingDistance = huntStoppingDistance;
}

// Has to be called every step, as the wait builds up in `timerBed`: with steps of 0.02 seconds, 3
// seconds take about 150 calls.
void EnemyAIVetla::inspectHidingPlace() {
  halt();
  facePlayerBed();
  // Once she is looking under the bed she is only held still and facing it; going on would start
  // the ending a second time.
  if (vetlaLookUnderBed) return;
  if (moving()) show(pausing);
  timerBed += deltaTime();
  if (timerBed < inspectSeconds) return;

  timerBed = safeTimer = 0;
  optionButton->setActive(false);
  allBedButtons->setActive(false);
  if (playerHidingUnderBed)
    lookUnderBed();
  else
    startRoutine(Playercaught());
}

void EnemyAIVetla::facePlayerBed() {
  if (const auto point = approachPoint()) turnTo(point->position());
}

void EnemyAIVetla::lookUnderBed() {
  animationHolder->crossFade("lookBed");
  // Also keeps `walkOrStand` from replacing the crawling pose, and `catchInTheOpen` from starting
  // a second capture.
  vetlaLookUnderBed = true;
  playerModel->play("Hit");

  if (hidingUnderBed1) startle(*bedCam1, *soundHolder1);
  if (hidingUnderBed2) startle(*bedCam2, *soundHolder2);
  if (hidingUnderBed3) startle(*bedCam3, *soundHolder3);

  // She may be switched off and on before it is over, so she must not host it.
  auto& ending = gameController->get<playerCaughtUnderHisBed>();
  ending.startRoutine(ending.EndDayUnderBed());
}

void EnemyAIVetla::startle(BedView& view, soundEffectsBeds& sting) {
  view.vetla = vetlaFace;
  view.lookAtVetla = true;
  sting.playerCaught();
  // The bed's own flag has just been tested, so `approachPoint` can't be empty here.
  startRoutine(crawlIn(view.object().position(), approachPoint()->position()));
}

// Her head only fits under the bed once she is down on all fours.
Routine EnemyAIVetla::crawlIn(Vec3 hisEye, Vec3 bedside) {
  co_await closeIn(hisEye, bedside, kneelingDistance, kneelSeconds);
  co_await closeIn(hisEye, bedside, peeringDistance, lungeSeconds);
}

Routine EnemyAIVetla::Playercaught() {
  if (knockedOut() || playerInHole) co_return;
  halt();
  // A bed has its own ending, started by `lookUnderBed`.
  if (playerHidingUnderBed) co_return;

  if (playerCaughtLastTime) {
    gameController->get<playerInTheBeartrap>().expectHit();
    bringHimWithinReach();
    // Awaited, so the flag below is cleared and she is halted again only after the blow has landed
    // and he bleeds, 0.9 seconds in.
    co_await strike();
  } else {
    if (!moving()) show(standing);
    handOverCapture();
  }
  VetlaGonnaSmack = false;
  halt();
}

void EnemyAIVetla::bringHimWithinReach() {
  if (playerHidingInCoffin) {
    dragOut(*PlayerCoffinPos, *coffinHead1);
    coffinLock->setLocalAngles(coffinLidThrownOpen);
  } else if (playerHidingInCoffinBackyard) {
    dragOut(*PlayerCoffinBYPos, *coffinHead2);
    coffinLockBY->setLocalAngles(backyardLidThrownOpen);
  } else if (playerHidingInCar) {
    dragOut(*PlayerCarPos, *carHead);
    playerSounds->CarOut();
  } else {
    switchVideoButton(engine(), false);
    playerNearVetla = VetlaGonnaSmack = false;
  }
}

void EnemyAIVetla::dragOut(const Object& place, Object& hidingView) {
  player->setPosition(place.position());
  Player->setActive(true);
  hidingView.setActive(false);
  playerGetCaught = attackingPlayer = true;  // Or she would catch him again, and strike twice.
}

Routine EnemyAIVetla::strike() {
  animationHolder->crossFade("Hit");
  playerModel->get<VetlaModelScript>().playAnimation("Hit");
  handOverCapture();
  // Started but not awaited, so she lunges while the swing plays: she arrives after 0.3 seconds,
  // and the blow is heard at 0.6. Her own position is the side, so she comes straight at him.
  startRoutine(closeIn(player->position(), object().position(), strikingDistance, lungeSeconds));
  co_await seconds(swingSeconds);
  playerSounds->playerGetHit();
  co_await seconds(bleedAfterSeconds);
  gameController->get<playerInTheBeartrap>().playerHit();
}

Routine EnemyAIVetla::closeIn(Vec3 prey, Vec3 side, float gap, float duration) {
  // The spot lies `gap` from the prey, toward `side`: with the prey at x = 0, the side at x = 5
  // and a gap of 2.1, it is x = 2.1. If she stands nearer than that, she backs off to it.
  const Vec3 spot = prey + normalizedOrZero(horizontal(side - prey)) * gap;
  for (float left = duration; left > 0; left -= deltaTime()) {
    // Dividing by the time left gives an even pace and an exact arrival. With 0.3 seconds and
    // frames of 0.1, the shares are 1/3, 1/2 and 1, so 0.9 to go becomes 0.6, 0.3 and 0. The cap
    // keeps a long frame from overshooting.
    const float share = std::min(deltaTime() / left, 1.0f);
    // Only the level part of the way is covered, so she keeps her height even when his eye is
    // higher or lower.
    object().setPosition(object().position() + horizontal(spot - object().position()) * share);
    turnTo(prey);
    co_await nextFrame();
  }
}

void EnemyAIVetla::handOverCapture() {
  // He is stood up before `fallTo`, or the fall would begin with him still crouching.
  playerHukaKnapp->standUp();
  playerHukaKnappParent->setActive(false);
  player->get<playerCaught>().fallTo(*vetlaFace);
}

}  // namespace vetla
