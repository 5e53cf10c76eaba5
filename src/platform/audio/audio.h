#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/assets/handles.h"
#include "platform/scene/math.h"

namespace vetla {

class AudioSource;
class Engine;
class Mixer;
class Voice;

float lengthInSeconds(const Sound& sound);

/// All that is sounding, heard from the main camera. While game time stands still, so do the sources in the world.
class Audio {
 public:
  explicit Audio(Engine& engine);
  ~Audio();

  float listenerVolume = 1;
  bool listenerPaused = false;
  /// Told the name of each sound as it starts.
  std::function<void(const std::string& name)> onPlay;

  /// Once, to its end, whatever becomes of the caller.
  void playAtPoint(const Sound& sound, Vec3 position);

  /// How loud what that source plays now comes to the ears, walls and doors counted: 1 at full volume, 0 when none of
  /// it is heard. It is the level of the loudest of its sounds, with the volume that they were set to play at.
  float loudnessOf(const AudioSource& source) const;

  void update(float realSeconds);
  /// Silences what was played at a point in the scene that is going.
  void leaveScene();
  /// The next stretch of the mix, as left and right samples at 44,100 Hz. Only with SoundOutput::loopback.
  std::vector<Vec2> mix(float seconds);

 private:
  friend class AudioSource;

  std::shared_ptr<Voice> start(const Sound& sound, const AudioSource* source);
  bool isHeld(const Voice& voice) const;
  void feedMixer(float realSeconds);
  void stopIf(const std::function<bool(const Voice&)>& chosen);
  void stopAll(const AudioSource* source);

  Engine& engine_;
  std::unique_ptr<Mixer> mixer_;  ///< Absent where there is nothing to play on.
  std::vector<std::shared_ptr<Voice>> voices_;
};

}  // namespace vetla
