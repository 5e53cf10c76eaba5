#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/clip_description.h"
#include "platform/scene/component.h"

namespace vetla {

class Rig;

/// Plays clips by name on an object and those below it. A name that it does not hold plays nothing.
class ClipPlayer : public Component {
 public:
  ClipPlayer();
  ~ClipPlayer() override;

  /// It also holds all the clips of its figure's model.
  std::map<std::string, ClipDescription> clips;
  OptionalRef<Object> figure;  ///< What the clips move, if not its own object.
  bool returnsToRest = false;  ///< Between clips it glides back to the pose it began in.

  template <class List>
  void listFields(List& list) {
    list.add("clips, figure, returnsToRest, play", clips, figure, returnsToRest, defaultClip_);
  }

  /// Stops the other clips. One that is playing is not restarted.
  void play(std::string_view clip) { crossFade(clip, 0); }
  /// The same, blending from the clips that were playing.
  void crossFade(std::string_view clip, float seconds = 0.3f);
  void stop(std::string_view clip);
  void stop();
  bool isPlaying(std::string_view clip) const;
  /// It has reached its last pose, and has not been started again.
  bool isAtEnd(std::string_view clip) const;

  /// Kept from one playing to the next. A large negative speed runs a clip back to its first pose at once.
  void setSpeed(std::string_view clip, float speed);
  float speed(std::string_view clip) const;
  void setWrap(std::string_view clip, Wrap wrap);
  /// The clip that plays when the object is switched on, or the empty text.
  const std::string& defaultClip() const { return defaultClip_; }

 private:
  friend class Animations;
  struct State;

  void validate() override;
  void onEnable() override;
  void onDisable() override;

  void bind() const;
  State* find(std::string_view clip) const;
  bool busy() const { return !playing_.empty() || returning_; }
  void advance(float deltaTime, std::vector<Call>& events);
  float groundSpeed(float deltaTime);

  std::string defaultClip_;
  // Bound on first use, which for a copy is after its fields are.
  mutable std::unique_ptr<Rig> rig_;
  mutable std::vector<State> states_;
  std::vector<State*> playing_;
  bool returning_ = false;
  Vec3 lastPosition_{0};
  float groundSpeed_ = 0;
};

class Animation final : public ClipPlayer {
 public:
  SCENE_METHODS(&Animation::playClip)

  void playClip(const std::string& clip) { play(clip); }
};

/// A second layer of a figure's motion, played by state name.
class Animator : public ClipPlayer {
 public:
  void play(std::string_view state) { crossFade(state, 0.15f); }
};

/// Advances every live clip player, then calls the events that their clips have passed.
class Animations {
 public:
  void update(float deltaTime);

 private:
  friend class ClipPlayer;
  std::vector<ClipPlayer*> players_;
};

}  // namespace vetla
