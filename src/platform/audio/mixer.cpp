#include "platform/audio/mixer.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

#include <cstdlib>

#include "platform/app/log.h"
#include "platform/audio/sound_clip.h"

namespace vetla {

namespace {

constexpr int loopbackRate = 44100;
/// A sound up to this long is decoded in less than a frame.
constexpr float shortSoundSeconds = 4;

}  // namespace

Mixer::Channel::Channel(ALuint buffer, bool loop, float offsetSeconds) {
  alGenSources(1, &source_);
  alSourcei(source_, AL_BUFFER, ALint(buffer));
  alSourcei(source_, AL_SOURCE_RELATIVE, AL_TRUE);
  alSourcei(source_, AL_LOOPING, loop);
  alSourcef(source_, AL_SEC_OFFSET, offsetSeconds);
}

Mixer::Channel::~Channel() {
  alSourceStop(source_);
  alDeleteSources(1, &source_);
}

void Mixer::Channel::update(Vec3 position, float gain, bool loop, bool paused) {
  alSource3f(source_, AL_POSITION, position.x, position.y, -position.z);
  alSourcef(source_, AL_GAIN, gain);
  alSourcei(source_, AL_LOOPING, loop);
  if (std::exchange(running_, !paused) == !paused) return;
  if (paused)
    alSourcePause(source_);
  else
    alSourcePlay(source_);
}

std::unique_ptr<Mixer> Mixer::open(SoundOutput output) {
  if (output == SoundOutput::none) return nullptr;
  const bool loopback = output == SoundOutput::loopback;
  ALCdevice* device = loopback ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr);
  constexpr ALCint loopbackFormat[] = {
      ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, loopbackRate, 0};
  if (ALCcontext* context = device ? alcCreateContext(device, loopback ? loopbackFormat : nullptr) : nullptr)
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
      buffer.decoding = std::async(inBackground ? std::launch::async : std::launch::deferred,
                                   [clip = *sound] { return clip.decode(); });
    if (buffer.decoding.wait_for(std::chrono::seconds(0)) == std::future_status::timeout) return nullptr;
    const std::vector<float> samples = buffer.decoding.get();
    alGenBuffers(1, &buffer.id);
    alBufferData(buffer.id, sound->channels() == 1 ? AL_FORMAT_MONO_FLOAT32 : AL_FORMAT_STEREO_FLOAT32, samples.data(),
                 ALsizei(samples.size() * sizeof(float)), sound->sampleRate());
  }
  return std::make_unique<Channel>(buffer.id, loop, offsetSeconds);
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
