/*
 * Shuts him in when he steps into the wardrobe and releases him when either leaf starts to open.
 * Both changes go through setShutIn, which keeps the button, tags, speeds and hiding flag
 * together.
 */
#include "house/traps/wardrobe.h"

#include "enemy/chaser.h"
#include "platform/animation/animation.h"
#include "player/controller.h"

namespace vetla {
namespace {
constexpr float crampedSpeed = 1;
/// He bolts from the wardrobe, and keeps this pace until he crouches or the day ends.
constexpr float boltingForwardSpeed = 8, boltingSidestepSpeed = 6;
}  // namespace

void WardrobePart::setShutIn(bool shutIn) {
  doorButton->setActive(shutIn);
  doorV->setTag(shutIn ? leftWardrobeLeaf.shutTag : untagged);
  doorH->setTag(shutIn ? rightWardrobeLeaf.shutTag : untagged);
  player->forwardSpeed = shutIn ? crampedSpeed : boltingForwardSpeed;
  player->sidestepSpeed = shutIn ? crampedSpeed : boltingSidestepSpeed;
  nos->playerHiding = shutIn;
}

void triggerCloseGarderobdoor::onTriggerEnter(Collider& other) {
  if (!other.hasTag("Player")) return;
  doorV->get<Animation>().play(leftWardrobeLeaf.closeClip);
  doorH->get<Animation>().play(rightWardrobeLeaf.closeClip);
  doorV->get<IfgarderobDoorOpens>().doorsClosed = doorH->get<IfHgarderobDoorOpens>().doorsClosed = true;
  setShutIn(true);
  play(gardeDoorsClose);
}

// Each leaf has its own doorsClosed. The first to open starts the other's clip, and the other then
// finds its own clip playing and releases too, clearing its flag.
bool WardrobeDoor::releaseIfOpening(const WardrobeLeaf& own, Animation& otherDoor, const WardrobeLeaf& other) {
  if (!doorsClosed || !get<Animation>().isPlaying(own.openClip)) return false;
  doorsClosed = false;
  otherDoor.play(other.openClip);
  setShutIn(false);
  return true;
}

void IfgarderobDoorOpens::update() {
  if (releaseIfOpening(leftWardrobeLeaf, *gardeDoorH, rightWardrobeLeaf)) play(gardeDoorsOpen);
}

// Silent, because the left leaf follows this one's opening and plays the sound; it is heard once
// whichever leaf opens first.
void IfHgarderobDoorOpens::update() { releaseIfOpening(rightWardrobeLeaf, *gardeDoorV, leftWardrobeLeaf); }

REGISTER_COMPONENTS(triggerCloseGarderobdoor, IfgarderobDoorOpens, IfHgarderobDoorOpens)

}  // namespace vetla
