/*
 * Turns contact with the floor into noise, then settles, marks or removes what fell. The trigger
 * handlers check the other collider's tag and start a routine, which awaits makeNoise() before its
 * next step. Since a prop can bounce, several such routines may overlap on one object, and flags
 * or a disabled trigger keep the marking to once. The suffix added here is what the furniture
 * reset searches for. The bell is apart: its trip wire sets a flag that the ringer takes up in
 * update().
 */
#include "house/props/noisy_props.h"

#include "enemy/vetla.h"
#include "house/props/furniture_reset.h"
#include "items/lost_items.h"
#include "platform/animation/animation.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/character_controller.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigid_body.h"

namespace vetla {
namespace {

constexpr NoiseKind usualNoise;
constexpr NoiseKind pictureNoise{.reachesBoth = false, .soundsOverOld = true};
constexpr NoiseKind bellNoise{.resetsSearchTimer = false, .removesReplaced = false};

constexpr float pictureSettleSeconds = 6;
constexpr float weightSeconds = 5;
constexpr float lumberSettleSeconds = 2;

// The body is made kinematic too, since without colliders a dynamic one would sink through the
// floor. The loop reaches every collider, however many the prop has.
void layToRest(Object& prop) {
  prop.get<RigidBody>().setKinematic(true);
  for (const auto& component : prop.components())
    if (auto* collider = dynamic_cast<Collider*>(component.get())) collider->setEnabled(false);
}

// Must run once per fall: "Tallrik1" becomes "Tallrik1(Clone)", but a second suffix would hide it
// from the reset.
void markAsFallen(Object& prop) { prop.setName(std::string(prop.name()).append(fallenSuffix)); }

}  // namespace

void FallingFurniture::onTriggerEnter(Collider& other) {
  if (!other.hasTag("golv") || (kind_.onlyOnce && touchGround)) return;
  touchGround = true;
  startRoutine(fall());
}

Routine FallingFurniture::fall() {
  co_await makeNoise(kind_.noise, ObjectLjud);
  // It may have bounced and landed again while the noise was made, but it must be marked only once.
  if (!get<Collider>().enabled()) co_return;
  if (kind_.freezesOnImpact) ParentObject->get<RigidBody>().setKinematic(true);
  // The disabled trigger is what the check above looks for. Nothing is awaited between the two, so
  // only one of several overlapping routines gets past.
  get<Collider>().setEnabled(false);

  co_await seconds(kind_.settleSeconds);
  layToRest(*ParentObject);
  markAsFallen(*ParentObject);
  // With 3 seconds to settle and 10 until removal, the prop goes about 13 seconds after its noise
  // is done.
  if (kind_.secondsUntilRemoved == 0) co_return;

  co_await seconds(kind_.secondsUntilRemoved);
  ParentObject->destroy();
}

void objectsFallFloorTavla::onTriggerEnter(Collider& other) {
  if (other.hasTag("golv")) startRoutine(fall());
}

// Runs once for each bounce. Laying to rest again changes nothing, and nameIt() guards the
// renaming. An empty list gives an empty sound, as there is nothing to pick from.
Routine objectsFallFloorTavla::fall() {
  const Sound clatter = ObjectLjud.empty() ? Sound() : random().oneOf(ObjectLjud);
  co_await makeNoise(pictureNoise, clatter);
  co_await seconds(pictureSettleSeconds);
  layToRest(*ParentObject);
  nameIt();
}

void objectsFallFloorTavla::nameIt() {
  if (!std::exchange(notMore, true)) markAsFallen(*ParentObject);
}

void noiceObjectFalls::onTriggerEnter(Collider& other) {
  if (other.hasTag("golv") || other.hasTag("grus")) startRoutine(fall());
}

Routine noiceObjectFalls::fall() {
  const Sound silence;
  co_await makeNoise(usualNoise, silence);
  get<RigidBody>().setKinematic(true);
  startRoutine(destroy());
}

Routine noiceObjectFalls::destroy() {
  co_await seconds(weightSeconds);
  object().destroy();
}

// He still bumps into it until the flag is set, two seconds after the noise. From then on his next
// entry switches off collisions between this pair alone, so it still rests on the floor.
void Lumber::onTriggerEnter(Collider& other) {
  if (other.hasTag("golv"))
    startRoutine(fall());
  else if (other.hasTag("Player") && haveMakedSound)
    physics().ignoreCollision(ParentObject->get<Collider>(), other.get<CharacterController>());
}

Routine Lumber::fall() {
  co_await makeNoise(usualNoise, ObjectLjud);
  startRoutine(HaveMakedSound());
}

Routine Lumber::HaveMakedSound() {
  co_await seconds(lumberSettleSeconds);
  haveMakedSound = true;
}

void HandObjectFalls::start() { objectResetPos = scene().find(resetPointName); }

void HandObjectFalls::onTriggerEnter(Collider& other) {
  if (other.hasTag("golv"))
    startRoutine(makeNoise(usualNoise, ObjectLjud));
  else if (other.hasTag("Player"))
    physics().ignoreCollision(ParentObject->get<Collider>(), other.get<CharacterController>());
  else if (other.hasTag(resetFloorTag))
    bringBack(*ParentObject, *objectResetPos);
}

// The flag is a request, cleared as it is read, so setting it several times before one update
// rings the bell once.
void klockaRinger::update() {
  if (!std::exchange(startKlock, false)) return;
  get<AudioSource>().playOneShot(klockljud);
  get<Animation>().play("Klocka");
}

void klockaTrigger::onTriggerEnter(Collider& other) {
  if (!other.hasTag("Player")) return;
  ljudHolder->startKlock = true;
  startRoutine(makeNoise(bellNoise));
}

REGISTER_COMPONENTS(objectFallFloor, ObjectFallFloorDestroys, ObjectFallFloorMultiple, ljusstakeFallFloar,
                    objectsFallFloorTavla, noiceObjectFalls, PlanksMakesSound, KartongMakeSound, HandObjectFalls,
                    klockaRinger, klockaTrigger)

}  // namespace vetla
