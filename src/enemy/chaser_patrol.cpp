// The farmhand's rounds. Most of his waypoints lie where he can't go, so he walks to the nearest place that he can.

#include <array>
#include <string>

#include "enemy/chaser.h"
#include "platform/navigation/agent.h"

namespace vetla {
namespace {

constexpr int waypointCount = 19;
constexpr int usualWaypointCount = 7;  ///< Those that he chooses between after a wait.
constexpr float patrolSpeed = 3.8f;
constexpr float nearWaypoint = 7, atWaypoint = 3;
constexpr float waypointWaitSeconds = 10;
constexpr float waitedAtStartSeconds = 15;
constexpr float watchdogSeconds = 40;
constexpr float setOffAfterSeconds = 10;

}  // namespace

OptionalRef<Object>& AIfollow::waypoint(int k) {
  const std::array all{&nav1,  &nav2,  &nav3,  &nav4,  &nav5,  &nav6,  &nav7,  &nav8,  &nav9, &nav10,
                       &nav11, &nav12, &nav13, &nav14, &nav15, &nav16, &nav17, &nav18, &nav19};
  return *all.at(k - 1);
}

void AIfollow::findWaypoints() {
  for (int k = 1; k <= waypointCount; ++k) waypoint(k) = scene().find("Nav" + std::to_string(k));
  drawAnyWaypoint(2 * waypointCount);
  timer = waitedAtStartSeconds;
}

// Each waypoint has two numbers. A draw beyond them leaves him the target that he has.
void AIfollow::drawAnyWaypoint(int highestDraw) {
  const int draw = random().between(1, highestDraw);
  number = float(draw);
  if (draw <= 2 * waypointCount) target = waypoint((draw + 1) / 2);
}

void AIfollow::waitAtWaypoint() {
  if (timerOnOff && !timerStop) timer += deltaTime();
  if (distanceWaypoint <= nearWaypoint && !attackingPlayer && stopFollow) {
    timerOnOff = true;
    randomNav();
  }
  if (timer < waypointWaitSeconds) return;
  timerOnOff = false;
  timer = 0;
}

void AIfollow::randomNav() {
  if (!timerOnOff || monsterIsFreezed) return;
  waypointWaitTime = true;
  if (timer < waypointWaitSeconds) return;

  halt();
  walkOrStand();
  number = float(random().between(1, usualWaypointCount));
  newNav();
}

void AIfollow::newNav() {
  navComponent->speed = patrolSpeed;
  waypointWaitTime = false;
  if (number >= 1 && number <= usualWaypointCount) target = waypoint(int(number));
}

void AIfollow::noteComingAndGoing() {
  const bool leaves = !waypointStop && distanceWaypoint > atWaypoint && !timerOnOff;
  const bool arrives = waypointStop && distanceWaypoint <= atWaypoint && timerOnOff;
  if (!leaves && !arrives) return;
  waypointStop = leaves;
  walkOrStand();
}

void AIfollow::runWatchdog() {
  if (!StucktimerOnOff) return;
  Stucktimer += deltaTime();
  // An alert that fades before he comes within range leaves `FollowPlayer` set, though he follows no one.
  if (Stucktimer <= watchdogSeconds || (FollowPlayer && seePlayer)) return;
  Stucktimer = 0;
  startRoutine(randomNavAfterAttack());
}

Routine AIfollow::randomNavAfterAttack() {
  if (monsterIsFreezed) co_return;
  stopFollow = true;
  FollowPlayer = false;
  drawAnyWaypoint(2 * waypointCount + 1);
  co_await seconds(setOffAfterSeconds);

  navComponent->speed = patrolSpeed;
  walkOrStand();
  attackingPlayer = false;
  Stucktimer = 0;
}

}  // namespace vetla
