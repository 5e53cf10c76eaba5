/*
 * Slides a door between two x positions, steered by the plate's plattaTryck flag. The plate also
 * starts the sliding sound, and the door stops it on reaching either end.
 */
#include "house/traps/sliding_door.h"

#include "items/counters.h"
#include "platform/audio/audio.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/collider.h"

namespace vetla {
namespace {

constexpr float slideSpeed = 3;

}  // namespace

void doorSlide::update() {
  const bool arrived = plattaTryck ? maxH : maxV;
  // From end to end is about 4.3 units, so some 1.4 seconds at speed 3. The last step may
  // overshoot a little, which the comparisons below count as arrived.
  if (!arrived) moveToX(object().position().x + (plattaTryck ? -slideSpeed : slideSpeed) * deltaTime());

  const float x = object().position().x;
  if (x <= openX) {
    maxH = true;
    StopSound();
  } else if (x >= closedX) {
    maxV = true;
    StopSound();
  } else {
    stopsound = maxH = maxV = false;
  }
}

void doorSlide::moveToX(float x) {
  const Vec3 position = object().position();
  object().setPosition({x, position.y, position.z});
}

void doorSlide::StartSound() { get<AudioSource>().play(); }

void doorSlide::StopSound() {
  // Stops the sound once per arrival; the flag is cleared again only between the ends.
  if (!std::exchange(stopsound, true)) get<AudioSource>().stop();
}

void tryckplatta::update() {
  // Repeated each frame, while both trigger handlers ignore him, so stepping off cannot shut the
  // door.
  if (ironKlumpOnPlace) slideDoor->plattaTryck = true;
}

void tryckplatta::onTriggerEnter(Collider& other) {
  if (!other.hasTag("Player") || ironKlumpOnPlace) return;
  slideDoor->plattaTryck = standOnPlatta->playerStandOnPlatta = true;
  audio().playAtPoint(tryckplattaLjud, object().position());
  soundHolder->StartSound();
}

void tryckplatta::onTriggerExit(Collider& other) {
  if (!other.hasTag("Player") || ironKlumpOnPlace) return;
  slideDoor->plattaTryck = standOnPlatta->playerStandOnPlatta = false;
  soundHolder->StartSound();
}

REGISTER_COMPONENTS(doorSlide, tryckplatta)

}  // namespace vetla
