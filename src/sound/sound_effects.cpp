/*
 * Plays one-off sounds at an object's position or through its own source, and sets fog, clock and
 * listener when certain scenes start.
 */
#include "sound/sound_effects.h"

#include "platform/audio/audio.h"
#include "platform/audio/audio_source.h"
#include "platform/render/graphics.h"

namespace vetla {

void SoundsAtPoint::play(const Sound& sound) const { audio().playAtPoint(sound, object().position()); }

// The switch belongs to graphics() rather than to this object, and nothing here turns it back on.
void endSound::start() { graphics().fog.enabled = false; }

void SoundEffectsPlayerInBed::startTextSound() { get<AudioSource>().play(startText); }

void soundEffectsMenu::start() {
  clock().timeScale = 1;
  audio().listenerPaused = false;
  audio().listenerVolume = 1;
}

void soundEffectsMenu::buttonClick() { get<AudioSource>().playOneShot(knappLjud); }

REGISTER_COMPONENTS(soundEffects, soundEffectsBeds, endSound, SoundEffectsPlayerInBed, ButtonClicks, soundEffectsMenu)

}  // namespace vetla
