#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/scene/component.h"

namespace vetla {

enum class Wrap {
  once,  ///< Stops at its end, and leaves the last pose.
  loop,
  hold,  ///< Goes on playing its last pose.
};
constexpr auto namesOf(Wrap) { return "once, loop, hold"; }

/// Plays clips by name on its object and those below it. A name that it does not hold plays nothing.
class Animation : public Component {
 public:
  /// Stops the other clips. One that is playing is not restarted.
  void play(std::string_view clip);
  /// The same, blending from the clips that were playing.
  void crossFade(std::string_view clip, float seconds = 0.3f);
  void stop(std::string_view clip);
  void stop();
  bool isPlaying(std::string_view clip) const;

  /// Kept from one playing to the next. A large negative speed runs a clip back to its first pose at once.
  void setSpeed(std::string_view clip, float speed);
  float speed(std::string_view clip) const;
  void setWrap(std::string_view clip, Wrap wrap);
  /// The clip that plays when the object is switched on, or the empty text.
  const std::string& defaultClip() const;
};

/// A second layer of a figure's motion, played by state name.
class Animator : public Component {
 public:
  void play(std::string_view state);
};

}  // namespace vetla
