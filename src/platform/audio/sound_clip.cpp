#include "platform/audio/sound_clip.h"

#include <fmt/core.h>

#include <sndfile.hh>

#include "platform/scene/value.h"

namespace vetla {

SoundClip::SoundClip(std::string name, std::filesystem::path file) : name_(std::move(name)), file_(std::move(file)) {
  constexpr int longestSeconds = 600;
  const SndfileHandle sound(file_.string());
  if (sound.error()) throw ContentError(fmt::format("{}: this is not a sound: {}", file_.string(), sound.strError()));
  channels_ = sound.channels();
  sampleRate_ = sound.samplerate();
  frames_ = sound.frames();
  if (channels_ > 2 || frames_ <= 0 || seconds() > longestSeconds)
    throw ContentError(fmt::format("{}: this sound is cut short, too long or has too many channels", file_.string()));
}

std::vector<float> SoundClip::decode() const {
  std::vector<float> samples(std::size_t(frames_ * channels_));
  SndfileHandle sound(file_.string());
  if (sound.error() || sound.channels() != channels_ || sound.readf(samples.data(), frames_) != frames_)
    throw ContentError(fmt::format("{}: this sound is damaged", file_.string()));
  return samples;
}

}  // namespace vetla
