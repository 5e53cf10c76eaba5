/*
 * Serves banners, interstitials and rewarded spots from lists of pictures in the scene. Enabling
 * the component registers it with the advert service, and disabling it takes it out again. `show`
 * records what is on screen, `update` changes the banner and runs a rewarded spot, and every
 * ending goes through `finish`, which reports back to the caller. All timing is in real time.
 */
#include <fmt/core.h>

#include <cmath>

#include "platform/adverts/adverts.h"
#include "platform/app/engine.h"
#include "platform/gui/widgets.h"
#include "platform/scene/behaviour.h"

namespace vetla {

/// The network that comes with the game. It shows our own pictures, needs no ids and sends nothing anywhere.
class OwnNetwork : public Behaviour, public AdvertNetwork {
 public:
  int advertiser = advertiser::Orvad;
  std::vector<Picture> banners, posters;
  Ref<Image> banner, poster;
  Ref<Object> fullScreen;
  Ref<Object> spotTimer;  ///< Shown during a rewarded spot, with the next two on it.
  Ref<Image> spotProgress;
  Ref<Text> spotCountdown;
  float bannerSeconds = 45;
  float spotSeconds = 9;
  float reloadSeconds = 120;  ///< From the end of one interstitial until the next is loaded.

  SCENE_FIELDS(advertiser, banners, posters, banner, poster, fullScreen, spotTimer, spotProgress, spotCountdown,
               bannerSeconds, spotSeconds, reloadSeconds)
  SCENE_METHODS(&OwnNetwork::dismiss)

  std::string name() const override { return "Orvad"; }
  void initialise(const NetworkIds&, bool) override { started_ = true; }

  bool isLoaded(AdvertKind kind) const override {
    // Banners and rewarded spots are ready once started; an interstitial also has to wait out its
    // pause. The due time begins at zero, so the first one does not wait.
    return started_ && (kind != AdvertKind::interstitial || clock().realTime >= interstitialDue_);
  }

  void showBanner(BannerPosition position) override {
    banner->get<Widget>().anchor.y = position == BannerPosition::top ? 1 : 0;
    banner->object().setActive(true);
  }

  void hideBanner() override { banner->object().setActive(false); }

  void show(AdvertKind kind, std::function<void(bool)> closed) override {
    showing_ = {kind, clock().realTime, std::move(closed)};
    // The counter moves on after it is used, so each showing opens with the next poster and wraps
    // round at the end of the list.
    poster->sprite = posters[postersShown_++ % posters.size()];
    spotTimer->setActive(kind == AdvertKind::rewardedVideo);
    fullScreen->setActive(true);
  }

  void update() override {
    // With 45 seconds each, second 100 falls to the picture at index 2, or index 0 if there are
    // only two.
    banner->sprite = banners[std::size_t(clock().realTime / bannerSeconds) % banners.size()];
    if (showing_ && showing_->kind == AdvertKind::rewardedVideo) playSpot();
  }

  // Closing a rewarded spot early counts as not completed. An interstitial ends this way too.
  void dismiss() { finish(false); }

 private:
  struct Showing {
    AdvertKind kind;
    double since;
    std::function<void(bool)> closed;
  };

  void validate() override {
    // The picture lists are indexed modulo their size, which must therefore not be zero.
    if (banners.empty() || posters.empty()) throw ContentError("list at least one picture in `banners` and `posters`");
  }

  void onEnable() override { engine().adverts().addNetwork(advertiser, *this); }
  void onDisable() override { engine().adverts().removeNetwork(*this); }

  /// The spot shows every poster in turn.
  void playSpot() {
    const float share = float(clock().realTime - showing_->since) / spotSeconds;
    if (share >= 1) return finish(true);
    // `show` has already moved the counter on, so one is taken off to begin with its poster. Four
    // seconds into a spot of nine, the share is 0.44; with three posters that is one step further.
    poster->sprite = posters[(postersShown_ - 1 + std::size_t(share * float(posters.size()))) % posters.size()];
    spotProgress->setFillAmount(share);
    // Rounded up, so the count starts at the full length and does not show 0 while the spot still
    // runs.
    spotCountdown->text = fmt::format("Your reward in {:.0f} s", std::ceil((1 - share) * spotSeconds));
  }

  void finish(bool completed) {
    // The record is taken out first: a second dismissal finds nothing and does no harm, and the
    // callback may start another advert without it being wiped here.
    const std::optional<Showing> ended = std::exchange(showing_, std::nullopt);
    if (!ended) return;
    fullScreen->setActive(false);
    // The pause runs from the end of the showing, and rewarded spots don't set it.
    if (ended->kind == AdvertKind::interstitial) interstitialDue_ = clock().realTime + reloadSeconds;
    ended->closed(completed);
  }

  bool started_ = false;
  double interstitialDue_ = 0;
  std::size_t postersShown_ = 0;
  std::optional<Showing> showing_;
};

REGISTER_COMPONENTS(OwnNetwork)

}  // namespace vetla
