/*
 * Plays sounds from audio sources and at fixed points, and works out in each frame how they reach
 * the main camera's ears. Starting a sound only adds a voice to a list; the next update asks the
 * mixer, if there is one, for a channel, passes it gain, treble and direction, and then moves the
 * voice's clock on. That clock decides when a voice ends and is dropped. A source finds its clip's
 * voice through `voice_`, which yields null once the voice is gone.
 */
#include "platform/audio/audio.h"

#include <algorithm>
#include <optional>

#include "platform/adverts/adverts.h"
#include "platform/app/engine.h"
#include "platform/audio/acoustics.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/mixer.h"
#include "platform/audio/sound_clip.h"
#include "platform/render/camera.h"
#include "platform/render/graphics.h"
#include "platform/render/stage.h"

namespace vetla {

/// One playing of one sound. It keeps its own time, so the game behaves the same with and without speakers.
class Voice {
 public:
  Sound sound;
  const AudioSource* source = nullptr;  ///< Null for a sound played at a point.
  Vec3 point{0};
  bool isClip = false;  ///< The source's clip, as against a one-shot.
  bool paused = false;
  // In seconds; it stands still while the voice is held and wraps round for a loop.
  float elapsed = 0;
  // Null until feedMixer obtains one, and for good when there is no mixer.
  std::unique_ptr<Mixer::Channel> channel;
  std::optional<float> muffling;  ///< Lags behind a door that opens or shuts.

  // `isClip` is set only by AudioSource::play, which starts the voice with itself as source, so
  // `source` is not null when it is read here.
  bool loops() const { return isClip && source->loop; }
};

namespace {

// Up to `full` the gain is 1; from `silent` on it is 0.
struct Range {
  float full, silent;
};

constexpr Range rangeAtPoint{8, 70};
/// A voice may start and end this late, so that a mixer which runs behind the frames cuts nothing off.
constexpr float grace = 0.1f;

/// `offset` leads from the listener to the sound.
float loudnessAt(Vec3 offset, Range range) {
  // A floor or a ceiling lies between him and what is below his feet or well above his head.
  constexpr float feet = -3, overhead = 1, storeyWeight = 2.2f;
  // Mixing by more than 1 stretches what lies outside the clamp and leaves the rest alone: a
  // height of 4 becomes 1 + 2.2 * 3 = 7.6, while 0.5 stays 0.5.
  offset.y = glm::mix(glm::clamp(offset.y, feet, overhead), offset.y, storeyWeight);
  const float distance = glm::length(offset);
  if (distance <= range.full) return 1;
  // Loudness falls with distance, and the second factor fades it out over the last half of the
  // range. With 8 and 70, 35 away gives 8 / 35, about 0.23; 52.5 away gives 0.15 * 0.5, about
  // 0.08.
  return range.full / distance * glm::clamp(2 * (1 - distance / range.silent), 0.0f, 1.0f);
}

/// What is almost on top of him is heard from ahead, and does not leap from ear to ear as he moves.
Vec3 directionOf(Vec3 offset, Quat listenerRotation) {
  constexpr float near = 2;
  // The nearer the sound, the more of straight ahead is mixed in: 0.5 away adds 1.5 forward, and
  // from 2 on nothing is added.
  const Vec3 way =
      glm::conjugate(listenerRotation) * offset + worldForward * std::max(0.0f, near - glm::length(offset));
  // Dividing by at least 1 avoids a division by zero and keeps the result no longer than 1.
  return way / std::max(1.0f, glm::length(way));
}

/// The ears, for one frame.
class Listener {
 public:
  static constexpr float gainThroughWall = 0.6f;

  // Building the acoustics walks the rooms from the head's position, so one listener is shared by
  // all voices of a frame and must not be kept for the next.
  Listener(const Object& head, const FloorPlan& plan) : head_(head), acoustics_(plan, head.position()) {}

  /// At once, without the lag of a door on the move.
  float loudnessOf(const AudioSource& source) const {
    const Vec3 point = source.object().position();
    return loudnessAt(point - head_.position(), {source.minDistance, source.maxDistance}) *
           std::pow(gainThroughWall, acoustics_.mufflingAt(point));
  }

  Mixer::Arrival hear(Voice& voice, float seconds) const {
    constexpr float trebleThroughWall = 0.05f, trebleFromBehind = 0.45f;
    constexpr float mufflingPerSecond = 3;
    const AudioSource* source = voice.source;
    const Vec3 point = source ? source->object().position() : voice.point;
    const Vec3 offset = point - head_.position();
    const Vec3 direction = directionOf(offset, head_.rotation());
    const float loudness = loudnessAt(offset, source ? Range{source->minDistance, source->maxDistance} : rangeAtPoint);

    // A voice heard for the first time starts at its wanted muffling; only later changes lag.
    const float wanted = acoustics_.mufflingAt(point), last = voice.muffling.value_or(wanted);
    // At 60 frames a second the muffling moves by at most 0.05 a frame, so going from open to
    // fully muffled takes a third of a second.
    const float muffling = glm::clamp(wanted, last - mufflingPerSecond * seconds, last + mufflingPerSecond * seconds);
    voice.muffling = muffling;
    // Muffling is an exponent: at 0.5 the gain is 0.6 ^ 0.5, about 0.77, and the treble 0.05 ^
    // 0.5, about 0.22. Treble drops further as direction.z goes negative.
    return {loudness * std::pow(gainThroughWall, muffling),
            std::pow(trebleThroughWall, muffling) * std::pow(trebleFromBehind, std::max(0.0f, -direction.z)),
            direction};
  }

 private:
  const Object& head_;
  Acoustics acoustics_;
};

}  // namespace

float lengthInSeconds(const Sound& sound) { return sound ? sound->seconds() : 0; }

Audio::Audio(Engine& engine) : engine_(engine), mixer_(Mixer::open(engine.host().sound)) {}

Audio::~Audio() = default;

void Audio::playAtPoint(const Sound& sound, Vec3 position) {
  if (const std::shared_ptr<Voice> voice = start(sound, nullptr)) voice->point = position;
}

std::shared_ptr<Voice> Audio::start(const Sound& sound, const AudioSource* source) {
  // Callers must expect null; `onPlay` is not told of a sound refused here.
  if (!sound || (source && !source->live())) return nullptr;
  if (onPlay) onPlay(sound->name());
  return voices_.emplace_back(std::make_shared<Voice>(Voice{sound, source}));
}

void Audio::stopIf(const std::function<bool(const Voice&)>& chosen) {
  std::erase_if(voices_, [&](const std::shared_ptr<Voice>& voice) {
    if (!chosen(*voice)) return false;
    // A channel exists only if a mixer gave it, so `mixer_` needs no test of its own.
    if (voice->channel) mixer_->letDieAway(std::move(voice->channel));
    return true;
  });
}

void Audio::stopAll(const AudioSource* source) {
  stopIf([source](const Voice& voice) { return voice.source == source; });
}

void Audio::leaveScene() {
  // Sounds played at a point have a null source, so this ends just those.
  stopAll(nullptr);
  if (!mixer_) return;
  mixer_->releaseUnused();
  mixer_->fillStreamsNextFrame();
}

bool Audio::isHeld(const Voice& voice) const {
  // A time scale of 0 holds spatial sources only; sounds at a point and non-spatial sources play
  // on.
  const bool worldStandsStill = engine_.clock().timeScale == 0 && voice.source && voice.source->spatial;
  return voice.paused || listenerPaused || worldStandsStill || engine_.adverts().fillsScreen();
}

void Audio::update(float realSeconds) {
  stopIf([](const Voice& voice) { return !voice.loops() && voice.elapsed >= voice.sound->seconds() + grace; });
  // Feeding comes before the clocks advance, so a new voice reaches the mixer with 0 seconds
  // elapsed.
  if (mixer_) feedMixer(realSeconds);
  for (const std::shared_ptr<Voice>& voice : voices_) {
    if (!isHeld(*voice)) voice->elapsed += realSeconds;
    if (voice->loops()) voice->elapsed = glm::mod(voice->elapsed, voice->sound->seconds());
  }
}

void Audio::feedMixer(float realSeconds) {
  std::optional<Listener> listener;
  if (const Camera* camera = engine_.graphics().mainCamera())
    listener.emplace(camera->object(), engine_.graphics().stage().floorPlan);

  for (const std::shared_ptr<Voice>& voice : voices_) {
    // Asked again each frame until there is a channel. A voice 0.05 seconds old still starts at
    // its beginning, one 2 seconds old starts 2 seconds in.
    if (!voice->channel)
      voice->channel = mixer_->play(voice->sound, voice->loops(), voice->elapsed > grace ? voice->elapsed : 0);
    if (!voice->channel) continue;

    const AudioSource* source = voice->source;
    Mixer::Arrival arrival;
    // Without a camera, or for a source that is not spatial, the default arrival stands and only
    // the volumes below shape it.
    if (listener && (!source || source->spatial)) arrival = listener->hear(*voice, realSeconds);
    arrival.gain *= listenerVolume * (!source ? 1 : source->mute ? 0 : source->volume);
    voice->channel->update(arrival, voice->loops(), isHeld(*voice), realSeconds);
  }
  mixer_->update(realSeconds);
}

float Audio::loudnessOf(const AudioSource& source) const {
  const auto sounding = [&](const std::shared_ptr<Voice>& voice) {
    return voice->source == &source && !isHeld(*voice);
  };
  const Camera* camera = engine_.graphics().mainCamera();
  if (!camera || source.mute || std::ranges::none_of(voices_, sounding)) return 0;
  // Each call for a spatial source builds a listener of its own and so walks the rooms again.
  const float level =
      !source.spatial ? 1 : Listener(camera->object(), engine_.graphics().stage().floorPlan).loudnessOf(source);
  return level * source.volume * listenerVolume;
}

// Needs a mixer; unlike `update`, it does not test for one.
std::vector<Vec2> Audio::mix(float seconds) { return mixer_->render(seconds); }

void AudioSource::onEnable() {
  if (playOnEnable) play();
}

void AudioSource::play() {
  const std::shared_ptr<Voice> voice = voice_.lock();
  // Resumes only a paused voice of the same clip; a changed clip, or one already playing, starts
  // from the beginning.
  if (voice && voice->paused && voice->sound == clip)
    voice->paused = false;
  else
    play(Sound(clip));
}

void AudioSource::play(const Sound& sound) {
  Audio& audio = engine().audio();
  // Ends only the previous clip, not the one-shots. If that voice is gone, `last` is null and
  // matches nothing.
  audio.stopIf([last = voice_.lock().get()](const Voice& voice) { return &voice == last; });
  clip = sound;
  const std::shared_ptr<Voice> voice = audio.start(sound, this);
  if (voice) voice->isClip = true;
  // If the start was refused this is null, and the source no longer refers to its earlier voice.
  voice_ = voice;
}

void AudioSource::playOneShot(const Sound& sound) { engine().audio().start(sound, this); }

// Pauses the clip alone, whereas `stop` ends the one-shots as well.
void AudioSource::pause() {
  if (const std::shared_ptr<Voice> voice = voice_.lock()) voice->paused = true;
}

void AudioSource::stop() { engine().audio().stopAll(this); }

bool AudioSource::isPlaying() const {
  const std::shared_ptr<Voice> voice = voice_.lock();
  // Ends at the sound's own length, without the grace for which `update` still keeps the voice.
  return voice && !voice->paused && voice->elapsed < voice->sound->seconds();
}

REGISTER_COMPONENTS(AudioSource)

}  // namespace vetla
