/*
 * Answers the blade's arrival with a crash, splitting the melon if it is in place, and keeps the
 * lever untagged until the blade has had time to rise.
 */
#include "house/traps/guillotine.h"

#include "enemy/vetla.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/collider.h"

namespace vetla {
namespace {

constexpr NoiseKind crash{.soundsOverCurrent = false};
constexpr float hoistSeconds = 1.6f;

}  // namespace

void giljotinTrigger::onTriggerEnter(Collider& other) {
  if (other.hasTag("giljotinklinga")) startRoutine(chop());
}

Routine giljotinTrigger::chop() {
  spak->setTag(untagged);
  if (meloninPlace) splitMelon();
  // Awaited, so the 1.6 seconds begin only when the noise routine is done.
  co_await makeNoise(crash, ObjectLjud);
  startRoutine(giljoTimer());
}

void giljotinTrigger::splitMelon() {
  melon->setActive(false);
  deladMelon->setActive(true);
  keyShow->setActive(true);
  meloninPlace = false;
  get<AudioSource>().playOneShot(ObjectLjud);
}

Routine giljotinTrigger::giljoTimer() {
  co_await seconds(hoistSeconds);
  spak->setTag("giljotinspak");
}

REGISTER_COMPONENTS(giljotinTrigger)

}  // namespace vetla
