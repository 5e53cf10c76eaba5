#pragma once

#include <functional>
#include <string>

namespace vetla {

enum class AdvertKind { banner, interstitial, rewardedVideo };
enum class BannerPosition { top, bottom };

/// The numbers by which the configuration and the network order know the advert networks.
namespace advertiser {
inline constexpr int ADMOB = 0, Orvad = 4, MAX = 6, FAN = 7, Is = 9;
}

/// What a network knows this game and its placements by.
struct NetworkIds {
  std::string app, banner, interstitial, rewardedVideo;

  bool operator==(const NetworkIds&) const = default;
};

/// One source of adverts. Nothing is asked of it before the player has answered the consent question.
class AdvertNetwork {
 public:
  virtual std::string name() const = 0;
  /// Begins loading. It may be told again, with other ids.
  virtual void initialise(const NetworkIds& ids, bool personalised) = 0;
  virtual bool isLoaded(AdvertKind kind) const = 0;
  virtual void showBanner(BannerPosition position) = 0;
  virtual void hideBanner() = 0;
  /// An interstitial or a rewarded video. `closed` is called once, and told whether it was watched to its end.
  virtual void show(AdvertKind kind, std::function<void(bool completed)> closed) = 0;

 protected:
  ~AdvertNetwork() = default;
};

}  // namespace vetla
