#include "platform/audio/mixer.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

#include <cstdlib>

#include "platform/app/log.h"
#include "platform/audio/sound_clip.h"
#include "platform/scene/value.h"

namespace vetla {

namespace {

constexpr int loopbackRate = 44100;
/// A sound up to this long is decoded in less than a frame.
constexpr float shortSoundSeconds = 4;
constexpr float pauseFadeSeconds = 0.06f, effectFadeSeconds = 0.15f, musicFadeSeconds = 0.9f;
/// Against a distance of 1. A sound with some width is never in one ear alone, which no real one is.
constexpr float sourceRadius = 0.8f;

/// Compression leaves a loop's two ends a little apart, which would tick on every lap. This bends the end to meet the
/// beginning.
void closeSeam(std::vector<float>& samples, int channels) {
  constexpr int bendFrames = 64;
  if (std::ssize(samples) < 2 * bendFrames * channels) return;
  for (int channel = 0; channel < channels; ++channel) {
    const auto head = samples.begin() + channel;
    const auto tail = samples.rbegin() + (channels - 1 - channel);
    const float slope = (head[channels] - head[0] + tail[0] - tail[channels]) / 2;
    const float gap = head[0] - slope - tail[0];
    for (int frame = 0; frame < bendFrames; ++frame)
      tail[frame * channels] += gap * glm::smoothstep(0.0f, 1.0f, 1 - float(frame) / bendFrames);
  }
}

/// A damaged sound is a moment of silence, as long as the game's own clock says it plays.
std::vector<float> samplesOf(SoundClip& sound, std::future<std::vector<float>>& decoding) {
  constexpr int silentFrames = 64;
  try {
    return decoding.get();
  } catch (const ContentError& error) {
    sound.use().liveWithDamage(error.what(), "plays as silence");
  }
  return std::vector<float>(std::size_t(silentFrames * sound.channels()));
}

}  // namespace

Mixer::Channel::Channel(Sound sound, ALuint buffer, float offsetSeconds)
    : sound_(std::move(sound)), fade_(offsetSeconds > 0 ? 0 : 1) {
  alGenSources(1, &source_);
  alSourcei(source_, AL_BUFFER, ALint(buffer));
  alSourcei(source_, AL_SOURCE_RELATIVE, AL_TRUE);
  alSourcef(source_, AL_SOURCE_RADIUS, sourceRadius);
  alSourcef(source_, AL_SEC_OFFSET, offsetSeconds);
  alGenFilters(1, &filter_);
  alFilteri(filter_, AL_FILTER_TYPE, AL_FILTER_LOWPASS);
}

Mixer::Channel::~Channel() {
  alSourceStop(source_);
  alDeleteSources(1, &source_);
  alDeleteFilters(1, &filter_);
}

void Mixer::Channel::update(const Arrival& arrival, bool loop, bool paused, float seconds) {
  const bool runs = !paused || (running_ && fade_ > 0);
  fade_ = glm::clamp(fade_ + (paused ? -seconds : seconds) / pauseFadeSeconds, 0.0f, 1.0f);
  gain_ = arrival.gain;
  sendGain();
  alSource3f(source_, AL_POSITION, arrival.direction.x, arrival.direction.y, -arrival.direction.z);
  alFilterf(filter_, AL_LOWPASS_GAINHF, arrival.treble);
  alSourcei(source_, AL_DIRECT_FILTER, ALint(filter_));
  alSourcei(source_, AL_LOOPING, loop);

  if (std::exchange(running_, runs) == runs) return;
  // One that ran out just as it was paused must not start over.
  ALint state = 0;
  alGetSourcei(source_, AL_SOURCE_STATE, &state);
  if (!runs)
    alSourcePause(source_);
  else if (state != AL_STOPPED)
    alSourcePlay(source_);
}

bool Mixer::Channel::dieAway(float seconds) {
  if (!running_ || fade_ == 0) return false;
  fade_ = std::max(0.0f, fade_ - seconds / (sound_->channels() == 1 ? effectFadeSeconds : musicFadeSeconds));
  sendGain();
  return true;
}

void Mixer::Channel::sendGain() const { alSourcef(source_, AL_GAIN, gain_ * fade_ * fade_); }

std::unique_ptr<Mixer> Mixer::open(SoundOutput output) {
  if (output == SoundOutput::none) return nullptr;
  const bool loopback = output == SoundOutput::loopback;
  ALCdevice* device = loopback ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr);
  std::vector<ALCint> attributes{ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE};
  if (loopback)
    attributes.insert(attributes.end(), {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                         ALC_FLOAT_SOFT, ALC_FREQUENCY, loopbackRate});
  attributes.push_back(0);
  if (ALCcontext* context = device ? alcCreateContext(device, attributes.data()) : nullptr)
    return std::make_unique<Mixer>(device, context, loopback);
  if (device) alcCloseDevice(device);
  log::info("There is no sound device, so the game is silent.");
  return nullptr;
}

Mixer::Mixer(ALCdevice* device, ALCcontext* context, bool waitsForDecoding)
    : device_(device), context_(context), waitsForDecoding_(waitsForDecoding) {
  alcMakeContextCurrent(context_);
  alDistanceModel(AL_NONE);
}

Mixer::~Mixer() {
  dying_.clear();
  for (const auto& [sound, buffer] : buffers_) alDeleteBuffers(1, &buffer.id);
  alcMakeContextCurrent(nullptr);
  alcDestroyContext(context_);
  alcCloseDevice(device_);
}

std::unique_ptr<Mixer::Channel> Mixer::play(const Sound& sound, bool loop, float offsetSeconds) {
  Buffer& buffer = buffers_[sound];
  if (!buffer.id) {
    const bool inBackground = !waitsForDecoding_ && sound->seconds() > shortSoundSeconds;
    if (!buffer.decoding.valid())
      buffer.decoding =
          std::async(inBackground ? std::launch::async : std::launch::deferred, [sound] { return sound->decode(); });
    if (buffer.decoding.wait_for(std::chrono::seconds(0)) == std::future_status::timeout) return nullptr;
    std::vector<float> samples = samplesOf(*sound, buffer.decoding);
    if (loop) closeSeam(samples, sound->channels());
    alGenBuffers(1, &buffer.id);
    alBufferData(buffer.id, sound->channels() == 1 ? AL_FORMAT_MONO_FLOAT32 : AL_FORMAT_STEREO_FLOAT32, samples.data(),
                 ALsizei(samples.size() * sizeof(float)), sound->sampleRate());
  }
  return std::make_unique<Channel>(sound, buffer.id, offsetSeconds);
}

void Mixer::update(float seconds) {
  if (std::erase_if(dying_, [seconds](const auto& channel) { return !channel->dieAway(seconds); })) releaseUnused();
}

void Mixer::releaseUnused() {
  std::erase_if(buffers_, [](const auto& entry) {
    if (entry.first.use_count() > 1) return false;
    alDeleteBuffers(1, &entry.second.id);
    return true;
  });
}

std::vector<Vec2> Mixer::render(float seconds) {
  std::vector<Vec2> samples(std::size_t(std::lround(seconds * loopbackRate)));
  alcRenderSamplesSOFT(device_, samples.data(), ALCsizei(samples.size()));
  return samples;
}

}  // namespace vetla
