#pragma once

#include <memory>
#include <vector>

#include "platform/assets/handles.h"
#include "platform/scene/component.h"

namespace vetla {

class Voice;

/// Plays sounds at its object. Switching it off silences them; an absent sound plays nothing.
class AudioSource : public Component {
 public:
  Optional<Sound> clip;
  float volume = 1;  ///< Change it with `setVolume`.
  bool loop = false;
  bool mute = false;
  bool playOnEnable = false;
  bool spatial = true;     ///< False for music and the like, which sound the same everywhere.
  float minDistance = 4;   ///< At full volume this near,
  float maxDistance = 60;  ///< and silent this far away.

  SCENE_FIELDS(clip, within(volume, 0, 1), loop, mute, playOnEnable, spatial, within(minDistance, 0, 1000),
               within(maxDistance, 0, 10000))
  SCENE_METHODS(&AudioSource::startSound, &AudioSource::stop)

  /// Plays `clip` from its start, or from where it was paused.
  void play();
  void startSound() { play(); }
  /// Makes `sound` the clip, and plays it from its start.
  void play(const Sound& sound);
  /// On top of whatever is sounding.
  void playOneShot(const Sound& sound);
  void pause();
  /// The one-shots too.
  void stop();
  bool isPlaying() const;
  /// Kept within 0 to 1.
  void setVolume(float level) { volume = glm::clamp(level, 0.0f, 1.0f); }

 private:
  void onEnable() override;
  void onDisable() override { stop(); }

  std::weak_ptr<Voice> voice_;
};

}  // namespace vetla
