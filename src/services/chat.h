#pragma once

#include <string>
#include <vector>

#include "platform/assets/handles.h"
#include "platform/scene/behaviour.h"

namespace vetla {

class AudioSource;
class RawImage;
class VideoPlayer;

/// A messenger with her at the other end: he picks a message and she answers it, or he calls and she mutters at him.
class ChatScript : public Behaviour {
 public:
  std::vector<std::string> _userMsg, _botMsg;  ///< Each message, and her answer to it.
  // Each is a row whose first child is the bubble. The bubble's first child is its text; in her reply that is her
  // picture, and the text comes second.
  Template btnMessage, btnResponse, btnWriting;
  Ref<Object> ChatContent;        ///< A Stack, resting on the bottom of the ScrollList that is its parent.
  Ref<AudioSource> audioSource;   ///< The ringing, her voice and the sound of a message.
  Ref<AudioSource> audioSource1;  ///< What is heard behind her.
  Sound messengerRingtoneClip, backGroundNoise, incomingMsgAudio;
  std::vector<Sound> audioCallClip;
  std::vector<Ref<VideoPlayer>> vetlaVideo;  ///< Only the first is shown.
  bool isAudioCallFinished = false;          ///< She has come to the end of what she was saying.
  bool isAudioCalling = false;               ///< She has answered.

  SCENE_FIELDS(_userMsg, _botMsg, btnMessage, btnResponse, btnWriting, ChatContent, audioSource, audioSource1,
               messengerRingtoneClip, backGroundNoise, incomingMsgAudio, audioCallClip, vetlaVideo, isAudioCallFinished,
               isAudioCalling)
  SCENE_METHODS(&ChatScript::sendMsgBtn, &ChatScript::startAudioCall, &ChatScript::endAudioCall,
                &ChatScript::endVideoCall, &ChatScript::active, &ChatScript::activeVetlaCamera,
                &ChatScript::disableVideo, &ChatScript::showBanner, &ChatScript::rateUS, &ChatScript::backToMainMenu)

  void start() override { isAudioCallFinished = true; }
  void update() override;
  void sendMsgBtn(int index);
  void showBanner();
  void rateUS();
  void backToMainMenu();

  void startAudioCall(bool isAudio);
  void endAudioCall();
  void endVideoCall();
  // A call's control `g` is white while it is on and gray while it is off.
  /// "VolumeBtn" pauses the call's sound and "VideoVolumeBtn" mutes it; any other only changes its look.
  void active(Ref<Object> g);
  void activeVetlaCamera(Ref<Object> g);
  /// Hides or shows the picture that `g` lies on.
  void disableVideo(Ref<Object> g);

 private:
  void validate() override;
  void awake() override;
  void moveBanner(bool toTop);

  Routine writing(int index);
  void response(int index);
  Object& addBubble(const Template& row);
  void layOutChat();

  Routine audioCallRespond(float delay);
  Routine videoCallRespond(float delay);
  void speak();
  Routine playAudioCalling(float delay);
  Routine showAds(float delay);
  Routine changeColor(Ref<Object> g, Color c);
  void silence();
  RawImage& herPicture() const;
};

}  // namespace vetla
