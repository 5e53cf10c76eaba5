/*
 * Plays clips on a figure and blends them by weight. The first lookup of a clip binds all clips to
 * a rig; `crossFade` then only sets weights and rates, and `advance` moves the time, mixes the
 * poses and drops clips that are over. Clips with gaits follow the measured speed over the ground.
 * `Animations::update` drives the enabled players and makes the clips' calls after all of them
 * have moved.
 */
#include "platform/animation/animation.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "platform/animation/rig.h"
#include "platform/app/engine.h"

namespace vetla {
namespace {

// Null both for a figure without a model and for a model without such a clip.
const Model::Clip* findModelClip(const Object& figure, std::string_view name) {
  if (!figure.model()) return nullptr;
  const auto found = std::ranges::find(figure.model()->clips, name, &Model::Clip::name);
  return found == figure.model()->clips.end() ? nullptr : &*found;
}

/// The share of the way to a goal that an approach at `rate` covers in this time.
float approach(float rate, float deltaTime) { return 1 - std::exp(-rate * deltaTime); }

}  // namespace

float readKeyTime(const Value::Entry& entry, const std::vector<float>& earlier) {
  char* end = nullptr;
  const float time = std::strtof(entry.key.c_str(), &end);
  // Rejects trailing characters, negative times and times out of order. Written as a negation, the
  // test also catches a NaN, which fails every comparison.
  if (*end || !(time >= 0) || (!earlier.empty() && time <= earlier.back()))
    entry.value.fail(fmt::format("\"{}\" should be a time in seconds, later than the one before", entry.key));
  return time;
}

/// One clip, and how far it has played.
struct ClipPlayer::State {
  // The name and the description point into data owned elsewhere, so the clip map and the model
  // must not change while the states exist.
  std::string_view name;
  const ClipDescription* description;
  std::vector<Rig::Clip> variants;  ///< One, or one for each gait.
  Wrap wrap;
  float speed;
  float time = 0;
  float weight = 0;
  float weightRate = 0;  ///< Negative while it fades out.

  float length() const { return variants.front().length; }

  /// Which gait suits the pace over the ground, as a position between the first and the last.
  float gaitFor(float groundSpeed) const {
    const std::vector<Gait>& gaits = description->gaits;
    if (gaits.size() < 2 || speed <= 0) return 0;
    // With travels of 2 and 6 at speed 1, a ground speed of 3 lies a quarter of the way from the
    // first gait to the last.
    const float share = (groundSpeed / speed - gaits.front().travel) / (gaits.back().travel - gaits.front().travel);
    return glm::clamp(share, 0.0f, 1.0f);
  }

  float paceFor(float groundSpeed) const {
    const std::vector<Gait>& gaits = description->gaits;
    if (gaits.empty() || speed <= 0) return speed;
    const float travel = glm::mix(gaits.front().travel, gaits.back().travel, gaitFor(groundSpeed));
    // Matches the steps to the ground: at ground speed 8 and a travel of 6 the clip runs at 1.33.
    // The clamp keeps a standing figure from freezing and a very fast one from racing.
    return glm::clamp(groundSpeed / travel, speed / 4, speed * 3);
  }

  /// False once it has come to its end.
  bool runOn(float seconds, std::vector<Call>& events) {
    const float from = std::exchange(time, time + seconds);
    if (wrap == Wrap::loop && length() > 0) {
      collectEvents(from, time, events);
      // The second pass catches what lies beyond the seam. In a clip of length 2, going from 1.8
      // to 2.1 also looks from -0.2 to 0.1, and so finds an event at 0.05.
      collectEvents(from - length(), time - length(), events);
      // This modulo rounds down, so a clip that plays backwards past zero comes out near its end.
      time = glm::mod(time, length());
      return true;
    }
    // A held clip that rests at its end does not repeat its last events. The second half of the
    // test lets a clip of zero length still make its calls.
    if (from < length() || from == 0) collectEvents(from, time, events);
    // Backwards the end is at zero, whatever the wrap. Forwards a held clip never ends by itself.
    const bool ended = seconds < 0 ? time <= 0 : time >= length() && wrap != Wrap::hold;
    time = glm::clamp(time, 0.0f, length());
    return !ended;
  }

  void collectEvents(float from, float to, std::vector<Call>& events) const {
    // A clip that is fading out makes no more calls, nor does one that plays backwards or stands
    // still.
    if (weightRate < 0 || to <= from) return;
    const Timeline<Call>& timeline = description->events;
    // An event counts if it lies after `from` and up to `to`, so neighbouring frames don't both
    // call it. One at time zero has nothing before it and is let in when the clip starts there.
    for (std::size_t i = 0; i < timeline.times.size(); ++i)
      if (const float at = timeline.times[i]; at <= to && (at > from || (at == 0 && from == 0)))
        events.push_back(timeline.values[i]);
  }
};

ClipPlayer::ClipPlayer() = default;
ClipPlayer::~ClipPlayer() = default;

void ClipPlayer::validate() {
  // Binding everything once brings out faulty clips at loading time. The result is thrown away
  // below and made afresh at the first lookup.
  bind();
  if (!defaultClip_.empty() && !find(defaultClip_))
    throw ContentError(fmt::format("there is no clip \"{}\" to play; add it under `clips`", defaultClip_));
  // The rest pose is the one that the figure has when it is first played.
  states_.clear();
  rig_.reset();
}

void ClipPlayer::bind() const {
  // Static, because the states keep a pointer to it.
  static const ClipDescription plain;
  Object& moved = figure ? *figure : object();
  rig_ = std::make_unique<Rig>(moved);
  const auto bindModelClip = [&](std::string_view name, Rig::Clip& clip) {
    const Model::Clip* source = findModelClip(moved, name);
    if (!source) throw ContentError(fmt::format("the clip \"{}\" has no keys, and is not one of the model's", name));
    rig_->bind(*source, clip);
  };

  for (const auto& [name, description] : clips) {
    State& state = states_.emplace_back(State{name, &description, {}, description.wrap, description.speed});
    for (const Gait& gait : description.gaits) bindModelClip(gait.clip, state.variants.emplace_back());
    // Gaits supply all the poses, so keys of the clip's own are not bound beside them.
    if (!description.gaits.empty()) continue;
    Rig::Clip& clip = state.variants.emplace_back();
    rig_->bind(description, clip);
    // The model's clip is used if `from` names one, if the model has one of this name, or if the
    // description has neither keys nor a length. In that last case a missing model clip is
    // reported as an error.
    const std::string& source = description.from.empty() ? name : description.from;
    if (!description.from.empty() || findModelClip(moved, source) || (clip.curves.empty() && clip.length == 0))
      bindModelClip(source, clip);
  }
  if (!moved.model()) return;
  // The model's remaining clips can be played too, once and at normal speed. A description of the
  // same name takes precedence.
  for (const Model::Clip& source : moved.model()->clips)
    if (!clips.contains(source.name))
      rig_->bind(source, states_.emplace_back(State{source.name, &plain, {{}}, Wrap::once, 1}).variants.front());
}

ClipPlayer::State* ClipPlayer::find(std::string_view clip) const {
  if (!rig_) bind();
  const auto found = std::ranges::find(states_, clip, &State::name);
  return found == states_.end() ? nullptr : &*found;
}

void ClipPlayer::onEnable() {
  engine().animations().players_.push_back(this);
  if (playing_.empty() && !defaultClip_.empty()) play(defaultClip_);
}

void ClipPlayer::onDisable() {
  std::erase(engine().animations().players_, this);
  // Forgetting what was playing lets the default clip start again when the component is next
  // enabled.
  stop();
}

void ClipPlayer::crossFade(std::string_view clip, float seconds) {
  State* chosen = find(clip);
  if (!chosen) return;
  if (!isPlaying(clip)) {
    // Only a clip that is not playing starts from zero. Asking for one that already plays keeps
    // its time and weight, so the call can be repeated every frame.
    chosen->time = chosen->weight = 0;
    playing_.push_back(chosen);
  }
  if (seconds <= 0) {
    // Without a fade the clip has full weight at once and every other clip is dropped.
    chosen->weight = 1;
    chosen->weightRate = 0;
    playing_ = {chosen};
    return;
  }
  // Rates are weight per second: a fade of 0.25 s gives 4 to the chosen clip and -4 to the others.
  for (State* state : playing_) state->weightRate = (state == chosen ? 1 : -1) / seconds;
}

void ClipPlayer::stop(std::string_view clip) {
  std::erase_if(playing_, [clip](const State* state) { return state->name == clip; });
}

void ClipPlayer::stop() { playing_.clear(); }

bool ClipPlayer::isPlaying(std::string_view clip) const {
  return std::ranges::find(playing_, clip, &State::name) != playing_.end();
}

bool ClipPlayer::isAtEnd(std::string_view clip) const {
  const State* state = find(clip);
  // The time stays at the length after a held or finished clip, so this can be true of a clip that
  // no longer plays. A looping clip wraps before it gets there.
  return state && state->time >= state->length();
}

void ClipPlayer::setSpeed(std::string_view clip, float speed) {
  if (State* state = find(clip)) state->speed = speed;
}

float ClipPlayer::speed(std::string_view clip) const {
  const State* state = find(clip);
  return state ? state->speed : 0;
}

void ClipPlayer::setWrap(std::string_view clip, Wrap wrap) {
  if (State* state = find(clip)) state->wrap = wrap;
}

float ClipPlayer::groundSpeed(float deltaTime) {
  constexpr float smoothing = 15, teleportSpeed = 30;
  const Vec3 position = object().drawnMatrix()[3];
  const float speed = levelDistance(position, std::exchange(lastPosition_, position)) / deltaTime;
  // A jump of 1 in a frame of 1/60 s would be a speed of 60. Such a step is ignored and the
  // earlier value kept, so a teleport doesn't set the legs racing.
  if (speed < teleportSpeed) groundSpeed_ = glm::mix(groundSpeed_, speed, approach(smoothing, deltaTime));
  return groundSpeed_;
}

void ClipPlayer::advance(float deltaTime, std::vector<Call>& events) {
  if (playing_.empty()) {
    constexpr float returnRate = 12;
    // The share depends on the frame's length, which makes the return equally quick at any frame
    // rate: about 18 percent in 1/60 s.
    rig_->mixRestPose(approach(returnRate, deltaTime));
    rig_->apply();
    returning_ = !rig_->atRest();
    return;
  }

  const bool walks = std::ranges::any_of(playing_, [](const State* s) { return !s->description->gaits.empty(); });
  // Measured only when a clip with gaits needs it, and not in a frame without duration, since the
  // speed is a division by it.
  const float overGround = walks && deltaTime > 0 ? groundSpeed(deltaTime) : groundSpeed_;
  // The predicate does the frame's work for each clip and then says whether to drop it.
  std::erase_if(playing_, [&](State* state) {
    const bool goesOn = state->runOn(state->paceFor(overGround) * deltaTime, events);
    // One that ends while fading in must still leave its last pose.
    const bool takesOver = !goesOn && state->weightRate >= 0;
    // A rate of 4 adds about 0.07 in a frame of 1/60 s, and the clamp stops it at full weight.
    state->weight = takesOver ? 1 : glm::clamp(state->weight + state->weightRate * deltaTime, 0.0f, 1.0f);
    const float gait = state->gaitFor(overGround);
    // A gait of 0.25 gives three quarters of the weight to the first variant and one quarter to
    // the last. With a single variant the gait is 0, so the second call adds no weight.
    rig_->mix(state->variants.front(), state->time, state->weight * (1 - gait));
    rig_->mix(state->variants.back(), state->time, state->weight * gait);
    // Weight zero alone is not enough to go, since a clip that has just begun to fade in may still
    // have it.
    return !goesOn || (state->weight == 0 && state->weightRate < 0);
  });
  rig_->apply();
  returning_ = returnsToRest;
}

void Animations::update(float deltaTime) {
  std::vector<Call> events;
  for (ClipPlayer* player : players_)
    if (player->busy()) player->advance(deltaTime, events);
  // Made only now because a call may enable, disable or restart players, which would change the
  // lists during the loops above.
  for (const Call& event : events) event();
}

REGISTER_COMPONENTS(Animation, Animator)

}  // namespace vetla
