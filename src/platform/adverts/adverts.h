#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "platform/adverts/network.h"
#include "platform/adverts/network_order.h"

namespace vetla {

class Engine;

/// What the downloaded configuration has to say to the mediation service.
struct AdvertSetup {
  std::map<int, NetworkIds> ids;  ///< By advertiser.
  std::string order;              ///< JSON.
};

/// The mediation service: it finds, among the networks, one that has an advert to show. A request that names an
/// advertiser goes to that network alone, and one that nobody can meet does nothing.
class Adverts {
 public:
  explicit Adverts(Engine& engine) : engine_(engine) {}

  bool debug = false;

  /// A number that is taken stays with the network that has it.
  void addNetwork(int advertiser, AdvertNetwork& network);
  void removeNetwork(const AdvertNetwork& network);

  /// Whether the player has answered, either way.
  bool consentWasSet() const;
  void setUserConsent(bool accepted);
  void setCcpaConsent(bool accepted);
  /// May be repeated. No network is started until the player has answered.
  void initialise(AdvertSetup setup);
  bool running() const { return running_; }

  /// Loaded, and can be shown now.
  bool available(AdvertKind kind) const;
  void showInterstitial(std::function<void()> closed = {}, std::optional<int> advertiser = {});
  void showRewardedVideo(std::function<void(bool completed, const std::string& networkName)> closed,
                         std::optional<int> advertiser = {});
  void showBanner(BannerPosition position, std::optional<int> advertiser = {});
  void hideBanner();
  bool bannerOnScreen() const { return bannerFrom_ != nullptr; }
  /// While an advert does, game time stands still whatever the time scale, and the game is silent.
  bool fillsScreen() const { return fullScreenFrom_ != nullptr; }
  std::string nameOf(int advertiser) const;

  void update();

 private:
  AdvertNetwork* choose(AdvertKind kind, std::optional<int> advertiser);
  void startNetworks();
  void loadOrder();
  void showFullScreen(AdvertNetwork& network, AdvertKind kind, std::function<void(bool)> closed);

  Engine& engine_;
  std::map<int, AdvertNetwork*> networks_;
  std::optional<AdvertSetup> setup_;
  NetworkOrder order_;
  std::optional<double> orderDue_;
  bool running_ = false;
  AdvertNetwork* bannerFrom_ = nullptr;
  AdvertNetwork* fullScreenFrom_ = nullptr;
};

}  // namespace vetla
