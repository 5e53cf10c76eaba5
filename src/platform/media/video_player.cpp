/*
 * Shows a film in a `RawImage` by the time that has passed. `play` rewinds and creates the
 * texture, and `update` then refills that texture whenever another frame is due. The film is
 * opened at its first use and kept.
 */
#include "platform/media/video_player.h"

#include "platform/app/engine.h"
#include "platform/assets/assets.h"
#include "platform/audio/audio_source.h"
#include "platform/gui/widgets.h"
#include "platform/media/film.h"

namespace vetla {

void VideoPlayer::validate() {
  if (!object().find<RawImage>()) throw ContentError("add a RawImage to show the film in");
  film();
}

Film& VideoPlayer::film() {
  if (!film_) film_ = std::make_shared<Film>(engine().assets().folder() / "videos" / (video + ".ogv"));
  return *film_;
}

void VideoPlayer::play() {
  playing = true;
  seconds_ = frame = 0;
  picture_ = std::make_shared<Texture>(video, film().frame(0));
  get<RawImage>().texture = picture_;
  if (soundTrack) soundTrack->play();
}

void VideoPlayer::stop() {
  playing = false;
  if (soundTrack) soundTrack->stop();
}

void VideoPlayer::setMute(bool mute) {
  if (soundTrack) soundTrack->mute = mute;
}

void VideoPlayer::update() {
  if (!playing || !picture_) return;
  seconds_ += deltaTime();
  // At 25 frames a second, 4.2 seconds into a film of 100 frames, 105 wraps to frame 5. Slow
  // updates skip frames rather than delay the film.
  const int due = int(seconds_ * film().framesPerSecond()) % film().frameCount();
  if (std::exchange(frame, due) != due) picture_->replace(film().frame(due));
}

REGISTER_COMPONENTS(VideoPlayer)

}  // namespace vetla
