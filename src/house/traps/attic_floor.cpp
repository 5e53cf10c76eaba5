/*
 * Drops parts of the attic floor, each trigger working once and then destroying its own object.
 * The player's step frees four bits and marks the hole as open; the enemy's step frees whichever
 * planks are left.
 */
#include "house/traps/attic_floor.h"

#include "items/delivery_spots.h"
#include "platform/audio/audio.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "sound/sound_effects.h"

namespace vetla {

// A plank counts as left while an object of its name is in the scene, and only then is its
// reference followed. Pass them in name order: without PlankaVind2, the result is the first and
// third.
std::vector<Object*> atticPlanksLeft(const Scene& scene, const Ref<Object>& first, const Ref<Object>& second,
                                     const Ref<Object>& third) {
  std::vector<Object*> left;
  if (scene.find("PlankaVind")) left.push_back(&*first);
  if (scene.find("PlankaVind2")) left.push_back(&*second);
  if (scene.find("PlankaVind3")) left.push_back(&*third);
  return left;
}

void triggerFallFloor::onTriggerEnter(Collider& other) {
  if (!other.hasTag("Player")) return;
  for (const Ref<RigidBody>& bit : {bit1, bit2, bit3, bit4}) bit->setKinematic(false);
  placePlankTrigger->holeOpen = true;
  soundHolder->playerFallFloor();
  object().destroy();
}

void stopVetla::onTriggerEnter(Collider& other) {
  if (!other.hasTag("vetla")) return;
  for (Object* plank : atticPlanksLeft(scene(), planka1, planka2, planka3)) {
    plank->get<RigidBody>().setKinematic(false);
    plank->setTag("plankawalk");
    // Not on a source of its own, which would go with the object.
    audio().playAtPoint(taBortPlanka, object().position());
  }
  object().destroy();
}

REGISTER_COMPONENTS(triggerFallFloor, stopVetla)

}  // namespace vetla
