/*
 * Turns the clips that play on doors into state. Each update compares the playing clip with
 * DoorOpen; a change begins a move, which takes the tag away and starts a timed routine, and that
 * routine settles the door with its new tag. Subclasses add sounds, rattling and blocking through
 * the hooks called at both ends of a move.
 */
#include "house/doors/door_watchers.h"

#include "platform/animation/animation.h"
#include "platform/audio/audio_source.h"
#include "platform/navigation/agent.h"
#include "platform/physics/character_controller.h"
#include "platform/physics/physics.h"

namespace vetla {
namespace {

// Counted from when the door has settled open, so the attic door starts to shut 1 + 3 = 4 seconds
// after its opening was noticed.
constexpr float secondsBeforeSpringingShut = 3;
constexpr float blockedSettleSeconds = 1;

}  // namespace

void DoorWatcher::update() { follow(kind_); }

// DoorOpen flips as soon as a move begins, so a clip that plays for many frames starts only one
// move.
void DoorWatcher::follow(const DoorKind& way) {
  if (!DoorOpen && playing(way.openClip)) beginMove(way, true);
  if (DoorOpen && playing(way.closeClip)) beginMove(way, false);
}

bool DoorWatcher::playing(std::string_view clip) const { return clips().isPlaying(clip); }

Animation& DoorWatcher::clips() const {
  if (!clips_) clips_ = get<Animation>();
  return *clips_;
}

void DoorWatcher::play(const Sound& sound) const { get<AudioSource>().playOneShot(sound); }

void DoorWatcher::beginMove(const DoorKind& way, bool opening) {
  DoorOpen = opening;
  // Has to come before the tag is removed, because openingSound reads the locked tag to choose its
  // sound.
  onMoveBegun();
  object().setTag(untagged);
  if (way.has(DoorKind::ghostsInMotion)) get<Collider>().setEnabled(false);
  // An opening door becomes an obstacle at once, while a closing one stays so until it has
  // settled.
  if (opening && way.has(DoorKind::carves)) Innerdoor->carving = true;
  startRoutine(opening ? timerDooropen(way) : timerDoorclosed(way));
}

void DoorWatcher::settle(const DoorKind& way, bool open) {
  object().setTag(open ? way.openTag : way.closedTag);
  if (way.has(DoorKind::ghostsInMotion)) get<Collider>().setEnabled(true);
  // Closed doors don't carve, so she plans through them and opens them on arrival.
  if (!open && way.has(DoorKind::carves)) Innerdoor->carving = false;
  onSettled(open);
}

// The kind is taken by value, so the routine keeps its own copy across its waits.
Routine DoorWatcher::timerDooropen(DoorKind way) {
  co_await seconds(way.settleSeconds);
  settle(way, true);
  if (!way.has(DoorKind::closesItself)) co_return;
  co_await seconds(secondsBeforeSpringingShut);
  get<Animation>().play(doors::inner.closeClip);
}

Routine DoorWatcher::timerDoorclosed(DoorKind way) {
  co_await seconds(way.settleSeconds);
  settle(way, false);
}

void letPlayerThroughMovingLeaf(Physics& physics, Collider& leaf, Collider& entering, bool moving) {
  // A moving leaf lets the player through and changes nothing for others; a still leaf restores
  // the collision for whoever enters.
  if (!moving || entering.hasTag("Player")) physics.ignoreCollision(leaf, entering, moving);
}

void LargeDoor::onMoveBegun() {
  play(DoorOpen ? openingSound() : doorClose);
  DoorMoving = true;
}

void LargeDoor::onTriggerEnter(Collider& other) {
  letPlayerThroughMovingLeaf(physics(), get<Collider>(), other, DoorMoving);
}

void OpenCloseSmallDoors::onTriggerEnter(Collider& other) {
  if (other.hasTag("Player")) physics().ignoreCollision(get<Collider>(), other.get<CharacterController>(), DoorMoving);
}

void LockableDoor::update() {
  LargeDoor::update();
  // The flag keeps one rattle from starting again on each frame of its clip.
  if (DoorOpen || doorLocked || !playing(kind().lockedClip)) return;
  doorLocked = true;
  play(doorLockedLjud);
  startRoutine(timerDoorlocked());
}

const Sound& LockableDoor::openingSound() const {
  return object().hasTag(doors::lockedTag) ? doorUnLockedLjud : doorOpen;
}

void LockableDoor::onSettled(bool open) {
  LargeDoor::onSettled(open);
  // Settling shut also ends a rattle that is still being timed.
  if (!open) doorLocked = false;
}

Routine LockableDoor::timerDoorlocked() {
  co_await seconds(kind().rattleSeconds);
  doorLocked = false;
}

void enableDisableCarve::start() { Innerdoor = get<NavObstacle>(); }

void enableDisableCarve::update() { Innerdoor->carving = doorOpenCarve; }

void OldDoor::update() {
  DoorWatcher::update();
  // Comes after the base update and runs every frame, so it overrides whatever tag a move has just
  // written.
  if (DoorBlocked) object().setTag("doorLockedNoKey");
}

Routine OldDoor::timerDoorclosed(DoorKind way) {
  // A blocked door skips settle, so it gets no closed tag, and its collider returns after one
  // second instead of two.
  if (DoorBlocked) {
    co_await seconds(blockedSettleSeconds);
    get<Collider>().setEnabled(true);
  } else {
    co_await DoorWatcher::timerDoorclosed(way);
  }
}

REGISTER_COMPONENTS(OpenCloseDoors, OpenCloseDoorVind, OpenCloseBackdoor, OpenCloseSmallDoors, OpenCloseGarde1,
                    OpenCloseKitchenDoor1, OpenCloseKitchenDoor2, OpenCloseKyl, OpenCloseLoda1, OpenCloseLoda2,
                    openCloseVitrindoorL, openCloseVitrindoorR, openCloseVitrindoorVRL, openCloseVitrindoorVRR,
                    openCloseBaklucka, openCloseMotorhuv, OpenCloseOldDoor, OpenCloseLeftOldDoor, enableDisableCarve)

}  // namespace vetla
