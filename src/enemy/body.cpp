/*
 * Gives her model its animations, voice, footsteps and skin, each in a component that works
 * without the others.
 */
#include "enemy/body.h"

#include "platform/animation/animation.h"
#include "platform/audio/audio.h"
#include "platform/audio/audio_source.h"
#include "platform/render/renderer.h"
#include "platform/settings/settings.h"
#include "services/persistent.h"
#include "services/skin_locks.h"

namespace vetla {

Ref<VetlaModelScript> VetlaModelScript::instance(Engine& engine) { return instanceOf<VetlaModelScript>(engine); }

void VetlaModelScript::start() { instanceOf<VetlaModelScript>(engine()) = this; }

void VetlaModelScript::playAnimation(const std::string& state) { get<Animator>().play(state); }

void VetlaSounds::startVetlaSound() {
  if (!Vlaugh.empty()) get<AudioSource>().play(random().oneOf(Vlaugh));
}

void VetlaSounds::vetlaSkrattar() { audio().playAtPoint(skratt, object().position()); }

void VetlaFootstep::step() {
  // The surface alone picks the list: on gravel with no gravel sounds she is silent, and doesn't
  // fall back on the ordinary ones.
  const auto& steps = walkGrus ? footstepGrusVetla : footstepVetla;
  if (!steps.empty()) get<AudioSource>().playOneShot(random().oneOf(steps));
}

void vetlaTextures::start() {
  // Must come first, as the change below writes through `rend`.
  rend = vetlaModel->get<Renderer>();
  changeVetlaTexture(settings().getInt(chosenSkinKey));
}

void vetlaTextures::changeVetlaTexture(int skin) {
  // With four textures, 0 to 3 are accepted, and -1 or 4 changes nothing.
  if (skin >= 0 && skin < int(textures.size())) rend->texture = textures[skin];
}

REGISTER_COMPONENTS(VetlaModelScript, VetlaSounds, VetlaFootstep, vetlaTextures)

}  // namespace vetla
