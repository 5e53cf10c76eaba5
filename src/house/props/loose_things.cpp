#include "house/props/loose_things.h"

#include "platform/animation/animation.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigid_body.h"

namespace vetla {
namespace {

constexpr float secondsBumperLies = 30;
constexpr float forcePerUnit = 500;
/// Lower than the floor of any drawer lies under the drawer's own origin.
constexpr float fallenBelowDrawer = 0.25f;

}  // namespace

void carbumberTrigger::onTriggerEnter(Collider& other) {
  if (!other.hasTag("Player")) return;
  get<RigidBody>().setKinematic(false);
  startRoutine(destroy());
}

Routine carbumberTrigger::destroy() {
  co_await seconds(secondsBumperLies);
  object().destroy();
}

void disableKinematic::onTriggerEnter(Collider& other) {
  if (!other.hasTag("Player") || std::exchange(done, true)) return;
  get<RigidBody>().setKinematic(false);
  get<AudioSource>().playOneShot(sound);
}

void rivNerTavla::onTriggerEnter(Collider& other) {
  if (other.hasTag("Player") || other.hasTag("arrow")) get<RigidBody>().setKinematic(false);
}

void moveTunnellock::onTriggerEnter(Collider& other) {
  if (!other.hasTag("Player") || std::exchange(LockMoved, true)) return;
  get<Animation>().play("TunnelLock");
  get<AudioSource>().playOneShot(ObjectLjud);
  physics().ignoreCollision(get<Collider>(), other);
}

void objectIsMoving::onTriggerEnter(Collider& other) {
  Object& drawer = other.object();
  if (drawer.name() == "ByroLoda" || drawer.name() == "Loda") object().setParent(&drawer);
}

// What only brushed the drawer on its way to the floor is not dragged along the floor when it shuts. What lies in it
// touches it on and off, and rides all the while.
void objectIsMoving::onTriggerExit(Collider& other) {
  Object& drawer = other.object();
  if (object().parent() == &drawer && object().position().y < drawer.position().y - fallenBelowDrawer)
    object().setParent(nullptr);
}

void onlySound::onTriggerEnter(Collider& other) {
  if (other.hasTag("golv")) get<AudioSource>().playOneShot(ObjectLjud);
}

void boxFall::onTriggerEnter(Collider& other) {
  if (other.hasTag("Terrain")) get<AudioSource>().playOneShot(boxLjud);
}

void resetFloorTrigger::onTriggerEnter(Collider& other) {
  if (!other.hasTag("Player")) return;
  bats->setActive(true);
  triggerHolder->destroy();
}

void adForceToBody::start() {
  player = scene().find("Player");
  if (player) get<RigidBody>().addForce((object().position() - player->position()) * forcePerUnit);
}

REGISTER_COMPONENTS(carbumberTrigger, disableKinematic, rivNerTavla, moveTunnellock, objectIsMoving, onlySound, boxFall,
                    resetFloorTrigger, adForceToBody)

}  // namespace vetla
