#include "platform/adverts/adverts.h"

#include <fmt/core.h>

#include "support/game_test.h"

namespace vetla {
namespace {

// It records the calls it gets. It reports itself loaded only after it has been given its ids, so
// an advert shown before initialisation would be noticed.
struct CountingNetwork : AdvertNetwork {
  std::string name() const override { return "counting"; }
  void initialise(const NetworkIds& given, bool) override { ids = given; }
  bool isLoaded(AdvertKind) const override { return ids && loaded; }
  void showBanner(BannerPosition) override { ++banners; }
  void hideBanner() override { --banners; }
  // The callback is kept and not called, so the advert counts as open until a test closes it.
  void show(AdvertKind, std::function<void(bool)> closed) override {
    ++shown;
    close = std::move(closed);
  }

  std::optional<NetworkIds> ids;
  bool loaded = true;
  int shown = 0, banners = 0;
  std::function<void(bool)> close;
};

class AdvertMediation : public GameTest {
 protected:
  Adverts& adverts() { return engine().adverts(); }

  void SetUp() override {
    adverts().addNetwork(advertiser::ADMOB, first);
    adverts().addNetwork(advertiser::FAN, second);
  }

  void start(std::string order) {
    adverts().setUserConsent(true);
    adverts().initialise({.order = std::move(order)});
    run(0.2s);
  }

  /// The second network is first in order, and has a quarter of the weight.
  static std::string order(int mode) {
    // Doubled braces come out as single ones in fmt, and the only value filled in is the mode: 0
    // goes by order, 1 draws by weight.
    return fmt::format(R"({{"interstitialMediation": {}, "advertisers": [
      {{"advertiser": 0, "interstitialSettings": {{"orderAndroid": 2, "weightAndroid": 75}}}},
      {{"advertiser": 7, "interstitialSettings": {{"orderAndroid": 1, "weightAndroid": 25}}}}]}})",
                       mode);
  }

  void showAndClose(std::optional<int> advertiser = {}) {
    adverts().showInterstitial({}, advertiser);
    // Either network may have shown the advert, so both are looked at. The callback is taken out
    // before it is called, so it can't be called twice.
    for (CountingNetwork* network : {&first, &second})
      if (network->close) std::exchange(network->close, {})(false);
  }

  CountingNetwork first, second;
};

TEST_F(AdvertMediation, NoNetworkStartsBeforeThePlayerHasAnswered) {
  // The ids are handed over before there is an answer, and must be kept until it comes.
  adverts().initialise({.ids = {{advertiser::FAN, {.banner = "b7"}}}});
  showAndClose();
  adverts().showBanner(BannerPosition::top);
  EXPECT_FALSE(first.ids || second.ids || adverts().bannerOnScreen());

  // A refusal is an answer too: it is stored as 2, and the networks then start with the ids given
  // earlier.
  adverts().setUserConsent(false);
  EXPECT_EQ(settings().getInt("UserConsent"), 2);
  EXPECT_EQ(second.ids, NetworkIds{.banner = "b7"});
  EXPECT_TRUE(adverts().available(AdvertKind::interstitial));
}

TEST_F(AdvertMediation, FollowsTheOrderAndFallsThroughUnlessANetworkIsNamed) {
  start(order(0));
  showAndClose();
  EXPECT_EQ(second.shown, 1);
  second.loaded = false;
  // A named network that has nothing loaded shows nothing, and the request doesn't pass to the
  // other. The unnamed request below does fall through.
  showAndClose(advertiser::FAN);
  EXPECT_EQ(first.shown, 0);
  showAndClose();
  EXPECT_EQ(first.shown, 1);
}

TEST_F(AdvertMediation, DrawsByWeight) {
  start(order(1));
  for (int i = 0; i < 1000; ++i) showAndClose();
  // For 1000 draws at 75 to 25 the standard deviation is about 14, so a margin of 50 is more than
  // three of them.
  EXPECT_NEAR(first.shown, 750, 50);
  EXPECT_EQ(first.shown + second.shown, 1000);
}

TEST_F(AdvertMediation, AnUnreadableOrderLeavesTheOneInForce) {
  adverts().debug = true;
  start(order(0));
  // The text breaks off in the middle. The earlier order must stay, which puts the second network
  // first.
  start("{\"advertisers\": [");
  EXPECT_TRUE(logged("File was not in correct format"));
  showAndClose();
  EXPECT_EQ(second.shown, 1);
}

TEST_F(AdvertMediation, OneAdvertAtATimeHoldsTheGameWhateverTheTimeScale) {
  start("");
  int closings = 0;
  adverts().showInterstitial([&] { ++closings; });
  // The second request comes while the first advert is open. It is dropped altogether: no network
  // shows it, and its callback isn't called later either, so closings ends at 1.
  adverts().showInterstitial([&] { ++closings; });
  EXPECT_EQ(first.shown + second.shown, 1);
  const double before = engine().clock().time;
  // Setting the scale to 1 during the advert mustn't start the clock, so the hold can't rest on
  // the time scale alone.
  engine().clock().timeScale = 1;
  run(1s);
  EXPECT_EQ(engine().clock().time, before);

  first.close(false);
  runFrame();
  EXPECT_EQ(closings, 1);
  EXPECT_GT(engine().clock().time, before);
}

}  // namespace
}  // namespace vetla
