#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/net/address.h"
#include "platform/scene/behaviour.h"
#include "services/advert_configuration.h"

namespace vetla {

class Image;
class PromoPopup;
class Text;

/// The start of a run: it asks for consent, downloads the advert configuration and fills the loading bar. It then
/// stays, and nearly every request for an advert passes through it.
class DURL : public Behaviour, public AdvertConfiguration {
 public:
  bool bannerPositionOnTop = false;
  bool isCrossPromoDownloaded = false;
  std::string url;  ///< Unless set, the configuration's address in content/addresses.yaml.
  std::string promotionData;
  std::string data;  ///< The whole text of the configuration.
  int coinsToAdd = 0;
  float urlProgression = 0;
  Ref<Object> GDPR_Panel, DownloadPanel;
  int numberLoading = 0;
  Ref<Image> LoadingImg;
  Ref<Text> progressText;
  std::vector<Ref<Image>> buttons;  ///< Of the gate, if there is one: the green one leads on.
  std::vector<Color> otherColors;
  bool isCountryDetected = false;
  bool qualityAds = true;
  Ref<PromoPopup> popup;

  MORE_SCENE_FIELDS(AdvertConfiguration, bannerPositionOnTop, isCrossPromoDownloaded, url, promotionData, data,
                    coinsToAdd, urlProgression, GDPR_Panel, DownloadPanel, numberLoading, LoadingImg, progressText,
                    buttons, otherColors, isCountryDetected, qualityAds, popup)
  SCENE_METHODS(&DURL::personalizedAds, &DURL::OnButtonClick, &DURL::showInterstitial, &DURL::showBanner,
                &DURL::hideBanner, &DURL::showRewardedVideo, &DURL::showRewardedAdsForHint, &DURL::ShowPromo,
                &DURL::termsOfService, &DURL::RateUs, &DURL::moreGames, &DURL::bannerTest, &DURL::bannercheck)

  /// Absent in a run that did not begin in the start scene.
  static Ref<DURL> instance(Engine& engine);
  /// The game's own page in the store; empty if it has none.
  static std::string storePage(Engine& engine);

  void start() override;
  void update() override;
  void personalizedAds(bool perm);
  void OnButtonClick(Ref<Object> d);

  void showInterstitial();
  /// `banPos` is true for the top, where later banners then go too.
  void showBanner(std::optional<bool> banPos = {});
  void hideBanner();
  void showRewardedVideo();
  void showRewardedAdsForHint();
  void ShowPromo();
  void termsOfService();
  void RateUs();
  void moreGames();
  void bannerTest() {}
  /// Puts up a banner once in each new scene.
  void bannercheck();

 private:
  void validate() override;
  void awake() override;
  void showPanel(bool consentGiven);
  void colorGate();
  void fillLoadingBar();
  Routine DetectCountry();
  Routine players();
  bool readConfiguration(Origin origin);
  void startAdverts();
  static void InitializationComplete(bool success, const std::string& error);

  bool advertsOn() const { return activeAds == "YES"; }
  /// The network that every request names, unless the service is left to choose.
  std::optional<int> singleNetwork() const;
  void CompleteMethodHint(bool completed);
};

/// Through the DURL, if there is one.
void requestInterstitial(Engine& engine);

}  // namespace vetla
