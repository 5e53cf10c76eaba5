// The requests for adverts and links that pass through the configuration.

#include "platform/adverts/promo_popup.h"
#include "platform/app/engine.h"
#include "platform/app/log.h"
#include "platform/net/net.h"
#include "platform/settings/settings.h"
#include "services/durl.h"

namespace vetla {

namespace {

// The name of the scene that bannercheck() last dealt with is kept in the settings under the first
// key.
constexpr std::string_view lastSceneKey = "SceneName", coinsKey = "TotalCoinsEarned";
constexpr std::string_view sceneWithoutBanner = "Game";

void InterstitialClosed() { log::error("interstitialclosed..."); }

void OrvadInterstitialClosed(const std::string& name) { log::info("Orvad interstitial closed... {}", name); }

// Stands in where a reply is required but the outcome of the video changes nothing.
void CompleteMethod(bool /*completed*/, const std::string& /*networkName*/) {}

void PopupClosed(bool imageClicked, const std::string& imageName) {
  log::info("Popup closed");
  if (imageClicked) log::info("Image name {} was clicked", imageName);
}

}  // namespace

void requestInterstitial(Engine& engine) {
  if (const Ref<DURL> configuration = DURL::instance(engine)) configuration->showInterstitial();
}

// Empty only when isVending is exactly "YES" and qualityAds is set; requests then name no network.
// In every other case they are bound to Orvad.
std::optional<int> DURL::singleNetwork() const {
  if (isVending == "YES" && qualityAds) return std::nullopt;
  return advertiser::Orvad;
}

void DURL::showInterstitial() {
  if (!advertsOn()) return;
  Adverts& adverts = engine().adverts();
  // The reply carries only the network's name and nothing of this object, so it does not matter
  // whether the object is still there when the advert closes.
  if (const std::optional<int> network = singleNetwork())
    return adverts.showInterstitial([name = adverts.nameOf(*network)] { OrvadInterstitialClosed(name); }, network);
  log::error("interstitial is showed now...");
  adverts.showInterstitial(InterstitialClosed);
}

void DURL::showBanner(std::optional<bool> banPos) {
  // Stored before the check on adverts, so a position asked for while they are off still counts
  // for the next call. Without an argument the last position stands.
  bannerPositionOnTop = banPos.value_or(bannerPositionOnTop);
  if (!advertsOn()) return;
  if (!singleNetwork()) log::error("banner showed : ");
  engine().adverts().showBanner(bannerPositionOnTop ? BannerPosition::top : BannerPosition::bottom, singleNetwork());
}

void DURL::hideBanner() {
  log::error("banner is hided now...");
  engine().adverts().hideBanner();
}

void DURL::bannercheck() {
  log::info("bannercheck...");
  // Repeated calls within one scene end here, so the banner is touched only when the scene's name
  // differs from the stored one.
  if (scene().name() == settings().getText(lastSceneKey)) return;
  if (scene().name() == sceneWithoutBanner) {
    hideBanner();
    log::info("hiiide");
  } else if (!engine().adverts().bannerOnScreen()) {
    // No argument, so the banner returns to the position it last had.
    showBanner();
    log::info("shoooow");
  }
  settings().setText(lastSceneKey, scene().name());
}

void DURL::showRewardedVideo() {
  if (!advertsOn()) return;
  if (!singleNetwork()) log::info("video showed...");
  engine().adverts().showRewardedVideo(CompleteMethod, singleNetwork());
}

void DURL::showRewardedAdsForHint() {
  if (!advertsOn() || !singleNetwork()) return showRewardedVideo();
  // The video may outlast this object, so the reply holds a Ref and tests it before paying out.
  const auto closed = [self = Ref(*this)](bool completed, const std::string&) {
    if (self) self->CompleteMethodHint(completed);
  };
  engine().adverts().showRewardedVideo(closed, singleNetwork());
}

void DURL::CompleteMethodHint(bool completed) {
  log::info("{}", completed ? "video completed..." : "video not completed...");
  // `adsCount` comes from outside, and may be any number.
  const auto total = std::int64_t(settings().getInt(coinsKey)) + adsCount;
  // The sum is made in 64 bits and then clamped, so it cannot wrap round: 2147483600 coins and 100
  // more are stored as 2147483647. A negative adsCount lowers the total.
  if (completed) settings().setInt(coinsKey, int(std::clamp<std::int64_t>(total, INT32_MIN, INT32_MAX)));
  coinsToAdd = 0;
}

void DURL::ShowPromo() {
  if (!popup->conditionsMet()) return;
  // Set before the popup is displayed, so that no closing goes unheard.
  popup->onClosed = PopupClosed;
  popup->display();
}

void DURL::termsOfService() { engine().net().openLink(termsOfServiceLink.empty() ? rateUsLink : termsOfServiceLink); }

void DURL::RateUs() { engine().net().openLink(rateUsLink); }

void DURL::moreGames() { engine().net().openLink(moreGamesLink); }

}  // namespace vetla
