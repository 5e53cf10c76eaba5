/*
 * Sounds the farmhand's breath and cries through the audio sources of their own objects.
 */
#include "enemy/chaser_voice.h"

#include "platform/audio/audio_source.h"

namespace vetla {

void maniacBreath::start() {
  get<AudioSource>().play();
  // Set after `play`, so the source starts with the clip it came with.
  get<AudioSource>().clip = breathSlow;
}

void maniacBreath::breathe(const Sound& sound) { get<AudioSource>().play(sound); }

void maniacScream::maniacSeePlayer() { get<AudioSource>().play(seePlayerSound); }

REGISTER_COMPONENTS(maniacBreath, maniacScream, ManiacArmSmash)

}  // namespace vetla
