#pragma once

#include <string_view>

#include "house/doors/door_watchers.h"
#include "platform/assets/handles.h"
#include "platform/scene/behaviour.h"

namespace vetla {

class Animation;

/// A door that swings either way, and is smashed when its health runs out.
class OpenCloseDoorV : public DoorWatcher {
 public:
  bool& doorOpen = DoorOpen;
  bool doorDead = false;
  float doorHealth = 0;
  Ref<Object> doorStop;
  Sound doorDeadLjud;

  SCENE_FIELDS(doorOpen, doorDead, doorHealth, doorStop, doorDeadLjud)

  OpenCloseDoorV();
  void start() override { doorHealth = 100; }
  void update() override;

 private:
  void onMoveBegun() override {}
  void smash();
  Routine removeDoor();
};

/// A locker's door, which stays untagged once it has been opened.
class lockerdoorscript : public Behaviour {
 public:
  bool doorOpen = false;

  SCENE_FIELDS(doorOpen)

  void update() override;
};

/// The zone before the secret door. Once the button has left the door ajar, it swings open as he comes.
class openSecretDoorTrigger : public Behaviour {
 public:
  Ref<Animation> door;
  Ref<Object> doorljud, doorTrigger;

  SCENE_FIELDS(door, doorljud, doorTrigger)

  void onTriggerEnter(Collider& other) override;
};

/// Clears away the car's door some time after it has come off in his hand.
class destroyCarDoor : public Behaviour {
 public:
  float brokenCardoorTimer = 20;
  bool destroyBrokenCardorr = false;

  SCENE_FIELDS(brokenCardoorTimer, destroyBrokenCardorr)

  void update() override;
};

/// Shows a button while he looks at a door opener.
class SeeDooropener : public Behaviour {
 public:
  Ref<Object> yellowRay1, hitDoorButton;

  SCENE_FIELDS(yellowRay1, hitDoorButton)

  void update() override;
};

/// Marks the metal box.
class OpenMetalBox : public Behaviour {};

/// Marks the cog lock in the playhouse. The hand slot keeps count of its cogs.
class PlayHouseLock : public Behaviour {
 public:
  bool kugg1OK = false, kugg2OK = false;

  SCENE_FIELDS(kugg1OK, kugg2OK)
};

}  // namespace vetla
