#pragma once

#include <string_view>

#include "platform/assets/handles.h"
#include "platform/scene/behaviour.h"

namespace vetla {

class Animation;
class NavAgent;
class maniacBreath;
class maniacScream;

/// The farmhand, who walks the oldest part of the cellar. He takes no notice of the player until something alerts him;
/// then he runs him down and strikes at him, but his blows never end a day.
class AIfollow : public Behaviour {
 public:
  // His body.
  Ref<Animation> animationHolder, monsterHeadAnim;
  Ref<Object> maniacHandSmash;  ///< What he strikes with. It shows while he is alerted.
  Ref<Collider> monsterHand;
  Ref<maniacBreath> breathSoundHolder;
  Ref<maniacScream> screamSoundHolder;
  Sound maniacFootstepsWalk, maniacFootstepsFollow;
  OptionalRef<NavAgent> navComponent;
  bool maniacMoving = false, footstepPlaying = false;
  bool monsterHurt = false;
  float timerCount2 = 2;  ///< What is left of his flinch.
  bool monsterIsFreezed = false;
  bool disableMonster = false;  ///< The freeze has been dealt with.

  // Patrol.
  OptionalRef<Object> nav1, nav2, nav3, nav4, nav5, nav6, nav7, nav8, nav9, nav10;
  OptionalRef<Object> nav11, nav12, nav13, nav14, nav15, nav16, nav17, nav18, nav19;
  OptionalRef<Object> target;  ///< Where he is going.
  float number = 0;            ///< The last draw for a waypoint.
  float distanceWaypoint = 0;  ///< To `target`.
  float timer = 0;             ///< How long he has been near it.
  bool timerOnOff = true, timerStop = false;
  bool waypointStop = false;  ///< He is between waypoints.
  bool waypointWaitTime = false;
  float Stucktimer = 0;  ///< The watchdog, which gives him somewhere else to go.
  bool StucktimerOnOff = false;

  // The chase.
  OptionalRef<Object> player;  ///< Found by name if unset.
  float distance = 0;          ///< From his feet to the player's middle.
  float seeRange = 10, attackRange = 4, stopFollowRange = 4;
  float RobotRotatespeed = 0.1f;
  Ref<Object> yellowRay1;  ///< He sees along its forward axis, and nowhere else.
  float yellowRayLenght = 0;
  bool seePlayer = false;        ///< He is alerted,
  float playerVisibleTimer = 0;  ///< and stays so for this long.
  bool PlayerVisible = false;
  bool FollowPlayer = false, stopFollow = false;
  bool maniacSeePlayer = false;  ///< He has cried out since he last gave up.
  bool attackingPlayer = false, startHittingPlayer = false, stopHittingPlayer = false;
  bool playerHiding = false;         ///< In the trap wardrobe,
  bool reduseraTimerHiding = false;  ///< which has cut his patience short.
  bool seeLockerDoor = false, ManiacSeeLocker = false, ManiacOpenLocker = false;

  // Doors.
  Ref<Object> yellowRay2;
  float seeClosedDoorTimer = 3, seeOpenDoorTimer = 5, seeClosedGarderobDoorTimer = 3;

  SCENE_FIELDS(animationHolder, monsterHeadAnim, maniacHandSmash, monsterHand, breathSoundHolder, screamSoundHolder,
               maniacFootstepsWalk, maniacFootstepsFollow, navComponent, maniacMoving, footstepPlaying, monsterHurt,
               timerCount2, monsterIsFreezed, disableMonster, nav1, nav2, nav3, nav4, nav5, nav6, nav7, nav8, nav9,
               nav10, nav11, nav12, nav13, nav14, nav15, nav16, nav17, nav18, nav19, target, number, distanceWaypoint,
               timer, timerOnOff, timerStop, waypointStop, waypointWaitTime, Stucktimer, StucktimerOnOff, player,
               distance, seeRange, attackRange, stopFollowRange, RobotRotatespeed, yellowRay1, yellowRayLenght,
               seePlayer, playerVisibleTimer, PlayerVisible, FollowPlayer, stopFollow, maniacSeePlayer, attackingPlayer,
               startHittingPlayer, stopHittingPlayer, playerHiding, reduseraTimerHiding, seeLockerDoor, ManiacSeeLocker,
               ManiacOpenLocker, yellowRay2, seeClosedDoorTimer, seeOpenDoorTimer, seeClosedGarderobDoorTimer)
  SCENE_METHODS(&AIfollow::followPlayer, &AIfollow::randomNav, &AIfollow::newNav, &AIfollow::attackPlayer,
                &AIfollow::stopfollowPlayer, &AIfollow::randomNavAfterAttack)

  void start() override;
  void update() override;

 private:
  // chaser.cpp
  void freeze();
  void flinch();
  void measure();
  void walkOrStand();
  void stand();
  void halt();
  void handleDoors();
  void openAfterPause(Object& door, std::string_view openClip, float& countdown);

  // chaser_patrol.cpp
  OptionalRef<Object>& waypoint(int k);
  void findWaypoints();
  void drawAnyWaypoint(int highestDraw);
  void waitAtWaypoint();
  void noteComingAndGoing();
  void runWatchdog();
  void randomNav();
  void newNav();
  Routine randomNavAfterAttack();

  // chaser_hunt.cpp
  void losePatience();
  void decide();
  void decideAtWardrobe();
  void headForTarget();
  void look();
  void turnToUnseenPlayer();
  void followPlayer();
  void attack();
  Routine attackPlayer();
  void giveUp();
  Routine stopfollowPlayer();
};

}  // namespace vetla
