#pragma once

#include "platform/assets/handles.h"
#include "platform/scene/behaviour.h"

namespace vetla {

/// The car's bumper, which drops off at a touch.
class carbumberTrigger : public Behaviour {
 public:
  void onTriggerEnter(Collider& other) override;

 private:
  Routine destroy();
};

/// Something that stands still until he brushes against it.
class disableKinematic : public Behaviour {
 public:
  Sound sound;
  bool done = false;

  SCENE_FIELDS(sound, done)

  void onTriggerEnter(Collider& other) override;
};

/// A picture that he, or a dart, knocks off its nail.
class rivNerTavla : public Behaviour {
 public:
  void onTriggerEnter(Collider& other) override;
};

/// The cover at the end of the duct, which he pushes aside.
class moveTunnellock : public Behaviour {
 public:
  bool LockMoved = false;
  Sound ObjectLjud;

  SCENE_FIELDS(LockMoved, ObjectLjud)

  void onTriggerEnter(Collider& other) override;
};

/// Something that rides along in the drawer it lies in.
class objectIsMoving : public Behaviour {
 public:
  void onTriggerEnter(Collider& other) override;
  void onTriggerExit(Collider& other) override;
};

/// A fall that he hears and she does not.
class onlySound : public Behaviour {
 public:
  Sound ObjectLjud;

  SCENE_FIELDS(ObjectLjud)

  void onTriggerEnter(Collider& other) override;
};

/// The same, for a box that falls on open ground.
class boxFall : public Behaviour {
 public:
  Sound boxLjud;

  SCENE_FIELDS(boxLjud)

  void onTriggerEnter(Collider& other) override;
};

/// Wakes the bats as he passes, once.
class resetFloorTrigger : public Behaviour {
 public:
  Ref<Object> bats, triggerHolder;

  SCENE_FIELDS(bats, triggerHolder)

  void onTriggerEnter(Collider& other) override;
};

/// Throws a body away from the player as it appears: the farther off, the harder.
class adForceToBody : public Behaviour {
 public:
  OptionalRef<Object> player;

  SCENE_FIELDS(player)

  void start() override;
};

}  // namespace vetla
