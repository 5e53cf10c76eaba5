// The messenger's audio and video calls.

#include <fmt/core.h>

#include "platform/adverts/adverts.h"
#include "platform/app/engine.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/sound_clip.h"
#include "platform/gui/widgets.h"
#include "platform/media/video_player.h"
#include "services/chat.h"

namespace vetla {

namespace {

constexpr float ringingSeconds = 10, secondsBeforeAdvert = 0.3f, flashSeconds = 0.2f;
constexpr Color white{1, 1, 1, 1}, gray{0.5f, 0.5f, 0.5f, 1};
// Both are seen as full white, and neither is taken for a control that is off.
constexpr Color turningOn{255, 255, 255, 255}, turningOff{224, 197, 197, 80};

// The colour is the one record of a control's state, so off has to be exactly `gray`, as
// changeColor() and disableVideo() set it.
bool isOff(const Object& control) { return control.get<Image>().color == gray; }

}  // namespace

void ChatScript::startAudioCall(bool isAudio) {
  showBanner();
  silence();
  audioSource->loop = true;
  audioSource->play(messengerRingtoneClip);
  startRoutine(isAudio ? audioCallRespond(ringingSeconds) : videoCallRespond(ringingSeconds));
}

Routine ChatScript::audioCallRespond(float delay) {
  co_await seconds(delay);
  isAudioCalling = true;
  // Called here rather than left to update(): hanging up in the middle of a clip leaves
  // isAudioCallFinished false, and update() alone would then stay silent in the next call.
  speak();
  audioSource1->loop = true;
  audioSource1->play(backGroundNoise);
}

Routine ChatScript::videoCallRespond(float delay) {
  // A video call is the audio call with her picture shown once she has answered.
  co_await audioCallRespond(delay);
  herPicture().setEnabled(true);
}

void ChatScript::update() {
  // start() sets the first flag before there is a call, so the second keeps her quiet until she
  // has answered.
  if (isAudioCallFinished && isAudioCalling) speak();
}

// Plays a random clip and times it: after a clip of 4 seconds playAudioCalling() sets
// isAudioCallFinished, and the next update() speaks again. Stopping the source first also ends the
// ringing.
void ChatScript::speak() {
  const Sound voice = random().oneOf(audioCallClip);
  isAudioCallFinished = false;
  audioSource->stop();
  audioSource->loop = false;
  audioSource->play(voice);
  startRoutine(playAudioCalling(voice->seconds()));
}

Routine ChatScript::playAudioCalling(float delay) {
  co_await seconds(delay);
  isAudioCallFinished = true;
}

void ChatScript::endAudioCall() {
  isAudioCalling = false;
  silence();
  // Ends the wait for an answer and the clip's timer. It has to come before the advert's routine
  // is started, or it would stop that too.
  stopRoutines();
  startRoutine(showAds(secondsBeforeAdvert));
}

void ChatScript::endVideoCall() {
  endAudioCall();
  vetlaVideo.front()->stop();
  herPicture().setEnabled(false);
  startRoutine(showAds(secondsBeforeAdvert));
}

Routine ChatScript::showAds(float delay) {
  co_await seconds(delay);
  engine().adverts().showInterstitial();
}

// Flashes first; changeColor() brings the lasting colour and the effect on the sound 0.2 seconds
// later.
void ChatScript::active(Ref<Object> g) {
  const bool wasOff = isOff(*g);
  g->get<Image>().color = wasOff ? turningOn : turningOff;
  startRoutine(changeColor(g, wasOff ? white : gray));
}

void ChatScript::activeVetlaCamera(Ref<Object> g) {
  // Read before active(), which overwrites the colour that isOff() looks at.
  herPicture().setEnabled(isOff(*g));
  active(g);
}

void ChatScript::disableVideo(Ref<Object> g) {
  const bool wasOff = isOff(*g);
  g->get<Image>().color = wasOff ? white : gray;
  if (g->parent()) g->parent()->get<RawImage>().setEnabled(wasOff);
}

Routine ChatScript::changeColor(Ref<Object> g, Color c) {
  co_await seconds(flashSeconds);
  g->get<Image>().color = c;
  const bool off = c == gray;
  if (g->name() == "VolumeBtn") {
    off ? audioSource->pause() : audioSource->play();
    off ? audioSource1->pause() : audioSource1->play();
  } else if (g->name() == "VideoVolumeBtn") {
    vetlaVideo.front()->setMute(off);
    audioSource->mute = audioSource1->mute = off;
  }
}

void ChatScript::silence() {
  audioSource->stop();
  audioSource1->stop();
}

RawImage& ChatScript::herPicture() const { return vetlaVideo.front()->get<RawImage>(); }

/// The line under her name: that it is ringing, and then how long the call has lasted.
class CallStatus : public Behaviour {
 public:
  Ref<ChatScript> chat;
  std::string ringingText;
  Ref<Object> ripples;  ///< Shown until she answers.

  SCENE_FIELDS(chat, ringingText, ripples)

  void update() override {
    // Back to 0 while no call is answered, so the next one counts from the start.
    seconds_ = chat->isAudioCalling ? seconds_ + deltaTime() : 0;
    show();
  }

 private:
  void onEnable() override {
    seconds_ = 0;
    show();
  }

  void show() {
    const int whole = int(seconds_);
    // 75.4 seconds become "1:15"; the minutes run on past an hour, as "60:00".
    get<Text>().text = chat->isAudioCalling ? fmt::format("{}:{:02}", whole / 60, whole % 60) : ringingText;
    ripples->setActive(!chat->isAudioCalling);
  }

  float seconds_ = 0;
};

REGISTER_COMPONENTS(CallStatus)

}  // namespace vetla
