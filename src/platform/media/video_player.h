#pragma once

#include <memory>
#include <string>

#include "platform/assets/handles.h"
#include "platform/scene/behaviour.h"

namespace vetla {

class AudioSource;
class Film;

/// Plays a film over and over in the RawImage on its object, from the start each time it is switched on.
class VideoPlayer : public Behaviour {
 public:
  std::string video;                    ///< A path without its ending, under assets/videos/.
  OptionalRef<AudioSource> soundTrack;  ///< Films are silent: this is played beside one.
  bool playing = false;
  int frame = 0;

  SCENE_FIELDS(video, soundTrack, playing, frame)
  SCENE_METHODS(&VideoPlayer::play, &VideoPlayer::stop, &VideoPlayer::setMute)

  void play();
  void stop();
  void setMute(bool mute);
  void update() override;

 private:
  void validate() override;
  void onEnable() override { play(); }
  void onDisable() override { stop(); }
  Film& film();

  std::shared_ptr<Film> film_;
  Picture picture_;
  double seconds_ = 0;
};

}  // namespace vetla
