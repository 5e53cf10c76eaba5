#pragma once

#include <string_view>
#include <vector>

#include "platform/scene/behaviour.h"

namespace vetla {

class Animation;
class Animator;
class LargeDoor;
class BedView;
class NavAgent;
class NavObstacle;
class Renderer;
class VetlaGoneText;
class VetlaSounds;
class fadeUpDownTeddyMusic;
class playerCrawl;
class soundEffects;
class soundEffectsBeds;

inline constexpr std::string_view firstEnemyName = "VetlaParent";
inline constexpr std::string_view secondEnemyName = "VetlaParent (1)";

/// The old woman. All that she does is decided in `fixedUpdate`, whose stages are spread over the vetla_*.cpp files.
/// Others steer her by writing her fields, and by enabling and disabling her.
class EnemyAIVetla : public Behaviour {
 public:
  static constexpr Color calmEyes{0.588f, 0.588f, 0.588f};

  // Her body.
  Ref<Object> vetlaEye;   ///< Where she sees from, whatever her body does.
  Ref<Object> vetlaFace;  ///< Moves with her head.
  Ref<Renderer> vetlaEyeColor;
  Ref<Animation> animationHolder;  ///< Moves her body, and has her footsteps.
  Ref<Animator> playerModel;       ///< Moves her jaw.
  Ref<Object> doorRay, checkGround;
  Ref<VetlaSounds> vetlaSounds;
  float speed = 0;  ///< How fast she turns to face someone, in radians a second.
  float attackDistance = 0;
  float vetlasVarSpeed = 0, vetlasAnimSpeed = 0;  ///< Her hunting pace, over the ground and of her walk.

  // The world around her.
  Ref<Object> gameController, Player;
  Ref<fadeUpDownTeddyMusic> teddyMusicHolder;
  Ref<soundEffects> playerSounds;
  Ref<playerCrawl> playerHukaKnapp;
  Ref<Object> playerHukaKnappParent, optionButton, allBedButtons;
  OptionalRef<NavAgent> navComponent;
  OptionalRef<Object> player, playerPos;  ///< His body and his eye. Found by name if unset.

  // Patrol.
  OptionalRef<Object> nav1, nav2, nav3, nav4, nav5, nav6, nav7, nav8;
  OptionalRef<Object> nav9, nav10, nav11, nav12, nav13, nav14, nav15, nav16;
  OptionalRef<Object> target;  ///< Where she is going.
  float number = 0;            ///< The last draw for a waypoint, two numbers to each.
  float distanceWaypoint = 0;  ///< To `target`.
  bool waypointStop = false;   ///< She has arrived, and waits.
  bool waypointStart = true;   ///< She is ready to arrive again.
  float timer = 0;             ///< How long she has waited.
  float safeTimer = 0;         ///< The watchdog, which gives her somewhere else to go.
  bool stopWalk = false;       ///< She has taken her standing pose.
  bool seeStairs = false;

  // The hunt.
  float distance = 0;  ///< From his eye to hers.
  bool seePlayer = false, huntPlayer = false, vetlaIsFollow = false;
  bool seePlayerTimer = false;  ///< She follows him without seeing him,
  float timerSee = 0;           ///< and has for this long.
  bool playerNearVetla = false, VetlaGonnaSmack = false;
  bool playerHaveTeddy = false;
  bool vetlaEyeColorTimerOn = false;
  float vetlaEyeColorTimer = 0;

  // Noises and the search.
  bool vetlaHearObject = false, vetlaHearPlayer = false;
  bool startTimerSearch = false;
  bool VetlaSearching = false;  ///< She stands still while she searches.
  float timerSearch = 0;
  Template heardNoise;  ///< An empty marker: she keeps to where she heard the noise after its own marker has gone.
  Template bearTrap;
  Ref<Object> bearTrapSP;
  bool droppingBeartrap = false;

  // Doors.
  bool vetlaSeeDoor = false, vetlaSeeLockedDoor = false;
  bool stopSeeLockedDoor = false;  ///< She has given up on the locked door in front of her.
  float seeClosedDoorTimer = 0;    ///< Carries over from one door to the next.

  // Where he is.
  bool playerHiding = false;  ///< He is harder to see, and she does not sense him near her.
  bool playerInHole = false;  ///< He can be neither seen nor caught.
  bool playerInPrison = false, prisondoorClosed = false;
  bool playerHidingUnderBed = false, hidingUnderBed1 = false, hidingUnderBed2 = false, hidingUnderBed3 = false;
  bool playerHidingInCoffin = false, hidingInCoffin4 = false;
  bool playerHidingInCoffinBackyard = false, hidingInCoffinBY = false;
  bool playerHidingInCar = false, hidingInCar = false;

  // Finding him there.
  Ref<Object> bedtargetTemp1, bedtargetTemp2, bedtargetTemp3, coffintargetTemp4, coffintargetTempBY, cartargetTemp;
  Ref<BedView> bedCam1, bedCam2, bedCam3;
  Ref<soundEffectsBeds> soundHolder1, soundHolder2, soundHolder3;
  Ref<Object> coffinHead1, coffinHead2, carHead;  ///< His view from inside.
  Ref<Object> coffinLock, coffinLockBY;           ///< The lids.
  Ref<Object> PlayerCoffinPos, PlayerCoffinBYPos, PlayerCarPos;
  float timerBed = 0;  ///< Carries over from one hiding place to the next.
  bool vetlaLookUnderBed = false;

  // The capture.
  bool playerCaughtLastTime = false;  ///< She strikes him down, after dragging him out of a coffin or the car.
  bool playerGetCaught = false, attackingPlayer = false, playerFallDeath = false;

  // The sauna.
  Ref<Animation> bastuDoor;
  Ref<NavObstacle> bastuDoorCarv;
  bool vetlaInBastu = false, bastuswitchOn = false, bastuBomNere = false;
  float bastuTimer = 0;       ///< How long she can still bear the heat.
  float bastuDoorTimer = 0;   ///< Until the barred door gives as an ordinary locked one does,
  bool bastuTimeOff = false;  ///< which it now has.
  bool StartbastuSafeTimer = false;
  float bastuSafeTimer = 0;

  // Being knocked out.
  bool hitByArrow = false, hitByGun = false, bastuKilled = false;
  bool ragdollSpawn = false;  ///< A hit has been dealt with.
  Template vetlaRagdoll, vetlaForceRagdoll;
  Ref<Object> vetlaDisaper;  ///< All of her that shows.
  Ref<VetlaGoneText> vetlaGoneText1, vetlaGoneText2, vetlaGoneText3, vetlaGoneText4;

  SCENE_FIELDS(vetlaEye, vetlaFace, vetlaEyeColor, animationHolder, playerModel, doorRay, checkGround, vetlaSounds,
               speed, attackDistance, vetlasVarSpeed, vetlasAnimSpeed, gameController, Player, teddyMusicHolder,
               playerSounds, playerHukaKnapp, playerHukaKnappParent, optionButton, allBedButtons, navComponent, player,
               playerPos, nav1, nav2, nav3, nav4, nav5, nav6, nav7, nav8, nav9, nav10, nav11, nav12, nav13, nav14,
               nav15, nav16, target, number, distanceWaypoint, waypointStop, waypointStart, timer, safeTimer, stopWalk,
               seeStairs, distance, seePlayer, huntPlayer, vetlaIsFollow, seePlayerTimer, timerSee, playerNearVetla,
               VetlaGonnaSmack, playerHaveTeddy, vetlaEyeColorTimerOn, vetlaEyeColorTimer, vetlaHearObject,
               vetlaHearPlayer, startTimerSearch, VetlaSearching, timerSearch, heardNoise, bearTrap, bearTrapSP,
               droppingBeartrap, vetlaSeeDoor, vetlaSeeLockedDoor, stopSeeLockedDoor, seeClosedDoorTimer, playerHiding,
               playerInHole, playerInPrison, prisondoorClosed, playerHidingUnderBed, hidingUnderBed1, hidingUnderBed2,
               hidingUnderBed3, playerHidingInCoffin, hidingInCoffin4, playerHidingInCoffinBackyard, hidingInCoffinBY,
               playerHidingInCar, hidingInCar, bedtargetTemp1, bedtargetTemp2, bedtargetTemp3, coffintargetTemp4,
               coffintargetTempBY, cartargetTemp, bedCam1, bedCam2, bedCam3, soundHolder1, soundHolder2, soundHolder3,
               coffinHead1, coffinHead2, carHead, coffinLock, coffinLockBY, PlayerCoffinPos, PlayerCoffinBYPos,
               PlayerCarPos, timerBed, vetlaLookUnderBed, playerCaughtLastTime, playerGetCaught, attackingPlayer,
               playerFallDeath, bastuDoor, bastuDoorCarv, vetlaInBastu, bastuswitchOn, bastuBomNere, bastuTimer,
               bastuDoorTimer, bastuTimeOff, StartbastuSafeTimer, bastuSafeTimer, hitByArrow, hitByGun, bastuKilled,
               ragdollSpawn, vetlaRagdoll, vetlaForceRagdoll, vetlaDisaper, vetlaGoneText1, vetlaGoneText2,
               vetlaGoneText3, vetlaGoneText4)
  SCENE_METHODS(&EnemyAIVetla::newNav, &EnemyAIVetla::followPlayer, &EnemyAIVetla::dropBearTrap,
                &EnemyAIVetla::cleaning, &EnemyAIVetla::Playercaught)

  void start() override;
  void fixedUpdate() override;
  void onTriggerStay(Collider& other) override;
  void onTriggerExit(Collider& other) override;

  bool knockedOut() const { return hitByArrow || hitByGun || bastuKilled; }
  /// Clears the flags of all the beds, the coffins and the car.
  void forgetHidingPlaces();
  /// Out of the sauna, with its timers full.
  void forgetSauna();
  void refillSaunaTimers();
  /// Undoes a knock-out.
  void recover();
  /// As the night ends a day: she no longer follows him, and goes back to her rounds.
  void forgetHim();

 private:
  /// What her body and her jaw play. Without a state, her jaw goes on as it was.
  struct Pose {
    std::string_view clip, state;
  };
  struct Pace {
    float ground, clip;
  };

  static constexpr Pose walking{"Walk", "Walk"}, standing{"idle", "HumanoidIdle"}, looking{"Look", "Look"};
  static constexpr Pose pausing{"idle", ""};
  static constexpr Pace patrolPace{1.2f, 0.9f};
  static constexpr float reach = 4;  ///< A target this near, in any direction, counts as reached.
  static constexpr float huntStoppingDistance = 2;

  void onDisable() override;

  // vetla.cpp
  void measure();
  void goAboutHerBusiness();
  void walkOrStand();
  void readGround();
  void show(Pose pose);
  void showWalkOr(Pose still);
  void setWalkClipSpeed(float clipSpeed);
  void setPace(Pace pace);
  void halt();
  void turnToward(Vec3 point);
  void turnTo(Vec3 point);
  bool moving() const;
  Pace huntPace() const { return {vetlasVarSpeed, vetlasAnimSpeed}; }

  // vetla_patrol.cpp
  OptionalRef<Object>& waypoint(int k);
  void findWaypoints();
  void drawWaypoint();
  void targetDrawnWaypoint();
  void newNav();
  void replaceLostTarget();
  void runWatchdog();
  void headForTarget();
  void arrive();
  void waitAtWaypoint();
  void answerNoises();
  void hurryToNoise();
  void forgetNoises() {
    vetlaHearPlayer = vetlaHearObject = false;
    heardSomewhere_ = false;
  }
  bool headingForNoise() const;
  void beginSearch() { startTimerSearch = VetlaSearching = true; }
  void search();
  void endSearch();
  void dropSearch();
  Routine dropBearTrap();
  Routine cleaning();

  // vetla_hunt.cpp
  void chooseHuntPace();
  void glowForTeddy();
  void hunt();
  void keepTrackOfHim();
  void loseHim();
  void followPlayer();
  void pursue();
  void VetlaDecisions();
  void facePlayer();
  void turnToNearbyPlayer();

  // vetla_doors.cpp
  void findLeaves();
  void watchClosingLeaves();
  void handleDoors();
  void openClosedDoor(Object& door, std::string_view openClip, Pose waitingPose);
  void forceLockedDoor(Object& door);
  void waitAtBarredDoor();
  void openWardrobe(Object& door);
  void findWayClear();
  void stopAtDoor(Pose waitingPose);
  void haltAtDoor();
  /// Whether she has opened it.
  bool openAfterPause(Object& door, std::string_view openClip);
  /// At the end of her step: whatever the rest of it asked of her, a leaf in her way holds her.
  void keepOutOfLeaf();
  /// A leaf that holds her this step stands between her and him.
  bool leafBetweenUs() const;
  void walkOn();
  void giveUpAtDoor();
  bool atDoor() const { return vetlaSeeDoor || vetlaSeeLockedDoor; }

  // vetla_capture.cpp
  void catchInTheOpen();
  Ref<Object> approachPoint() const;
  void approachHidingPlace();
  void inspectHidingPlace();
  void lookUnderBed();
  void startle(BedView& view, soundEffectsBeds& sting);
  void facePlayerBed();
  Routine Playercaught();
  void bringHimWithinReach();
  void dragOut(const Object& place, Object& hidingView);
  Routine crawlIn(Vec3 hisEye, Vec3 bedside);
  Routine strike();
  /// She catches him from further off than her arm is long, so she lunges to within `gap` of him, on that side.
  Routine closeIn(Vec3 prey, Vec3 side, float gap, float duration);
  void handOverCapture();
  bool playerInHidingPlace() const {
    return playerHidingUnderBed || playerHidingInCoffin || playerHidingInCoffinBackyard || playerHidingInCar;
  }

  // vetla_knock_out.cpp
  void takeHits();
  void passOutSoon();
  Routine vetlaHitByArrow();
  void vetlaHitByGun();
  void collapseInto(const Template& ragdoll);
  void endureSauna();
  void swelter();
  void waitInColdSauna();
  void lockSaunaDoor();

  bool haltedAtDoor_ = false;
  std::vector<Ref<LargeDoor>> leaves_;  ///< Of the doors that she might be shut out by.
  float leafAhead_ = 10;                ///< From her feet to a leaf that swings shut before her,
  Vec3 awayFromLeaf_{0};                ///< and the way back from it.
  bool heldByLeaf_ = false;             ///< This step.
  OptionalRef<Object> heardAt_;         ///< Her copy of `heardNoise`,
  bool heardSomewhere_ = false;         ///< which stands as near as she can come to where the noise that she answers
  Vec3 heardFrom_{NAN};                 ///< was made.
};

/// The enemy that `part` belongs to, if it is part of one.
EnemyAIVetla* enemyOf(const Object& part);

}  // namespace vetla
