#pragma once

#include "house/doors/door_kinds.h"
#include "platform/assets/handles.h"
#include "platform/scene/behaviour.h"

namespace vetla {

class Animation;
class NavObstacle;

/// Keeps a door's tag, sounds, collider and carving in step with the clip that plays on it. It takes no calls: whoever
/// wants the door moved plays its clip. The door starts closed, and its first collider is the solid one.
class DoorWatcher : public Behaviour {
 public:
  bool DoorOpen = false;               ///< Open or opening.
  OptionalRef<NavObstacle> Innerdoor;  ///< For the kinds that carve.

  SCENE_FIELDS(DoorOpen, Innerdoor)

  void update() override;

 protected:
  explicit DoorWatcher(const DoorKind& kind) : kind_(kind) {}

  const DoorKind& kind() const { return kind_; }
  /// Begins the move whose clip is playing. A door that swings both ways follows two kinds.
  void follow(const DoorKind& way);
  bool playing(std::string_view clip) const;
  void play(const Sound& sound) const;
  /// While the door still has the tag of the state that it leaves.
  virtual void onMoveBegun() = 0;
  virtual void onSettled(bool /*open*/) {}
  virtual Routine timerDoorclosed(DoorKind way);

 private:
  void beginMove(const DoorKind& way, bool opening);
  void settle(const DoorKind& way, bool open);
  Routine timerDooropen(DoorKind way);
  /// Its clip player, which it asks several times a frame.
  Animation& clips() const;

  const DoorKind& kind_;
  mutable Ref<Animation> clips_;
};

/// A door or lid big enough to sweep him up, so he passes through it while it moves.
class LargeDoor : public DoorWatcher {
 public:
  bool DoorMoving = false;
  Sound doorOpen, doorClose;

  MORE_SCENE_FIELDS(DoorWatcher, DoorMoving, doorOpen, doorClose)

  void onTriggerEnter(Collider& other) override;
  /// Swinging shut, from the moment that its clip begins: even before this watcher has seen the clip, which on a slow
  /// phone may be a long frame later.
  bool closing() const { return DoorOpen ? playing(kind().closeClip) : DoorMoving; }

 protected:
  using DoorWatcher::DoorWatcher;
  virtual const Sound& openingSound() const { return doorOpen; }
  void onMoveBegun() override;
  void onSettled(bool /*open*/) override { DoorMoving = false; }
};

/// A door between rooms. Writing the locked or the closed tag on it locks or unlocks it.
class LockableDoor : public LargeDoor {
 public:
  Sound doorLockedLjud, doorUnLockedLjud;
  bool doorLocked = false;  ///< It has just rattled.

  MORE_SCENE_FIELDS(LargeDoor, doorLockedLjud, doorUnLockedLjud, doorLocked)

  void update() override;

 protected:
  using LargeDoor::LargeDoor;

 private:
  const Sound& openingSound() const override;
  void onSettled(bool open) override;
  Routine timerDoorlocked();
};

class CupboardDoor : public DoorWatcher {
 public:
  Sound doorLjud;

  MORE_SCENE_FIELDS(DoorWatcher, doorLjud)

 protected:
  using DoorWatcher::DoorWatcher;
  void onMoveBegun() override { play(doorLjud); }
};

class Drawer : public DoorWatcher {
 public:
  Sound LodaUt, LodaIn;

  MORE_SCENE_FIELDS(DoorWatcher, LodaUt, LodaIn)

 protected:
  using DoorWatcher::DoorWatcher;
  void onMoveBegun() override { play(DoorOpen ? LodaUt : LodaIn); }
};

/// The stop behind an old door, which stands in for its leaf as an obstacle.
class enableDisableCarve : public Behaviour {
 public:
  OptionalRef<NavObstacle> Innerdoor;
  bool doorOpenCarve = false;

  SCENE_FIELDS(Innerdoor, doorOpenCarve)

  void start() override;
  void update() override;
};

/// A slow, silent door that only the second chaser opens.
class OldDoor : public DoorWatcher {
 public:
  Ref<enableDisableCarve> doorStop;
  bool DoorBlocked = false;

  MORE_SCENE_FIELDS(DoorWatcher, doorStop, DoorBlocked)

  void update() override;

 protected:
  using DoorWatcher::DoorWatcher;

 private:
  void onMoveBegun() override { doorStop->doorOpenCarve = DoorOpen; }
  Routine timerDoorclosed(DoorKind way) override;
};

template <class Family, const DoorKind& doorKind>
struct DoorOf : Family {
  DoorOf() : Family(doorKind) {}
};

class OpenCloseDoors : public DoorOf<LockableDoor, doors::inner> {};
class OpenCloseDoorVind : public DoorOf<LockableDoor, doors::attic> {};
class OpenCloseBackdoor : public DoorOf<LockableDoor, doors::back> {};
class openCloseBaklucka : public DoorOf<LargeDoor, doors::boot> {};
class openCloseMotorhuv : public DoorOf<LargeDoor, doors::bonnet> {};
class OpenCloseKitchenDoor1 : public DoorOf<CupboardDoor, doors::kitchen1> {};
class OpenCloseKitchenDoor2 : public DoorOf<CupboardDoor, doors::kitchen2> {};
class OpenCloseKyl : public DoorOf<CupboardDoor, doors::fridge> {};
class openCloseVitrindoorL : public DoorOf<CupboardDoor, doors::hallLeft> {};
class openCloseVitrindoorR : public DoorOf<CupboardDoor, doors::hallRight> {};
class openCloseVitrindoorVRL : public DoorOf<CupboardDoor, doors::roomLeft> {};
class openCloseVitrindoorVRR : public DoorOf<CupboardDoor, doors::roomRight> {};
class OpenCloseLoda1 : public DoorOf<Drawer, doors::drawer1> {};
class OpenCloseLoda2 : public DoorOf<Drawer, doors::drawer2> {};
class OpenCloseOldDoor : public DoorOf<OldDoor, doors::old> {};
class OpenCloseLeftOldDoor : public DoorOf<OldDoor, doors::oldLeft> {};

class OpenCloseSmallDoors : public DoorOf<LargeDoor, doors::small> {
 public:
  void onTriggerEnter(Collider& other) override;
};

class OpenCloseGarde1 : public DoorOf<CupboardDoor, doors::wardrobe> {
 public:
  Sound doorLjud2;  ///< For closing.

  MORE_SCENE_FIELDS(CupboardDoor, doorLjud2)

 private:
  void onMoveBegun() override { play(DoorOpen ? doorLjud : doorLjud2); }
};

/// On entering a door's trigger: the player passes through a moving leaf, and a still one is solid again for everyone.
void letPlayerThroughMovingLeaf(Physics& physics, Collider& leaf, Collider& entering, bool moving);

}  // namespace vetla
