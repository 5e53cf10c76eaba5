/*
 * Each frame casts a ray from his view and offers the open button for what it meets, trying the
 * doors first and the other mechanisms after. The button itself only sets flags on openDoors:
 * openTheDoor is the press, and playSound tells whether it has been spent. The next look acts on
 * them, and meeting nothing, the floor or something untagged clears the press.
 */
#include "house/doors/door_ray.h"

#include "enemy/vetla.h"
#include "house/doors/door_kinds.h"
#include "items/hand_slot.h"
#include "platform/animation/animation.h"
#include "platform/audio/audio_source.h"
#include "platform/navigation/agent.h"
#include "platform/physics/physics.h"
#include "platform/render/particles.h"
#include "platform/settings/settings.h"
#include "player/blood_overlays.h"
#include "player/crouch.h"
#include "player/reach.h"
#include "player/window_passage.h"
#include "services/durl.h"

namespace vetla {
namespace {

// The attic and back doors are absent because their open tag is the inner door's, and their locked
// tag belongs to rattleDoor. The tags of these kinds don't overlap, so their order is free.
constexpr const DoorKind* doorsHeCanMove[] = {&doors::inner,    &doors::small,     &doors::hallRight, &doors::hallLeft,
                                              &doors::roomLeft, &doors::roomRight, &doors::fridge,    &doors::kitchen1,
                                              &doors::kitchen2, &doors::drawer1,   &doors::drawer2,   &doors::wardrobe,
                                              &doors::boot,     &doors::bonnet};

constexpr float hintSeconds = 3;
constexpr std::string_view pressCountKey = "openDoorCount";
constexpr int pressesBetweenAdverts = 3;

}  // namespace

void openDoors::update() {
  if (playerTaken)
    openDoorButton->setActive(false);
  else
    look();
  // Runs even while he is taken, so the hint still goes away.
  runHintTimer();
}

void openDoors::look() {
  const auto hit = lookFrom(*doorRay, reach, layerMask);
  if (!hit || hit->object().hasTag("golv") || hit->object().hasTag(untagged)) return withdraw();
  if (!offerDoor(hit->object())) offerMechanism(hit->object());
}

// The press is not used up here: the door's watcher untags it as it begins to move, and that withdraws the offer.
bool openDoors::offerDoor(Object& door) {
  for (const DoorKind* kind : doorsHeCanMove) {
    const bool open = door.hasTag(kind->openTag);
    if (!open && !door.hasTag(kind->closedTag)) continue;
    if (offer()) {
      if (open && kind == &doors::drawer2) openTheDoor = false;
      door.get<Animation>().play(open ? kind->closeClip : kind->openClip);
    }
    return true;
  }
  return false;
}

bool openDoors::offer() {
  openDoorButton->setActive(true);
  return openTheDoor;
}

// The exchange returns the old flag and sets it: the first call after a press finds false and
// succeeds, later ones find true and fail. With no press standing the flag is not touched.
bool openDoors::offerOnce() { return offer() && !std::exchange(playSound, true); }

void openDoors::withdraw() {
  openDoorButton->setActive(false);
  openTheDoor = false;
}

// Leaves the press standing; the next look finds the thing untagged and clears it.
void openDoors::useUp(Object& thing) {
  openDoorButton->setActive(false);
  thing.setTag(untagged);
}

void openDoors::play(const Sound& sound) const { get<AudioSource>().playOneShot(sound); }

void openDoors::runHintTimer() {
  if (!textTimerOnOff) return;
  textTimer += deltaTime();
  if (textTimer <= hintSeconds) return;
  textTimerOnOff = false;
  textTimer = 0;
  needCarkeyText->setActive(false);
}

void pressOpenDoor::onTouch() {
  doorScriptHolder->openTheDoor = true;
  doorScriptHolder->playSound = false;
  countPress();
}

void pressOpenDoor::countPress() {
  const int count = settings().getInt(pressCountKey);
  // The count goes 0, 1, 2, 3, and the press that finds 3 asks for the advert and starts again at
  // 0, so that is every fourth press.
  const bool advertDue = count >= pressesBetweenAdverts;
  if (advertDue) requestInterstitial(engine());
  settings().setInt(pressCountKey, advertDue ? 0 : count + 1);
}

REGISTER_COMPONENTS(openDoors, pressOpenDoor)

}  // namespace vetla
