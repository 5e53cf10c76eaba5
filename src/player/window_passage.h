#pragma once

#include <string_view>

#include "player/player_zone.h"

namespace vetla {

class Animation;
class EnemyAIVetla;
class backgroundSound;
class openDoors;

/// The climb through the window between house and yard. A camera makes it, while he is switched off.
class PlayerWindowController : public Behaviour {
 public:
  Ref<Object> player;
  Ref<EnemyAIVetla> vetla, vetla1;
  Ref<Animation> window, camIndoor, camOutdoor;
  Ref<Object> PlayerOutPos, PlayerInPos;
  Ref<Object> crouchButton, holeCollider;
  Ref<backgroundSound> SoundOut, SoundIn;  ///< The ambiences that fade as he climbs out and as he climbs in.

  SCENE_FIELDS(player, vetla, vetla1, window, camIndoor, camOutdoor, PlayerOutPos, PlayerInPos, crouchButton,
               holeCollider, SoundOut, SoundIn)
  SCENE_METHODS(&PlayerWindowController::jumpOut, &PlayerWindowController::jumpIn)

  void jumpOut();
  void jumpIn();

 private:
  void beginClimb(Animation& camera, std::string_view clip, backgroundSound& behind, backgroundSound& ahead);
  void endClimb(Animation& camera, const Object& landing, float facing);
  Routine playerSpawnOutside();
  Routine playerSpawnInside();
};

/// Tells the door ray on which side of the window he stands.
class WindowSide : public PlayerZone {
 public:
  Ref<openDoors> player;

  SCENE_FIELDS(player)
};

class CanJumpOut : public WindowSide {
  void setInside(bool inside) override;
};

class CanJumpIn : public WindowSide {
  void setInside(bool inside) override;
};

}  // namespace vetla
