#pragma once

#include "platform/scene/behaviour.h"

namespace vetla {

class CameraFollowExample;

/// His view from under a bed. When she finds him it swings to her face, and he can't look away.
class BedView : public Behaviour {
 public:
  bool lookAtVetla = false;
  OptionalRef<Object> vetla;                          ///< Set by the enemy who finds him.
  float speed = 0;                                    ///< Radians a second.
  OptionalRef<CameraFollowExample> playerStopscript;  ///< If unset, the one on this object.

  SCENE_FIELDS(lookAtVetla, vetla, speed, playerStopscript)

  void start() override;
  void update() override;
  /// Gives him back the view, for the next time he hides here.
  void release();

 protected:
  BedView(float startYaw, float releaseYaw) : startYaw_(startYaw), releaseYaw_(releaseYaw) {}

 private:
  float startYaw_, releaseYaw_;
};

struct bedEyes : BedView {
  bedEyes() : BedView(-90, -90) {}
};

struct bedEyes2 : BedView {
  bedEyes2() : BedView(-90, 90) {}
};

struct bedEyes3 : BedView {
  bedEyes3() : BedView(270, 270) {}
};

}  // namespace vetla
