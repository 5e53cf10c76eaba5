#pragma once

#include "platform/assets/handles.h"
#include "platform/scene/behaviour.h"
#include "player/reach.h"
#include "ui/touch_buttons.h"

namespace vetla {

class Animation;
class EnemyAIVetla;
class NavObstacle;
class ParticleEmitter;
class PlayerWindowController;
class pickUp;
class playerCrawl;
class playerInTheBeartrap;

/// Shows the open button while he looks at a door, lid, lever or switch, and works the thing when he presses it.
/// What a thing is, and what state it is in, is told by its tag.
class openDoors : public Behaviour {
 public:
  static constexpr float reach = 4;

  LayerMask layerMask = reachThroughLayer;  ///< What the ray passes through, until `start` inverts it.
  Ref<Object> doorRay, openDoorButton;
  bool openTheDoor = false;  ///< A press. It stands until the ray meets nothing, the floor or something untagged.
  bool playSound = false;    ///< This press has had its effect on something that answers only once.
  bool playerTaken = false;
  Sound microDoor, fingerFan, giljotinLjud, doorLockedLjud, secretDoorButton, garagePortSound, bakluckaLocked;
  Sound brokenCarDoor, switchOnOff, bastuBomNer;

  Ref<Object> microSparks, secretDoorTrigger;
  Ref<Animation> garageportAnimHolder, giljotin, secretDoor;

  // The fan.
  Ref<Animation> footstepScriptHolder;
  Ref<playerInTheBeartrap> bloodScreenHolder;
  bool playerFanHurt = false;

  // The car's boot.
  Ref<pickUp> objectsHolder;
  Ref<Object> needCarkeyText;
  bool textTimerOnOff = false;
  float textTimer = 0;

  // The window.
  Ref<PlayerWindowController> winController;
  Ref<playerCrawl> checkPcrouch;
  bool canJumpOut = false, canJumpIn = false;

  // The sauna.
  Ref<EnemyAIVetla> vetla;
  Ref<Animation> bastuSpak, bastuBom;
  Ref<ParticleEmitter> bastuSteam;
  Ref<Object> bastuDoor, noiceObjectBastu;
  Ref<NavObstacle> bastuDoorCarv;

  SCENE_FIELDS(layerMask, doorRay, openDoorButton, openTheDoor, playSound, playerTaken, microDoor, fingerFan,
               giljotinLjud, doorLockedLjud, secretDoorButton, garagePortSound, bakluckaLocked, brokenCarDoor,
               switchOnOff, bastuBomNer, microSparks, secretDoorTrigger, garageportAnimHolder, giljotin, secretDoor,
               footstepScriptHolder, bloodScreenHolder, playerFanHurt, objectsHolder, needCarkeyText, textTimerOnOff,
               textTimer, winController, checkPcrouch, canJumpOut, canJumpIn, vetla, bastuSpak, bastuBom, bastuSteam,
               bastuDoor, noiceObjectBastu, bastuDoorCarv)

  void start() override { layerMask = ~layerMask; }
  void update() override;

 private:
  void look();
  void runHintTimer();
  void withdraw();
  /// Shows the button; true while a press stands.
  bool offer();
  /// The same, but true only once for each press.
  bool offerOnce();
  void useUp(Object& thing);
  void play(const Sound& sound) const;

  /// False if it is no door that he can open or close.
  bool offerDoor(Object& door);

  // door_actions.cpp: everything else that answers to the button.
  void offerMechanism(Object& thing);
  void rattleDoor(Object& door);
  void rattleCageDoor(Object& door);
  void unlockBoot(Object& lid);
  void openGarage(Object& handle);
  void openMicrowave(Object& door);
  void touchFan(Object& fan);
  void passWindow(Object& window);
  void dropBlade(Object& lever);
  void releaseSecretDoor(Object& button);
  void startHeater(Object& lever);
  void stopHeater(Object& lever);
  void lowerBar(Object& bar);
  void liftBar(Object& bar);
  void pullOffCarDoor(Object& door);
  void openGloveBox(Object& lid);

  Routine bastuBommenNere();
  Routine bastuBommenUppe();
};

/// The open button.
class pressOpenDoor : public TouchButton {
 public:
  Ref<openDoors> doorScriptHolder;

  SCENE_FIELDS(doorScriptHolder)

 private:
  void onTouch() override;
  void countPress();
};

}  // namespace vetla
