/*
 * Runs the cage as a chain of parts that signal each other through flags and playing clips. The
 * camera's trigger starts the lamp, plays the door's closing clip and sounds four calls; the door
 * notices that clip in its own update and sets its sound and tags to match. When she touches the
 * door while after him, it plays the opening clip, which is picked up in the same way. Once both
 * pins are marked as gone, the door stops following clips and falls out instead.
 */
#include "house/traps/cage.h"

#include "enemy/vetla.h"
#include "house/doors/door_watchers.h"
#include "house/traps/attic_floor.h"
#include "items/hand_slot.h"
#include "platform/animation/animation.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/renderer.h"

namespace vetla {
namespace {

constexpr std::string_view openClip = "prisondoorOpen", closeClip = "prisondoorClose", lockedTag = "prisondoorlocked";
constexpr float blinkSeconds = 0.5f;
constexpr float secondsBetweenCalls = 15;
constexpr float swingSeconds = 1;
constexpr float secondsUntilPinsSparkle = 30;
constexpr float secondsUntilDoorFalls = 2, secondsDoorLies = 15;
constexpr float secondsUntilPinFalls = 1, secondsPinLies = 5;

}  // namespace

void camLampBlink::update() {
  if (std::exchange(startBlink, false)) startRoutine(blinking());
}

// One blink: half a second grey, half a second red with a beep, then the flag is raised again so
// that update starts the next. A silenced lamp ends on grey, but if soundOff comes during the grey
// half, it first turns red once more without a beep.
Routine camLampBlink::blinking() {
  get<Renderer>().texture = grey;
  if (soundOff) co_return;
  co_await seconds(blinkSeconds);
  get<Renderer>().texture = red;
  if (!soundOff) get<AudioSource>().playOneShot(pipljud);
  co_await seconds(blinkSeconds);
  startBlink = true;
}

void cameraSeeTrigger::onTriggerEnter(Collider& other) {
  if (other.hasTag("Player") && !camSee) {
    shutHimIn();
    startRoutine(callHer());
  } else if (other.hasTag("vetla")) {
    Vetla->playerInPrison = Vetla1->playerInPrison = false;
  }
}

void cameraSeeTrigger::shutHimIn() {
  Vetla->playerInPrison = Vetla1->playerInPrison = player->playerInPrison = true;
  Vetla->playerHiding = Vetla1->playerHiding = true;
  doorTrigger->setActive(true);
  // The exchange hands back the old value, so a lamp that already blinks does not get a second
  // chain of blinks running beside the first.
  if (!std::exchange(camActivated, true)) cameraAlarm->startBlink = true;
  if (!std::exchange(doorClosed, true)) prisonDoor->play(closeClip);
  // With the planks gone she can come and get him.
  for (Object* plank : atticPlanksLeft(scene(), planka1, planka2, planka3)) plank->setActive(false);
  camSee = true;
}

// The calls come at 0, 15, 30 and 45 seconds, and the lamp is silenced along with the last.
Routine cameraSeeTrigger::callHer() {
  noiceObject1->setActive(true);
  co_await seconds(secondsBetweenCalls);
  noiceObject2->setActive(true);
  co_await seconds(secondsBetweenCalls);
  noiceObject3->setActive(true);
  co_await seconds(secondsBetweenCalls);
  noiceObject4->setActive(true);
  cameraAlarm->soundOff = true;
}

void prisonDoorOpenClose::update() {
  if (!sprint1Bort || !sprint2Bort)
    followClips();
  else if (!std::exchange(doorFree, true))
    startRoutine(doorLoose());
}

// DoorOpen flips as soon as a clip is noticed, so one that plays over many frames is acted on
// once: after the closing clip, only the opening one is looked for.
void prisonDoorOpenClose::followClips() {
  const Animation& animation = get<Animation>();
  if (!DoorOpen) {
    DoorMoving = animation.isPlaying(openClip);
    if (DoorMoving) beginMove(true);
  }
  if (DoorOpen) {
    DoorMoving = animation.isPlaying(closeClip);
    if (DoorMoving) beginMove(false);
  }
}

void prisonDoorOpenClose::beginMove(bool opening) {
  get<AudioSource>().playOneShot(opening ? doorOpen : doorClose);
  DoorOpen = opening;
  object().setTag(untagged);
  startRoutine(opening ? timerDooropen() : timerDoorclosed());
}

Routine prisonDoorOpenClose::timerDooropen() {
  co_await seconds(swingSeconds);
  DoorMoving = false;
  // A pulled pin destroys itself in the end, so each is looked up by name before its reference is
  // used.
  if (exists("Sprint1")) sprint1->setTag(untagged);
  if (exists("Sprint2")) sprint2->setTag(untagged);
  if (exists("Sparkle1")) sparcle1->setActive(false);
  if (exists("Sparkle2")) sparcle2->setActive(false);
}

Routine prisonDoorOpenClose::timerDoorclosed() {
  co_await seconds(swingSeconds);
  object().setTag(lockedTag);
  doorTrigger->setActive(true);
  if (exists("Sprint1")) sprint1->setTag("sprint1");
  if (exists("Sprint2")) sprint2->setTag("sprint2");
  DoorMoving = false;

  co_await seconds(secondsUntilPinsSparkle);
  // The tag is gone if the door was opened or came loose during the 30 seconds, and then the pins
  // must not sparkle.
  if (!object().hasTag(lockedTag)) co_return;
  if (exists("Sprint1")) sparcle1->setActive(true);
  if (exists("Sprint2")) sparcle2->setActive(true);
}

Routine prisonDoorOpenClose::doorLoose() {
  galler->setEnabled(true);
  gallerColliders->setActive(false);
  camSeeTrigger->setActive(false);

  co_await seconds(secondsUntilDoorFalls);
  doorTrigger->setActive(false);
  vetla->playerInPrison = vetla1->playerInPrison = false;
  // Done before the body is let go, since a concave mesh is generally not simulated as a freely
  // falling body.
  if (auto* mesh = object().find<MeshCollider>()) mesh->setConvex(true);
  auto* body = object().find<RigidBody>();
  (body ? *body : object().add<RigidBody>()).setKinematic(false);
  object().setTag(untagged);
  if (exists("Kameralampa")) camSound->soundOff = true;

  co_await seconds(secondsDoorLies);
  object().destroy();
}

void prisonDoorOpenClose::onTriggerEnter(Collider& other) {
  if (other.hasTag("vetla")) {
    // The tag does not tell which of the two came, so both are tried; doorOpenAgain lets only the
    // first that is after him open the door.
    openFor(*vetla);
    openFor(*vetla1);
  }
  letPlayerThroughMovingLeaf(physics(), get<Collider>(), other, DoorMoving);
}

void prisonDoorOpenClose::openFor(EnemyAIVetla& enemy) {
  const bool afterHim = enemy.seePlayer || enemy.vetlaIsFollow || enemy.vetlaHearObject;
  if (!afterHim || doorFree || doorOpenAgain) return;
  doorOpenAgain = true;
  get<Animation>().play(openClip);
  doorTrigger->setActive(false);
  enemy.playerInPrison = false;
  camSeeTrigger->setActive(false);
}

void sprintScript::update() {
  if (sprintGone || !get<Animation>().isPlaying("sprintAnim")) return;
  // Set before the routine starts, so the remaining frames of the clip start no second one. The
  // pin drops after 1 second and is destroyed 5 seconds later.
  sprintGone = true;
  startRoutine(sprintTimer());
}

Routine sprintScript::sprintTimer() {
  co_await seconds(secondsUntilPinFalls);
  get<RigidBody>().setKinematic(false);
  sparcle1->setActive(false);
  co_await seconds(secondsPinLies);
  object().destroy();
}

REGISTER_COMPONENTS(camLampBlink, cameraSeeTrigger, prisonDoorOpenClose, sprintScript)

}  // namespace vetla
