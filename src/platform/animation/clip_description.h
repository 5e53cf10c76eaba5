#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/scene/call.h"

namespace vetla {

enum class Wrap {
  once,  ///< Stops at its end, and leaves the last pose.
  loop,
  hold,  ///< Goes on playing its last pose.
};
constexpr auto namesOf(Wrap) { return "once, loop, hold"; }

enum class Ease { smooth, linear };
constexpr auto namesOf(Ease) { return "smooth, linear"; }

/// Values in order of time, written `{seconds: value, ...}`.
template <class T>
struct Timeline {
  std::vector<float> times;
  std::vector<T> values;
};

/// Fails unless the key is a time later than those before it.
float readKeyTime(const Value::Entry& entry, const std::vector<float>& earlier);

template <class T>
struct FieldType<Timeline<T>> {
  static void read(Timeline<T>& timeline, const Value& value, FieldContext& context) {
    timeline = {};
    for (const Value::Entry& entry : value.entries()) {
      timeline.times.push_back(readKeyTime(entry, timeline.times));
      FieldType<T>::read(timeline.values.emplace_back(), entry.value, context);
    }
  }
  static Value write(const Timeline<T>& timeline) {
    Value map = Value::map();
    for (std::size_t i = 0; i < timeline.times.size(); ++i)
      map.add(FieldType<float>::write(timeline.times[i]).text(), FieldType<T>::write(timeline.values[i]));
    return map;
  }
  static void relink(Timeline<T>& timeline, const Counterparts& counterparts) {
    relinkField(timeline.values, counterparts);
  }
};

/// How one object moves away from its rest pose, along its own axes.
struct Motion {
  Timeline<Vec3> at, turn, scale;

  SCENE_FIELDS(at, turn, scale)
};

/// One of a figure's ways of walking. All of them have the same length and phase.
struct Gait {
  std::string clip;
  float travel = 1;  ///< Units that it covers in a second of the clip.

  SCENE_FIELDS(clip, travel)
};

/// A clip as a scene writes it.
struct ClipDescription : Motion {
  std::map<std::string, Motion> parts;
  std::string from;  ///< The model's clip, if that has another name.
  /// A short step and a long one. They are blended, and paced, so that the feet keep to the ground.
  std::vector<Gait> gaits;
  Timeline<Call> events;
  Wrap wrap = Wrap::once;
  Ease ease = Ease::smooth;
  float speed = 1;

  MORE_SCENE_FIELDS(Motion, parts, from, gaits, events, wrap, ease, speed)
};

}  // namespace vetla
