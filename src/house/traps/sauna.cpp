/*
 * Keeps both enemies' flags in step with who is in the sauna and whether its bar is down. The zone
 * sets and clears them as he or she passes, the bar clears bastuBomNere when it breaks, and two
 * further zones switch the steam.
 */
#include "house/traps/sauna.h"

#include "enemy/vetla.h"
#include "platform/audio/audio_source.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"

namespace vetla {
namespace {

constexpr float secondsBarLies = 10;

}  // namespace

void BastuTrigger::onTriggerEnter(Collider& other) {
  if (other.hasTag("Player")) vetla->playerHiding = vetla1->playerHiding = true;
  if (other.hasTag("vetla")) vetla->vetlaInBastu = vetla1->vetlaInBastu = true;
}

void BastuTrigger::onTriggerExit(Collider& other) {
  if (other.hasTag("Player")) vetla->playerHiding = vetla1->playerHiding = false;
  if (!other.hasTag("vetla")) return;
  for (const auto& enemy : {vetla, vetla1}) {
    // While the bar is down she still counts as inside, even if her collider leaves the zone; the
    // timers are refilled either way.
    if (!enemy->bastuBomNere) enemy->vetlaInBastu = false;
    enemy->refillSaunaTimers();
  }
}

void bomDestroyTrigger::onTriggerEnter(Collider& other) {
  if (!other.hasTag("bomdestroyer")) return;
  object().setTag(untagged);
  // No longer kinematic, the bar drops and lies for 10 seconds.
  get<RigidBody>().setKinematic(false);
  vetla->bastuBomNere = vetla1->bastuBomNere = false;
  if (!std::exchange(soundPlaying, true)) get<AudioSource>().playOneShot(taBortPlanka);
  startRoutine(destroyPlank());
}

Routine bomDestroyTrigger::destroyPlank() {
  co_await seconds(secondsBarLies);
  object().destroy();
}

template <bool on>
void SteamSwitch<on>::onTriggerEnter(Collider& other) {
  if (other.hasTag("Player")) bastuSteam->setActive(on);
}

REGISTER_COMPONENTS(BastuTrigger, bomDestroyTrigger, TriggerBastuOn, TriggerBastuOff)

}  // namespace vetla
