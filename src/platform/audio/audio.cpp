#include "platform/audio/audio.h"

#include <algorithm>

#include "platform/adverts/adverts.h"
#include "platform/app/engine.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/mixer.h"
#include "platform/audio/sound_clip.h"
#include "platform/render/camera.h"
#include "platform/render/graphics.h"

namespace vetla {

/// One playing of one sound. It keeps its own time, so the game behaves the same with and without speakers.
class Voice {
 public:
  Sound sound;
  const AudioSource* source = nullptr;  ///< Null for a sound played at a point.
  Vec3 point{0};
  bool isClip = false;  ///< The source's clip, as against a one-shot.
  bool paused = false;
  float elapsed = 0;
  std::unique_ptr<Mixer::Channel> channel;

  bool loops() const { return isClip && source->loop; }
};

namespace {

struct Range {
  float full, silent;
};

constexpr Range rangeAtPoint{8, 70};
/// A voice ends this late, so that a mixer which runs behind the frames is not cut off.
constexpr float grace = 0.1f;

/// `offset` leads from the listener to the sound.
float loudnessAt(Vec3 offset, Range range) {
  // A floor or a ceiling lies between him and what is far above or below.
  constexpr float storeyWeight = 2.2f;
  const float distance = glm::length(offset * Vec3(1, storeyWeight, 1));
  if (distance <= range.full) return 1;
  return range.full / distance * glm::clamp(2 * (1 - distance / range.silent), 0.0f, 1.0f);
}

/// What is almost on top of him is heard from ahead, and does not leap from ear to ear as he moves.
Vec3 directionOf(Vec3 offset, Quat listenerRotation) {
  constexpr float near = 2;
  return glm::conjugate(listenerRotation) * offset + worldForward * std::max(0.0f, near - glm::length(offset));
}

}  // namespace

float lengthInSeconds(const Sound& sound) { return sound ? sound->seconds() : 0; }

Audio::Audio(Engine& engine) : engine_(engine), mixer_(Mixer::open(engine.host().sound)) {}

Audio::~Audio() = default;

void Audio::playAtPoint(const Sound& sound, Vec3 position) {
  if (const std::shared_ptr<Voice> voice = start(sound, nullptr)) voice->point = position;
}

std::shared_ptr<Voice> Audio::start(const Sound& sound, const AudioSource* source) {
  if (!sound || (source && !source->live())) return nullptr;
  if (onPlay) onPlay(sound->name());
  return voices_.emplace_back(std::make_shared<Voice>(Voice{sound, source}));
}

void Audio::stopAll(const AudioSource* source) {
  std::erase_if(voices_, [source](const auto& voice) { return voice->source == source; });
}

void Audio::leaveScene() {
  stopAll(nullptr);
  if (mixer_) mixer_->releaseUnused();
}

bool Audio::allPaused() const { return listenerPaused || engine_.adverts().fillsScreen(); }

void Audio::update(float realSeconds) {
  std::erase_if(voices_, [](const auto& v) { return !v->loops() && v->elapsed >= v->sound->seconds() + grace; });
  for (const std::shared_ptr<Voice>& voice : voices_) {
    if (mixer_) sendToMixer(*voice);
    if (!voice->paused && !allPaused()) voice->elapsed += realSeconds;
    if (voice->loops()) voice->elapsed = glm::mod(voice->elapsed, voice->sound->seconds());
  }
}

void Audio::sendToMixer(Voice& voice) {
  if (!voice.channel) voice.channel = mixer_->play(voice.sound, voice.loops(), voice.elapsed);
  if (!voice.channel) return;

  const AudioSource* source = voice.source;
  float gain = listenerVolume * (!source ? 1 : source->mute ? 0 : source->volume);
  Vec3 direction{0};
  const Camera* listener = engine_.graphics().mainCamera();
  if (listener && (!source || source->spatial)) {
    const Vec3 offset = (source ? source->object().position() : voice.point) - listener->object().position();
    gain *= loudnessAt(offset, source ? Range{source->minDistance, source->maxDistance} : rangeAtPoint);
    direction = directionOf(offset, listener->object().rotation());
  }
  voice.channel->update(direction, gain, voice.loops(), voice.paused || allPaused());
}

std::vector<Vec2> Audio::mix(float seconds) { return mixer_->render(seconds); }

void AudioSource::onEnable() {
  if (playOnEnable) play();
}

void AudioSource::play() {
  const std::shared_ptr<Voice> voice = voice_.lock();
  if (voice && voice->paused && voice->sound == clip)
    voice->paused = false;
  else
    play(Sound(clip));
}

void AudioSource::play(const Sound& sound) {
  Audio& audio = engine().audio();
  std::erase(audio.voices_, voice_.lock());
  clip = sound;
  const std::shared_ptr<Voice> voice = audio.start(sound, this);
  if (voice) voice->isClip = true;
  voice_ = voice;
}

void AudioSource::playOneShot(const Sound& sound) { engine().audio().start(sound, this); }

void AudioSource::pause() {
  if (const std::shared_ptr<Voice> voice = voice_.lock()) voice->paused = true;
}

void AudioSource::stop() { engine().audio().stopAll(this); }

bool AudioSource::isPlaying() const {
  const std::shared_ptr<Voice> voice = voice_.lock();
  return voice && !voice->paused && voice->elapsed < voice->sound->seconds();
}

REGISTER_COMPONENTS(AudioSource)

}  // namespace vetla
