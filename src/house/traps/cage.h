#pragma once

#include "platform/assets/handles.h"
#include "platform/scene/behaviour.h"

namespace vetla {

class Animation;
class EnemyAIVetla;
class pickUp;

/// The lamp on the cage's camera. Once started it blinks and beeps until it is silenced.
class camLampBlink : public Behaviour {
 public:
  bool startBlink = false, soundOff = false;
  Picture red, grey;
  Sound pipljud;

  SCENE_FIELDS(startBlink, soundOff, red, grey, pipljud)

  void update() override;

 private:
  Routine blinking();
};

/// What the camera sees. It shuts the cage on him, once, and calls her for three quarters of a minute.
class cameraSeeTrigger : public Behaviour {
 public:
  Ref<Object> noiceObject1, noiceObject2, noiceObject3, noiceObject4;
  bool camSee = false, camActivated = false, doorClosed = false;
  Ref<EnemyAIVetla> Vetla, Vetla1;
  Ref<pickUp> player;
  Ref<Object> doorTrigger, planka1, planka2, planka3;
  Ref<camLampBlink> cameraAlarm;
  Ref<Animation> prisonDoor;

  SCENE_FIELDS(noiceObject1, noiceObject2, noiceObject3, noiceObject4, camSee, camActivated, doorClosed, Vetla, Vetla1,
               player, doorTrigger, planka1, planka2, planka3, cameraAlarm, prisonDoor)

  void onTriggerEnter(Collider& other) override;

 private:
  void shutHimIn();
  Routine callHer();
};

/// The cage's door. She opens it once, if she comes looking for him; with both pins pulled it falls out of its frame.
class prisonDoorOpenClose : public Behaviour {
 public:
  bool DoorOpen = true, DoorMoving = false;
  Sound doorOpen, doorClose;
  bool sprint1Bort = false, sprint2Bort = false;
  Ref<Object> sprint1, sprint2, sparcle1, sparcle2;
  bool doorFree = false, doorOpenAgain = false;
  Ref<Collider> galler;
  Ref<Object> gallerColliders, doorTrigger, camSeeTrigger;
  Ref<camLampBlink> camSound;
  Ref<EnemyAIVetla> vetla, vetla1;

  SCENE_FIELDS(DoorOpen, DoorMoving, doorOpen, doorClose, sprint1Bort, sprint2Bort, sprint1, sprint2, sparcle1,
               sparcle2, doorFree, doorOpenAgain, galler, gallerColliders, doorTrigger, camSeeTrigger, camSound, vetla,
               vetla1)

  void start() override { DoorOpen = true; }
  void update() override;
  void onTriggerEnter(Collider& other) override;

 private:
  void followClips();
  void beginMove(bool opening);
  void openFor(EnemyAIVetla& enemy);
  bool exists(std::string_view name) const { return bool(scene().find(name)); }
  Routine timerDooropen();
  Routine timerDoorclosed();
  Routine doorLoose();
};

/// A hinge pin of the cage's door, which drops once it has been pulled.
class sprintScript : public Behaviour {
 public:
  bool sprintGone = false;
  Ref<Object> sparcle1;

  SCENE_FIELDS(sprintGone, sparcle1)

  void update() override;

 private:
  Routine sprintTimer();
};

}  // namespace vetla
