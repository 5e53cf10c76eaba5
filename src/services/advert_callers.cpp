// Small components that ask for an advert, or tidy up after one.

#include "platform/app/log.h"
#include "platform/audio/audio.h"
#include "platform/settings/settings.h"
#include "services/durl.h"
#include "services/persistent.h"

namespace vetla {

/// Makes one attempt at an interstitial in a run, in its first frame, whatever the configuration says.
class InterScript : public Behaviour {
 public:
  SCENE_METHODS(&InterScript::showInterstitialAd, &InterScript::RequestInterstitialAds,
                &InterScript::Interstitial_OnAdClosed)

  void update() override {
    if (std::exchange(engine().lasting<Attempt>().activeads, false)) showInterstitialAd();
  }

  void showInterstitialAd() {
    if (!engine().adverts().available(AdvertKind::interstitial)) return;
    engine().adverts().showInterstitial();
    log::info("SHOW AD XXX");
  }

  void RequestInterstitialAds() {}
  void Interstitial_OnAdClosed() {}

 private:
  struct Attempt {
    bool activeads = true;
  };

  void awake() override { keepFirstCopy(*this); }
};

/// Asks for an interstitial at every second call.
class iterstitial : public Behaviour {
 public:
  SCENE_METHODS(&iterstitial::showInterstitialAd, &iterstitial::RequestInterstitialAds)

  void showInterstitialAd() {
    constexpr std::string_view skipNextKey = "adsfreq";
    const bool skips = settings().getInt(skipNextKey) != 0;
    if (!skips) requestInterstitial(engine());
    settings().setInt(skipNextKey, skips ? 0 : 1);
  }

  void RequestInterstitialAds() {}

 private:
  void awake() override { keepFirstCopy(*this); }
};

/// Only `showBannerAd` has an effect: putting banners up and taking them down is otherwise the DURL's business.
class banner : public Behaviour {
 public:
  SCENE_METHODS(&banner::showBannerAd, &banner::showBanner, &banner::hideBanner)

  void showBannerAd() {
    if (const Ref<DURL> configuration = DURL::instance(engine())) configuration->showBanner();
    log::info("shooow banner");
  }

  void showBanner() {}
  void hideBanner() {}

 private:
  void awake() override { keepFirstCopy(*this); }
};

class enabledisablebanner : public Behaviour {
 public:
  bool shwoBanner = false;

  SCENE_FIELDS(shwoBanner)

 private:
  void onEnable() override {
    const Ref<banner> caller = instanceOf<banner>(engine());
    if (!caller) return;
    shwoBanner ? caller->showBanner() : caller->hideBanner();
    log::info("{}", shwoBanner ? "showbanner" : "hide banner");
  }
};

/// Gives way to `ddd`.
class downloadingScript : public Behaviour {
 public:
  Ref<Object> ddd;

  SCENE_FIELDS(ddd)
  SCENE_METHODS(&downloadingScript::showads)

  void showads() {
    ddd->setActive(true);
    object().setActive(false);
  }
};

/// Brings the sound back, in case a video has left it off.
class LoadVideos : public Behaviour {
 public:
  void start() override {
    audio().listenerVolume = 1;
    audio().listenerPaused = false;
  }
};

/// Brings back both time and sound whenever the start scene has been loaded.
class PlayVideoAds : public Behaviour {
 public:
  void onSceneLoaded() override {
    if (scene().index() != 0) return;
    clock().timeScale = 1;
    audio().listenerVolume = 1;
    audio().listenerPaused = false;
  }
};

REGISTER_COMPONENTS(InterScript, iterstitial, banner, enabledisablebanner, downloadingScript, LoadVideos, PlayVideoAds)

}  // namespace vetla
