#include "platform/audio/mixer.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>
#include <AL/efx.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <sndfile.hh>
#include <span>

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

constexpr int bendFrames = 64;

/// Compression leaves a loop's two ends a little apart, which would tick on every lap. This bends the end of
/// `samples` to meet `head`, the first two frames of the sound.
void closeSeam(std::span<float> samples, std::span<const float> head, int channels) {
  if (std::ssize(samples) < bendFrames * channels || std::ssize(head) < 2 * channels) return;
  for (int channel = 0; channel < channels; ++channel) {
    const auto start = head.begin() + channel;
    const auto tail = samples.rbegin() + (channels - 1 - channel);
    const float slope = (start[channels] - start[0] + tail[0] - tail[channels]) / 2;
    const float gap = start[0] - slope - tail[0];
    for (int frame = 0; frame < bendFrames; ++frame)
      tail[frame * channels] += gap * glm::smoothstep(0.0f, 1.0f, 1 - float(frame) / bendFrames);
  }
}

void closeSeam(std::vector<float>& samples, int channels) {
  if (std::ssize(samples) < 2 * bendFrames * channels) return;
  const std::vector<float> head(samples.begin(), samples.begin() + 2 * channels);
  closeSeam(samples, head, channels);
}

/// Sixteen bits hold far more than the ear can tell apart, in half the room of floats.
void bufferShorts(ALuint buffer, const std::vector<float>& samples, int channels, int sampleRate) {
  constexpr float loudest = 32767;
  std::vector<std::int16_t> shorts(samples.size());
  std::ranges::transform(samples, shorts.begin(), [](float sample) {
    return std::int16_t(std::lround(std::clamp(sample, -1.0f, 1.0f) * loudest));
  });
  alBufferData(buffer, channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, shorts.data(),
               ALsizei(shorts.size() * sizeof(std::int16_t)), sampleRate);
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

/// A long sound, read from its file a quarter of a second at a time, a couple of seconds ahead of the speakers.
class Mixer::Stream {
 public:
  Stream(Sound sound, float offsetSeconds, std::vector<Stream*>& streams)
      : sound_(std::move(sound)), file_(sound_->file().string()), streams_(streams) {
    streams_.push_back(this);
    alGenBuffers(queued, buffers_.data());
    free_.assign(buffers_.begin(), buffers_.end());
    const std::int64_t offset = std::llround(offsetSeconds * float(sound_->sampleRate()));
    const std::int64_t start = std::max<std::int64_t>(0, offset - leadFrames);
    head_.resize(2 * std::size_t(sound_->channels()));
    // The decoder, once it has begun, lands a stereo sound some frames short of a place less than a couple of
    // seconds ahead, and a mono one with its first frames wrong; from the start it finds the place exactly.
    if (!readInto(head_, 2) || file_.seek(0, SEEK_SET) != 0 || file_.seek(start, SEEK_SET) != start) {
      fail();
      return;
    }
    position_ = start;
    lead_ = int(offset - start);
  }
  Stream(const Stream&) = delete;
  ~Stream() {
    std::erase(streams_, this);
    alDeleteBuffers(queued, buffers_.data());
  }

  /// Where in what is queued first the sound is to begin. The frames before it let the source come in midway as it
  /// would in a sound held whole, faded in from what went before.
  int takeLead() { return std::exchange(lead_, 0); }

  /// Takes back what the source has played, and fills it again as far as it must be. Beyond that, a stream waits for
  /// a chunk to spare, so that streams begun together do not all decode their next chunk in the same frame.
  void feed(ALuint source, bool loop) {
    source_ = source;
    loop_ = loop;
    ALint played = 0;
    alGetSourcei(source, AL_BUFFERS_PROCESSED, &played);
    for (; played > 0; --played) alSourceUnqueueBuffers(source, 1, &free_.emplace_back());
    while (chunksAhead() < fewestQueued && queueNext()) {
    }
  }

  int chunksAhead() const { return queued - int(std::ssize(free_)); }
  /// Whether it can take another chunk now that it has been fed.
  bool hasRoom() const { return source_ && !free_.empty() && !ended_; }

  /// Decodes the next chunk onto the source. False if there is no more, or no room for it.
  bool queueNext() {
    if (free_.empty() || !decodeInto(free_.back(), loop_)) return false;
    alSourceQueueBuffers(source_, 1, &free_.back());
    free_.pop_back();
    return true;
  }

 private:
  /// Up to a couple of seconds ahead, and never fewer than two chunks, whatever the other streams need.
  static constexpr int queued = 8, fewestQueued = 2, leadFrames = 1024;
  static constexpr float chunkSeconds = 0.25f;

  bool readInto(std::vector<float>& samples, std::int64_t frames) {
    return !file_.error() && file_.channels() == sound_->channels() && file_.readf(samples.data(), frames) == frames;
  }

  void fail() {
    sound_->use().liveWithDamage(fmt::format("{}: this sound is damaged", sound_->file().string()), "plays as silence");
    ended_ = true;
  }

  bool decodeInto(ALuint buffer, bool loop) {
    const std::int64_t length = sound_->frames();
    if (ended_) return false;
    if (position_ >= length) {
      if (!loop || file_.seek(0, SEEK_SET) != 0) return ended_ = true, false;
      position_ = 0;
    }
    // The last few frames go with the chunk before them, so that the seam of a loop is bent in one piece.
    std::int64_t frames =
        std::min(std::int64_t(std::llround(chunkSeconds * float(sound_->sampleRate()))), length - position_);
    if (length - position_ - frames < bendFrames) frames = length - position_;
    std::vector<float> samples(std::size_t(frames * sound_->channels()));
    if (!readInto(samples, frames)) return fail(), false;
    position_ += frames;
    if (loop && position_ == length) closeSeam(samples, head_, sound_->channels());
    bufferShorts(buffer, samples, sound_->channels(), sound_->sampleRate());
    return true;
  }

  Sound sound_;
  SndfileHandle file_;
  std::vector<Stream*>& streams_;
  ALuint source_ = 0;
  bool loop_ = false;
  std::array<ALuint, queued> buffers_{};
  std::vector<ALuint> free_;
  std::vector<float> head_;
  std::int64_t position_ = 0;
  int lead_ = 0;
  bool ended_ = false;
};

Mixer::Channel::Channel(Sound sound, float offsetSeconds) : sound_(std::move(sound)), fade_(offsetSeconds > 0 ? 0 : 1) {
  alGenSources(1, &source_);
  alSourcei(source_, AL_SOURCE_RELATIVE, AL_TRUE);
  alSourcef(source_, AL_SOURCE_RADIUS, sourceRadius);
  alGenFilters(1, &filter_);
  alFilteri(filter_, AL_FILTER_TYPE, AL_FILTER_LOWPASS);
}

Mixer::Channel::Channel(Sound sound, ALuint buffer, float offsetSeconds) : Channel(std::move(sound), offsetSeconds) {
  alSourcei(source_, AL_BUFFER, ALint(buffer));
  alSourcef(source_, AL_SEC_OFFSET, offsetSeconds);
}

Mixer::Channel::Channel(Sound sound, std::unique_ptr<Stream> stream, float offsetSeconds)
    : Channel(std::move(sound), offsetSeconds) {
  stream_ = std::move(stream);
}

Mixer::Channel::~Channel() {
  alSourceStop(source_);
  alDeleteSources(1, &source_);
  alDeleteFilters(1, &filter_);
}

void Mixer::Channel::feed() {
  if (!stream_) return;
  stream_->feed(source_, loop_);
  if (const int lead = stream_->takeLead()) alSourcei(source_, AL_SAMPLE_OFFSET, lead);
  ALint state = 0, waiting = 0;
  alGetSourcei(source_, AL_SOURCE_STATE, &state);
  alGetSourcei(source_, AL_BUFFERS_QUEUED, &waiting);
  if (running_ && state == AL_STOPPED && waiting > 0) alSourcePlay(source_);
}

void Mixer::Channel::update(const Arrival& arrival, bool loop, bool paused, float seconds) {
  const bool runs = !paused || (running_ && fade_ > 0);
  fade_ = glm::clamp(fade_ + (paused ? -seconds : seconds) / pauseFadeSeconds, 0.0f, 1.0f);
  gain_ = arrival.gain;
  sendGain();
  alSource3f(source_, AL_POSITION, arrival.direction.x, arrival.direction.y, -arrival.direction.z);
  alFilterf(filter_, AL_LOWPASS_GAINHF, arrival.treble);
  alSourcei(source_, AL_DIRECT_FILTER, ALint(filter_));
  loop_ = loop;
  if (stream_)
    feed();
  else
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
  feed();
  fade_ = std::max(0.0f, fade_ - seconds / (sound_->channels() == 1 ? effectFadeSeconds : musicFadeSeconds));
  sendGain();
  return true;
}

void Mixer::Channel::sendGain() const { alSourcef(source_, AL_GAIN, gain_ * fade_ * fade_); }

std::unique_ptr<Mixer> Mixer::open(SoundOutput output) {
  if (output == SoundOutput::none) return nullptr;
  const bool loopback = output == SoundOutput::loopback;
  ALCdevice* device = loopback ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr);
  // The game sends nothing to effects, and each voice keeps room for every send it may have.
  std::vector<ALCint> attributes{ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_MAX_AUXILIARY_SENDS, 0};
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
  if (sound->seconds() > streamedSeconds) {
    if (loop) offsetSeconds = std::fmod(offsetSeconds, sound->seconds());
    return std::make_unique<Channel>(sound, std::make_unique<Stream>(sound, offsetSeconds, streams_), offsetSeconds);
  }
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
    bufferShorts(buffer.id, samples, sound->channels(), sound->sampleRate());
  }
  return std::make_unique<Channel>(sound, buffer.id, offsetSeconds);
}

void Mixer::update(float seconds) {
  if (std::erase_if(dying_, [seconds](const auto& channel) { return !channel->dieAway(seconds); })) releaseUnused();
  const int spareChunks = std::exchange(fillStreams_, false) ? std::numeric_limits<int>::max()
                                                             : int(std::max(1.0f, seconds * spareChunksPerSecond));
  // One at a time to whichever is furthest behind, so that streams begun together all draw away from running dry,
  // rather than the first filling up while the last keep barely ahead.
  for (int spare = spareChunks; spare > 0;) {
    Stream* behind = nullptr;
    for (Stream* stream : streams_)
      if (stream->hasRoom() && (!behind || stream->chunksAhead() < behind->chunksAhead())) behind = stream;
    if (!behind) break;
    // One that has run out has no room left.
    if (behind->queueNext()) --spare;
  }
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
