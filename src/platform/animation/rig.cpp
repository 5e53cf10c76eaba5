/*
 * Binds clips to the objects that they move, blends samples of them by weight, and writes the
 * blend to the objects. Binding must come first: it finds the objects by name and records the pose
 * that each has then as its rest pose. Mixing adds weighted values to the channels of each joint,
 * and applying turns those sums into a pose. Curves point at the tracks and timelines they were
 * bound from, so these must outlive them and stay in place.
 */
#include "platform/animation/rig.h"

#include <fmt/core.h>

#include <algorithm>

namespace vetla {
namespace {

using Property = Rig::Property;

// The vector holds w last and the constructor takes it first, so (0, 0, 0, 1) is no rotation.
Vec4 pack(Quat rotation) { return {rotation.x, rotation.y, rotation.z, rotation.w}; }
Quat unpack(Vec4 value) { return {value.w, value.x, value.y, value.z}; }

/// The keys before and after a time, and how far it is from the one to the other.
struct Span {
  std::size_t before, after;
  float fraction;
};

// Needs at least one key, which both ways of binding see to. With keys at 0, 0.5 and 1.5, a time
// of 1 gives keys 1 and 2 and the fraction 0.5. Outside the keys, the nearest one is held.
Span spanAt(const std::vector<float>& times, float time) {
  const auto after = std::size_t(std::ranges::upper_bound(times, time) - times.begin());
  if (after == 0) return {0, 0, 0};
  if (after == times.size()) return {after - 1, after - 1, 0};
  return {after - 1, after, (time - times[after - 1]) / (times[after] - times[after - 1])};
}

/// Level at both ends and wherever the curve turns round, so that it never overshoots a key.
Vec3 slopeAt(const Timeline<Vec3>& keys, std::size_t i) {
  Vec3 slope{0};
  if (i == 0 || i + 1 == keys.times.size()) return slope;
  const Vec3 in = (keys.values[i] - keys.values[i - 1]) / (keys.times[i] - keys.times[i - 1]);
  const Vec3 out = (keys.values[i + 1] - keys.values[i]) / (keys.times[i + 1] - keys.times[i]);
  // The harmonic mean leans to the gentler side: slopes of 1 and 3 give 1.5. Slopes of opposite
  // sign, or a flat one, leave 0, which also keeps the divisor from being 0.
  for (const int axis : {0, 1, 2})
    if (in[axis] * out[axis] > 0) slope[axis] = 2 * in[axis] * out[axis] / (in[axis] + out[axis]);
  return slope;
}

// A cubic Hermite curve. Slopes are per second, so the span's duration scales them to the
// fraction. On a held key the duration and the fraction are both 0, which leaves the key's own
// value.
Vec3 sampleKeys(const Timeline<Vec3>& keys, float time, Ease ease) {
  const auto [before, after, t] = spanAt(keys.times, time);
  if (ease == Ease::linear) return glm::mix(keys.values[before], keys.values[after], t);
  const float duration = keys.times[after] - keys.times[before];
  return glm::mix(keys.values[before], keys.values[after], t * t * (3 - 2 * t)) +
         duration * t * (1 - t) * ((1 - t) * slopeAt(keys, before) - t * slopeAt(keys, after));
}

Vec4 sampleTrack(const Model::Track& track, float time) {
  const auto [before, after, t] = spanAt(track.times, time);
  const Vec4 from = track.values[before], to = track.values[after];
  // A quaternion and its negative are the same rotation; negating one end makes the blend take the
  // shorter way.
  const bool longWayRound = track.property == Property::rotation && glm::dot(from, to) < 0;
  return glm::mix(from, longWayRound ? -to : to, t);
}

}  // namespace

// An object keeps one joint however many clips move it, so their weights meet in the same channels
// and its rest pose is recorded once. Curves keep an index because the vector may move its joints
// as it grows.
std::size_t Rig::jointOf(Object& object) {
  const auto found = std::ranges::find(joints_, &object, [](const Joint& joint) { return joint.object.get(); });
  if (found != joints_.end()) return found - joints_.begin();
  joints_.push_back({object, object.localPosition(), object.localScale(), object.localRotation(), {}});
  return joints_.size() - 1;
}

// Tracks for nodes that the figure lacks are passed over, unlike the parts that a scene names.
void Rig::bind(const Model::Clip& source, Clip& clip) {
  clip.length = std::max(clip.length, source.length);
  for (const Model::Track& track : source.tracks)
    if (Object* node = figure_->findDescendant(track.node); node && !track.times.empty())
      clip.curves.push_back({.joint = jointOf(*node), .property = track.property, .track = &track});
}

void Rig::bind(const ClipDescription& source, Clip& clip) {
  bind(source, *figure_, source.ease, clip);
  for (const auto& [name, motion] : source.parts) {
    Object* part = figure_->findDescendant(name);
    if (!part) throw ContentError(fmt::format("a clip moves \"{}\", but no object below has that name", name));
    bind(motion, *part, source.ease, clip);
  }
  // An event after the last key lengthens the clip: keys to 1 s and an event at 1.5 s make it 1.5
  // s long.
  if (!source.events.times.empty()) clip.length = std::max(clip.length, source.events.times.back());
}

void Rig::bind(const Motion& motion, Object& object, Ease ease, Clip& clip) {
  const std::pair<const Timeline<Vec3>*, Property> timelines[] = {
      {&motion.at, Property::position}, {&motion.turn, Property::rotation}, {&motion.scale, Property::scale}};
  for (const auto& [keys, property] : timelines) {
    if (keys->times.empty()) continue;
    clip.curves.push_back({.joint = jointOf(object), .property = property, .keys = keys, .ease = ease});
    clip.length = std::max(clip.length, keys->times.back());
  }
}

// A model's track holds the value itself, while scene keys are changes from the rest pose: a rest
// scale of 2 and a key of 1.5 give 3.
Vec4 Rig::sample(const Curve& curve, float time) const {
  if (curve.track) return sampleTrack(*curve.track, time);
  const Joint& joint = joints_[curve.joint];
  const Vec3 change = sampleKeys(*curve.keys, time, curve.ease);
  if (curve.property == Property::rotation) return pack(joint.restRotation * fromAngles(change));
  if (curve.property == Property::scale) return {joint.restScale * change, 0};
  return {joint.restPosition + joint.restRotation * change, 0};
}

void Rig::add(Joint& joint, Property property, Vec4 value, float weight) {
  Channel& channel = joint.channels[int(property)];
  // Without this, opposite signs of nearly the same rotation would cancel out. The first value
  // meets a zero sum and is kept as it is.
  const bool longWayRound = property == Property::rotation && glm::dot(channel.sum, value) < 0;
  channel.sum += (longWayRound ? -value : value) * weight;
  channel.weight += weight;
}

void Rig::mix(const Clip& clip, float time, float weight) {
  if (weight <= 0) return;
  for (const Curve& curve : clip.curves) add(joints_[curve.joint], curve.property, sample(curve, time), weight);
}

// Scale is left out, so where no clip has mixed one, the object keeps the scale it has.
void Rig::mixRestPose(float weight) {
  for (Joint& joint : joints_) {
    add(joint, Property::position, {joint.restPosition, 0}, weight);
    add(joint, Property::rotation, pack(joint.restRotation), weight);
  }
}

void Rig::apply() {
  for (Joint& joint : joints_) {
    const auto mixed = [&joint](Property property, Vec4 present) {
      Channel& channel = joint.channels[int(property)];
      if (channel.weight == 0) return present;
      // A value of 4 at weight 0.25, on an object now at 8, gives 1 + 6 = 7. Weights above 1 are
      // evened out by the division below.
      if (channel.weight < 1) add(joint, property, present, 1 - channel.weight);
      // Emptying the channel lets the next mix start from nothing.
      const Channel taken = std::exchange(channel, {});
      return taken.sum / taken.weight;
    };
    Object* object = joint.object.get();
    if (!object) continue;
    object->setLocalPosition(mixed(Property::position, {object->localPosition(), 0}));
    object->setLocalRotation(unpack(mixed(Property::rotation, pack(object->localRotation()))));
    object->setLocalScale(mixed(Property::scale, {object->localScale(), 0}));
  }
}

// Scale is not compared, as mixing in the rest pose does not bring it back. Objects that are gone
// count as at rest.
bool Rig::atRest() const {
  constexpr float near = 1e-4f;
  return std::ranges::all_of(joints_, [](const Joint& joint) {
    return !joint.object || (glm::distance(joint.object->localPosition(), joint.restPosition) < near &&
                             glm::distance(pack(joint.object->localRotation()), pack(joint.restRotation)) < near);
  });
}

}  // namespace vetla
