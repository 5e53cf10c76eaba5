#pragma once

#include <string_view>

#include "sound/sound_effects.h"

namespace vetla {

class AIfollow;
class Animation;
class FPSControllerNEW;

struct WardrobeLeaf {
  std::string_view openClip, closeClip, shutTag;
};

inline constexpr WardrobeLeaf leftWardrobeLeaf{"VgarderobDoorOpen", "VgarderobDoorClose", "garderobDoorV"};
inline constexpr WardrobeLeaf rightWardrobeLeaf{"HgarderobDoorOpen", "HgarderobDoorClose", "garderobDoorH"};

/// What the zone in the trap wardrobe and both of its doors have to do with.
class WardrobePart : public SoundsAtPoint {
 public:
  Ref<Object> doorV, doorH;
  Ref<Object> doorButton;  ///< On the screen while he is shut in.
  Ref<AIfollow> nos;
  Ref<FPSControllerNEW> player;

  SCENE_FIELDS(doorV, doorH, doorButton, nos, player)

 protected:
  void setShutIn(bool shutIn);
};

/// Slams both doors behind him.
class triggerCloseGarderobdoor : public WardrobePart {
 public:
  Sound gardeDoorsClose;

  MORE_SCENE_FIELDS(WardrobePart, gardeDoorsClose)

  void onTriggerEnter(Collider& other) override;
};

/// Whoever opens one door opens the other too, and lets him out.
class WardrobeDoor : public WardrobePart {
 public:
  bool doorsClosed = true;

  MORE_SCENE_FIELDS(WardrobePart, doorsClosed)

 protected:
  /// True in the frame in which it finds its own leaf opening.
  bool releaseIfOpening(const WardrobeLeaf& own, Animation& otherDoor, const WardrobeLeaf& other);
};

class IfgarderobDoorOpens : public WardrobeDoor {
 public:
  Ref<Animation> gardeDoorH;
  Sound gardeDoorsOpen;

  MORE_SCENE_FIELDS(WardrobeDoor, gardeDoorH, gardeDoorsOpen)

  void update() override;
};

class IfHgarderobDoorOpens : public WardrobeDoor {
 public:
  Ref<Animation> gardeDoorV;

  MORE_SCENE_FIELDS(WardrobeDoor, gardeDoorV)

  void update() override;
};

}  // namespace vetla
