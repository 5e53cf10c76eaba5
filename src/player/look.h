#pragma once

#include "platform/scene/behaviour.h"

namespace vetla {

/// Turns the body and tilts the head as he swipes. Sequences disable it while they steer the view.
class CameraFollowExample : public Behaviour {
 public:
  float PitchSpeed = 10, YawSpeed = 10;
  Ref<Object> player;        ///< Turns left and right.
  Ref<Object> playerHead;    ///< Tilts up and down.
  float rotationx = 0;       ///< Degrees above the horizon.
  Ref<Object> playerActive;  ///< He can tilt his head only while this is on.

  SCENE_FIELDS(PitchSpeed, YawSpeed, player, playerHead, rotationx, playerActive)

  void start() override;
  void cameraFarClipPlane();
  void update() override;
};

}  // namespace vetla
