#pragma once

#include "platform/physics/collider.h"

namespace vetla {

struct ControllerHit {
  Collider& collider;
  Vec3 point, normal;
  Vec3 moveDirection;
};

/// An upright capsule, centred on its object, that slides along what it meets and steps over what is low.
/// It shoves light bodies aside, and neither stands on them nor is stopped by them.
class CharacterController final : public Collider {
 public:
  float radius = 0.5f;
  float height = 2.76f;  ///< Change it with `setHeight`.
  float stepOffset = 0.5f;
  float slopeLimit = 50;

  MORE_SCENE_FIELDS(Collider, within(radius, 0.01, 100), within(height, 0.01, 100), within(stepOffset, 0, 100),
                    within(slopeLimit, 0, 90))

  /// Tells the object's behaviours of each collider it runs into.
  void move(Vec3 motion);
  bool isGrounded() const { return grounded_; }
  /// How far the last move really went, per second.
  Vec3 velocity() const { return velocity_; }
  /// The feet stay where they are, so the object's centre moves.
  void setHeight(float newHeight);
  Vec3 feet() const { return worldCenter() + worldDown * geometry().halfSize.y; }
  Geometry geometry() const override;

 private:
  bool grounded_ = false;
  Vec3 velocity_{0};
};

}  // namespace vetla
