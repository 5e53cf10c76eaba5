// Her rounds: waypoints, the noises that call her away from them, and the search.

#include <array>
#include <cmath>
#include <string>

#include "enemy/body.h"
#include "enemy/noise.h"
#include "enemy/vetla.h"
#include "house/props/furniture_reset.h"
#include "platform/app/engine.h"
#include "platform/navigation/agent.h"
#include "platform/navigation/navigation.h"

namespace vetla {
namespace {

constexpr int waypointCount = 16;
constexpr float waypointWaitSeconds = 10;
constexpr float watchdogSeconds = 60;
constexpr float searchSeconds = 8;
constexpr float trapDelaySeconds = 10;
constexpr float cleaningDelaySeconds = 15;

constexpr std::string_view playerNoiseName = "TempNav(Clone)", oldPlayerNoiseName = "TempNav(Clone)Old";

}  // namespace

OptionalRef<Object>& EnemyAIVetla::waypoint(int k) {
  const std::array all{&nav1, &nav2,  &nav3,  &nav4,  &nav5,  &nav6,  &nav7,  &nav8,
                       &nav9, &nav10, &nav11, &nav12, &nav13, &nav14, &nav15, &nav16};
  return *all.at(k - 1);
}

void EnemyAIVetla::findWaypoints() {
  for (int k = 1; k <= waypointCount; ++k) waypoint(k) = scene().find("Nav" + std::to_string(k));
}

void EnemyAIVetla::drawWaypoint() { number = float(random().between(1, 2 * waypointCount)); }

void EnemyAIVetla::targetDrawnWaypoint() {
  if (number >= 1 && number <= 2 * waypointCount) target = waypoint(int(std::ceil(number / 2)));
}

void EnemyAIVetla::newNav() {
  if (knockedOut()) return;
  droppingBeartrap = false;
  if (!vetlaHearPlayer) {
    for (std::string_view name : {playerNoiseName, oldPlayerNoiseName})
      if (const auto noise = scene().find(name)) noise->destroy();
  }
  if (!vetlaHearObject) {
    for (const auto& noise : scene().findAllWithTag("noiseobject")) noise->destroy();
    startRoutine(cleaning());
  }
  setPace(patrolPace);
  if (target) navComponent->setDestination(target->position());
  targetDrawnWaypoint();
}

void EnemyAIVetla::replaceLostTarget() {
  if (!target) target = nav1;
}

void EnemyAIVetla::runWatchdog() {
  if (vetlaIsFollow || vetlaLookUnderBed) return;
  safeTimer += deltaTime();
  if (safeTimer < watchdogSeconds) return;

  safeTimer = 0;
  if (target->name() == "Player") return;
  forgetNoises();
  drawWaypoint();
  newNav();
}

void EnemyAIVetla::headForTarget() {
  if (!target || vetlaLookUnderBed) return;
  navComponent->setDestination(target->position());
  if (seePlayer || vetlaIsFollow || VetlaSearching || waypointStop) return;

  // While he is shut in the cage that she has seen to, wherever she stands will do. Once he is out it no longer counts.
  const bool gloating = prisondoorClosed && playerInPrison;
  if (distanceWaypoint >= reach && !gloating)
    waypointStart = true;
  else if (waypointStart)
    arrive();
}

void EnemyAIVetla::arrive() {
  waypointStop = true;
  waypointStart = false;
  timer = 0;

  if (headingForNoise()) {
    timerSearch = 0;
    beginSearch();
    startRoutine(cleaning());
  } else if (target->name() == playerNoiseName) {
    beginSearch();
  }
}

void EnemyAIVetla::waitAtWaypoint() {
  if (!waypointStop) return;
  const bool torn = vetlaHearPlayer && vetlaHearObject;
  if (!startTimerSearch && !torn) timer += deltaTime();
  if (timer < waypointWaitSeconds || vetlaLookUnderBed) return;

  waypointStop = false;
  waypointStart = true;
  timer = 0;
  if (vetlaIsFollow) return;
  drawWaypoint();
  if (!torn) newNav();
}

bool EnemyAIVetla::headingForNoise() const {
  return target->name() == noiseTargetName || (heardSomewhere_ && target == heardAt_);
}

void EnemyAIVetla::answerNoises() {
  if (!vetlaHearObject) heardSomewhere_ = false;
  if (seePlayer || vetlaIsFollow) return;

  if (vetlaHearPlayer) {
    if (const auto noise = scene().find(playerNoiseName)) target = noise;
    hurryToNoise();
    vetlaHearObject = false;
  } else if (vetlaHearObject) {
    // The marker of a noise lasts a few seconds; she goes on to where it was, however far that is, and the watchdog
    // gives her its full time from then. Only a noise that she never knew the place of leaves her heading for the first
    // waypoint.
    if (const auto noise = scene().find(noiseTargetName)) {
      // Behind a wall that she has no way round, or over her head, she searches as near to it as she can come.
      if (noise->position() != heardFrom_) {
        heardFrom_ = noise->position();
        const std::vector<Vec3> way = engine().navigation().findPath(object().position(), heardFrom_);
        heardAt_->setPosition(way.empty() ? heardFrom_ : way.back());
      }
      heardSomewhere_ = true;
      safeTimer = 0;
    }
    target = heardSomewhere_ ? heardAt_ : nav1;
    replaceLostTarget();
    hurryToNoise();
  }
}

void EnemyAIVetla::hurryToNoise() {
  if (!atDoor()) navComponent->speed = vetlasVarSpeed;
  setWalkClipSpeed(vetlasAnimSpeed);
  droppingBeartrap = false;
}

void EnemyAIVetla::search() {
  if (!startTimerSearch || vetlaLookUnderBed) return;
  if (VetlaSearching) {
    // Whether she still walks, before the halt: the noise that she answers speeds her on over its last few units, and
    // until she stands there she walks on her feet, not in her look about.
    const bool onTheMove = moving();
    halt();
    if (!onTheMove) show(looking);
  }
  timerSearch += deltaTime();
  if (timerSearch >= searchSeconds) endSearch();
}

void EnemyAIVetla::endSearch() {
  showWalkOr(standing);
  setWalkClipSpeed(patrolPace.clip);
  forgetNoises();
  if (vetlaIsFollow) return;

  dropSearch();
  drawWaypoint();
  newNav();
  startRoutine(dropBearTrap());
  if (playerInPrison && prisondoorClosed)
    vetlaSounds->vetlaSkrattar();
  else
    vetlaSounds->startVetlaSound();
}

void EnemyAIVetla::dropSearch() {
  startTimerSearch = VetlaSearching = false;
  timerSearch = 0;
}

Routine EnemyAIVetla::dropBearTrap() {
  co_await seconds(trapDelaySeconds);
  if (vetlaIsFollow || knockedOut() || vetlaInBastu) co_return;

  halt();
  droppingBeartrap = true;
  co_await seconds(1);
  scene().place(bearTrap, *bearTrapSP);
  co_await seconds(1);
  droppingBeartrap = false;
  if (knockedOut()) co_return;
  navComponent->speed = patrolPace.ground;
  showWalkOr(standing);
}

Routine EnemyAIVetla::cleaning() {
  co_await seconds(cleaningDelaySeconds);
  co_await gameController->get<fournitureControl>().cleanUp();
}

}  // namespace vetla
