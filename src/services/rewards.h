#pragma once

#include <string>
#include <vector>

#include "platform/scene/behaviour.h"

namespace vetla {

class RawImage;
class Text;

/// What watching an advert in the house earns him: the next hint, or ten seconds' sight of her.
class rewardManager : public Behaviour {
 public:
  Ref<Object> hands;  ///< Shown while this is enabled.
  Ref<Object> VideoButton, PanelTips, PanelFailed;
  Ref<RawImage> vetlaCam;
  Ref<Object> vetlaCharacter, playerCharacter;
  float timeCount = 10;
  Ref<Text> textCounter;
  std::vector<Ref<Object>> allHintsImages;

  SCENE_FIELDS(hands, VideoButton, PanelTips, PanelFailed, vetlaCam, vetlaCharacter, playerCharacter, timeCount,
               textCounter, allHintsImages)
  SCENE_METHODS(&rewardManager::ShowRewardAds, &rewardManager::trackVetla, &rewardManager::pauseGame,
                &rewardManager::resumeGame, &rewardManager::giveHint, &rewardManager::startShowing,
                &rewardManager::requestVideAds)

  /// The one that started last; absent outside the house.
  static Ref<rewardManager> Instance(Engine& engine);

  void start() override;
  void update() override;
  void ShowRewardAds();
  void trackVetla();
  void pauseGame() { clock().timeScale = 0; }
  void resumeGame() { clock().timeScale = 1; }
  void giveHint();
  void startShowing();
  void requestVideAds() {}

 private:
  void validate() override;
  void onEnable() override;
  void onDisable() override;
  Routine showCam(float t);
  void timerCount();
};

// These two do nothing where there is no rewardManager.
/// Switched off, it is back in the next frame if a video is loaded.
void switchVideoButton(Engine& engine, bool on);
/// Hides both buttons in a way that lasts, or shows them again.
void showRewardButtons(Engine& engine, bool shown);

/// Offers the video button while there is a video, and hears how the watching went.
class rewardedVideoAds : public Behaviour {
 public:
  bool isVideLoaded = false;

  SCENE_FIELDS(isVideLoaded)
  SCENE_METHODS(&rewardedVideoAds::showVideo, &rewardedVideoAds::Starting)

  void update() override;
  void showVideo();
  void CompleteMethod(bool completed, const std::string& advertiser);
  void Starting() {}

 private:
  void awake() override;
  bool inTheHouse() const { return scene().name() == "Scene"; }
};

}  // namespace vetla
