#include "platform/physics/character_controller.h"
#include "platform/physics/rigid_body.h"
#include "platform/scene/behaviour.h"

namespace vetla {

/// Shoves loose things that he walks into, but not those he lands on.
class pushRigidbody : public Behaviour {
 public:
  float pushPower = 2;

  SCENE_FIELDS(pushPower)

  void onControllerHit(const ControllerHit& hit) override {
    const Ref<RigidBody> body = hit.collider.body();
    if (!body || body->isKinematic || hit.moveDirection.y < -0.3f) return;
    body->setVelocity(horizontal(hit.moveDirection) * pushPower);
  }
};

REGISTER_COMPONENTS(pushRigidbody)

}  // namespace vetla
