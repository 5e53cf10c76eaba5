#include <cmath>

#include "fuzzer.h"
#include "platform/audio/sound_clip.h"
#include "platform/scene/value.h"

// A sound is refused at its header, or decodes whole, or is refused as damaged; nothing else ends the reading.
void vetla::fuzz(std::string_view bytes) {
  try {
    const SoundClip sound("fuzz", written(bytes, "input.ogg"));
    require(sound.channels() == 1 || sound.channels() == 2);
    require(sound.sampleRate() > 0 && sound.seconds() > 0 && std::isfinite(sound.seconds()));
    const std::vector<float> samples = sound.decode();
    require(!samples.empty() && samples.size() % sound.channels() == 0);
  } catch (const ContentError&) {
  }
}
