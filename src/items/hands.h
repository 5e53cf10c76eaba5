#pragma once

#include "platform/scene/behaviour.h"

namespace vetla {

/// Shows his hands for as long as this object is switched on.
class enableDisableHand : public Behaviour {
 public:
  Ref<Object> hands, handsRight;

  SCENE_FIELDS(hands, handsRight)

 private:
  void onEnable() override { show(true); }
  void onDisable() override { show(false); }
  void show(bool shown);
};

/// Makes what he carries trail a little behind his view as he turns.
class handObjectMoves : public Behaviour {
 public:
  Vec3 vectOffset{0};
  Ref<Object> goFollow;
  float speed = 3;

  SCENE_FIELDS(vectOffset, goFollow, speed)

  void start() override;
  void update() override;

 private:
  Quat trailing_ = noRotation;  ///< Kept here, since the object's own rotation turns with its parent.
};

}  // namespace vetla
