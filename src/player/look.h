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

/// Keeps the view readable up against a wall or a curtain: while a surface is close ahead, the eye draws back into
/// his head, so the screen shows the wall and not a hand's breadth of its paper. Only the drawing moves; his reach
/// and what she sees of him stay as they are.
class WallStandOff : public Behaviour {
 public:
  float nearest = 1.0f;  ///< How near the eye may come to a surface ahead.
  float deepest = 0.4f;  ///< How far back it may draw: it stays inside his capsule.
  float speed = 3;       ///< Units a second it moves back or forth.

  SCENE_FIELDS(nearest, deepest, speed)

  void update() override;
};

}  // namespace vetla
