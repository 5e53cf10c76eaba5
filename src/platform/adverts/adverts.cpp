/*
 * Keeps the list of advert networks and passes each request to one that has an advert loaded.
 * Networks start only when both the setup and the player's answer are there, in whichever order
 * they come. A short while after that, `update` reads the network order, which `choose` then uses
 * to rank the candidates. Two pointers remember who shows the banner and who fills the screen.
 */
#include "platform/adverts/adverts.h"

#include <algorithm>
#include <utility>

#include "platform/app/engine.h"
#include "platform/app/log.h"
#include "platform/net/net.h"
#include "platform/settings/settings.h"

namespace vetla {
namespace {

constexpr std::string_view userConsentKey = "UserConsent", ccpaConsentKey = "CcpaConsent";
// Zero is kept for a question not yet answered, which is what `consentWasSet` tests for.
constexpr int consentAccepted = 1, consentDenied = 2;
constexpr double orderDelay = 0.1;

}  // namespace

void Adverts::addNetwork(int advertiser, AdvertNetwork& network) { networks_.emplace(advertiser, &network); }

void Adverts::removeNetwork(const AdvertNetwork& network) {
  // Entries are found by address, so a network is removed under whatever number it has. The two
  // pointers must go with it, or they would outlive the network.
  std::erase_if(networks_, [&](const auto& entry) { return entry.second == &network; });
  if (bannerFrom_ == &network) bannerFrom_ = nullptr;
  if (fullScreenFrom_ == &network) fullScreenFrom_ = nullptr;
}

bool Adverts::consentWasSet() const { return engine_.settings().getInt(userConsentKey) != 0; }

void Adverts::setUserConsent(bool accepted) {
  engine_.settings().setInt(userConsentKey, accepted ? consentAccepted : consentDenied);
  engine_.settings().save();
  // If the setup is already here, this is the moment the networks start; a changed answer starts
  // them again with the new choice.
  startNetworks();
}

void Adverts::setCcpaConsent(bool accepted) {
  engine_.settings().setInt(ccpaConsentKey, accepted ? consentAccepted : consentDenied);
  engine_.settings().save();
}

void Adverts::initialise(AdvertSetup setup) {
  setup_ = std::move(setup);
  startNetworks();
}

void Adverts::startNetworks() {
  // Called from both `initialise` and `setUserConsent`. The first call to come finds the other
  // half missing and does nothing.
  if (!setup_ || !consentWasSet()) return;
  running_ = true;
  const bool personalised = engine_.settings().getInt(userConsentKey) == consentAccepted;
  // A network that the setup does not mention gets empty ids, since the lookup adds a blank entry
  // for it.
  for (const auto& [advertiser, network] : networks_) network->initialise(setup_->ids[advertiser], personalised);

  // Without a usable address no order is read, and the one already held stays in force.
  const std::string orderAddress = engine_.net().address("networkOrder");
  if (!orderAddress.starts_with("http") && !orderAddress.starts_with("file")) return;
  if (debug) log::info("URL: {}", orderAddress);
  // Real time, so the order also arrives while game time stands still.
  orderDue_ = engine_.clock().realTime + orderDelay;
}

void Adverts::update() {
  if (orderDue_ && engine_.clock().realTime >= *orderDue_) loadOrder();
}

void Adverts::loadOrder() {
  // Cleared first, so that each start of the networks leads to one reading, whether or not the
  // text can be parsed.
  orderDue_.reset();
  if (const std::optional<NetworkOrder> order = readNetworkOrder(setup_->order)) {
    order_ = *order;
    const bool byOrder = order_[AdvertKind::interstitial].mode == Mediation::Mode::byOrder;
    log::info("Interstitials are mediated by {}", byOrder ? "order" : "percentage");
  } else if (debug) {
    log::warning("File was not in correct format");
  }
}

bool Adverts::available(AdvertKind kind) const {
  // A banner may be asked for while a full-screen advert is up; a second full-screen advert may
  // not.
  if (!running_ || (kind != AdvertKind::banner && fillsScreen())) return false;
  return std::ranges::any_of(networks_, [kind](const auto& entry) { return entry.second->isLoaded(kind); });
}

AdvertNetwork* Adverts::choose(AdvertKind kind, std::optional<int> advertiser) {
  if (!available(kind)) return nullptr;
  std::vector<int> candidates;
  for (const auto& [number, network] : networks_)
    if (number == advertiser.value_or(number)) candidates.push_back(number);
  // The ranking covers all candidates, so if the first has nothing loaded the next one is asked.
  for (const int number : order_[kind].rank(candidates, engine_.random()))
    if (networks_[number]->isLoaded(kind)) return networks_[number];
  return nullptr;
}

void Adverts::showInterstitial(std::function<void()> closed, std::optional<int> advertiser) {
  if (AdvertNetwork* network = choose(AdvertKind::interstitial, advertiser))
    showFullScreen(*network, AdvertKind::interstitial, [closed = std::move(closed)](bool) {
      if (closed) closed();
    });
}

void Adverts::showRewardedVideo(std::function<void(bool, const std::string&)> closed, std::optional<int> advertiser) {
  // The name is taken now and kept with the callback. Unlike the interstitial's, this callback is
  // called without a test, so callers must pass one.
  if (AdvertNetwork* network = choose(AdvertKind::rewardedVideo, advertiser))
    showFullScreen(*network, AdvertKind::rewardedVideo,
                   [closed = std::move(closed), name = network->name()](bool completed) { closed(completed, name); });
}

void Adverts::showFullScreen(AdvertNetwork& network, AdvertKind kind, std::function<void(bool)> closed) {
  // Set before the network is told to show, so that a network that closes at once still leaves the
  // pointer cleared.
  fullScreenFrom_ = &network;
  network.show(kind, [this, closed = std::move(closed)](bool completed) {
    // Cleared before the caller hears of it, so the callback can already show the next full-screen
    // advert.
    fullScreenFrom_ = nullptr;
    closed(completed);
  });
}

void Adverts::showBanner(BannerPosition position, std::optional<int> advertiser) {
  // Chosen before the old banner is hidden: if no network can serve, the present banner stays.
  AdvertNetwork* network = choose(AdvertKind::banner, advertiser);
  if (!network) return;
  hideBanner();
  (bannerFrom_ = network)->showBanner(position);
}

void Adverts::hideBanner() {
  if (bannerFrom_) std::exchange(bannerFrom_, nullptr)->hideBanner();
}

std::string Adverts::nameOf(int advertiser) const {
  return networks_.contains(advertiser) ? networks_.at(advertiser)->name() : "";
}

}  // namespace vetla
