#pragma once

#include "platform/scene/behaviour.h"

namespace vetla {

class CameraFollowExample;
class FPSControllerNEW;
class Footsteps;
class ScreenPicture;
class openDoors;
class pickUp;

/// A sequence that takes the controls out of his hands: a capture, a fatal fall or the escape.
class PlayerRestraint : public Behaviour {
 public:
  Ref<FPSControllerNEW> player;
  Ref<CameraFollowExample> playerStopscript;
  Ref<Footsteps> footstepScriptHolder;
  Ref<openDoors> dooropener;
  Ref<pickUp> seeHolder;
  Ref<Object> joystick, swipe, trapButton, trapBar;
  Ref<ScreenPicture> removeBar;

  SCENE_FIELDS(player, playerStopscript, footstepScriptHolder, dooropener, seeHolder, joystick, swipe, trapButton,
               trapBar, removeBar)

 protected:
  /// He can no longer walk, look around, pry at a trap, open or take anything.
  void restrainPlayer();
};

}  // namespace vetla
