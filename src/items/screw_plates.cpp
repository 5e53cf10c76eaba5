/*
 * Waits until a plate's screws are all undone, then after a delay hands the plate to physics,
 * while separate routines destroy the screws.
 */
#include "items/screw_plates.h"

#include "platform/physics/rigid_body.h"

namespace vetla {
namespace {

constexpr float unscrewSeconds = 0.8f;
constexpr float secondsUntilPlateFalls = 1;

}  // namespace

void skruvplatta::update() {
  // The exchange is reached only once allUndone() holds, and lets just the first such frame start
  // the fall.
  if (allUndone() && !std::exchange(skruvBorta, true)) startRoutine(plattaFaller());
}

Routine skruvplatta::removeOnceOut(Ref<Object> screw) {
  co_await seconds(unscrewSeconds);
  screw->destroy();
}

Routine skruvplatta::plattaFaller() {
  co_await seconds(secondsUntilPlateFalls);
  get<RigidBody>().setKinematic(false);
}

REGISTER_COMPONENTS(skruvplatta, skruvplattaOutside)

}  // namespace vetla
