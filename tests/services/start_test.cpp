/*
 * Follows a launch from the first scene to the menu and checks what DURL makes of the downloaded
 * configuration: consent, adverts, banner, links, the promotion popup, rewards and the button
 * gate. Tests set the host and the settings first, since a launch acts on what it finds there, and
 * then launch and call DURL or tap. Values from a server and from a local file are treated
 * differently, which the picture tests depend on.
 */
#include "platform/assets/texture.h"
#include "platform/gui/gui.h"
#include "platform/gui/widgets.h"
#include "services/durl.h"
#include "support/launch_test.h"
#include "support/test_server.h"

namespace vetla {
namespace {

class Start : public LaunchTest {
 protected:
  DURL& durl() { return *DURL::instance(engine()); }
  bool advertsRun() { return engine().adverts().running(); }
  void launchWith(std::map<std::string, std::string> values) {
    restart();
    host.configUrl = server.serve("/config", configuration(std::move(values)));
    launch();
  }

  TestServer server;
};

TEST_F(Start, NeitherTheBarNorAdvertsBeginUntilHeHasAnswered) {
  scene().loadFirst();
  run(20s);
  // The configuration is already in, so it is the missing answer that holds the bar and the
  // adverts back.
  EXPECT_EQ(durl().activeAds, "YES");
  EXPECT_EQ(durl().urlProgression, 0);
  EXPECT_FALSE(advertsRun() || showing("AdvertBanner") || showing("LoadingBar"));

  tap("RejectButton");
  EXPECT_EQ(settings().getInt("UserConsent"), 2);
  EXPECT_EQ(settings().getInt("CcpaConsent"), 2);
  run(6s);
  EXPECT_NEAR(std::stoi(textOf("ProgressText")), 51, 2);
  ASSERT_TRUE(runUntil([&] { return scene().name() == "Menu"; }, 8s));
  run(1.1s);
  EXPECT_TRUE(showing("AdvertBanner"));
}

TEST_F(Start, NoServerDelaysTheMenu) {
  // The last text is given its length because it begins with a zero byte, which would otherwise
  // end it at once.
  for (const std::string& address : {TestServer::deadAddress(), server.address("/silent"), server.address("/endless"),
                                     server.serve("/garbage", std::string("\0\xff\x01", 3))}) {
    host.configUrl = address;
    // With the question already answered, the wait measured is that of the start alone: still
    // there after 10s, gone by 14s.
    settings().setInt("UserConsent", 1);
    scene().loadFirst();
    run(10s);
    EXPECT_EQ(scene().name(), "first");
    run(4s);
    EXPECT_EQ(scene().name(), "Menu") << address;
    EXPECT_FALSE(advertsRun());
    restart();
  }
  EXPECT_TRUE(logged("Could not download TXT "));
}

TEST_F(Start, AdvertsNeedTheSwitchAReadableTextAndTheRightInstaller) {
  // Values must match exactly, so " YES" leaves adverts off, and isVending as "yes" asks for no
  // installer. With "YES" the installer has to be com.android.vending.
  const struct {
    std::map<std::string, std::string> values;
    std::string installer;
    bool run;
  } cases[] = {{{}, "", true},
               {{{"activeAds", " YES"}}, "", false},
               {{{"showAdsCount", "many"}}, "", false},
               {{{"isVending", "YES"}}, "org.other", false},
               {{{"isVending", "YES"}}, "com.android.vending", true},
               {{{"isVending", "yes"}}, "org.other", true}};
  for (const auto& row : cases) {
    host.installer = row.installer;
    launchWith(row.values);
    EXPECT_EQ(advertsRun(), row.run) << configuration(row.values) << row.installer;
    // Two requests are expected for each row and not a growing sum, as the path is served anew
    // before each launch.
    EXPECT_EQ(server.requestsFor("/config"), 2);
  }
  EXPECT_TRUE(logged("\"showAdsCount\", which is broken"));
}

TEST_F(Start, AFilteredCountryTakesTheSingleNetwork) {
  setAddresses({{"country", server.address("/country")}});
  host.installer = "com.android.vending";
  for (const bool filtered : {false, true}) {
    // Both replies come with status 404, yet their text is still read and decides the network.
    server.serve("/country", filtered ? R"({"countrycode": "IN"})" : R"({"countrycode": "SE"})", 404);
    launchWith({{"isVending", "YES"}});
    durl().showInterstitial();
    tap("AdvertClose");
    EXPECT_TRUE(logged("interstitialclosed..."));
    EXPECT_EQ(logged("Orvad interstitial closed... Orvad"), filtered);
  }
}

TEST_F(Start, EmptyLinksFallBackOnOurOwnAndTheTokenStaysOutOfTheLog) {
  setAddresses({{"storePage", "https://store.example/app"},
                {"privacyPolicy", "https://example.org/privacy?v=1"},
                {"privacyToken", "s3cret &"}});
  launchWith({{"moreGamesLink", "file:///etc/passwd"}});
  durl().RateUs();
  // Opens nothing, as its link is a local file; hence two links below for three calls.
  durl().moreGames();
  durl().termsOfService();
  // The store address has no query and gets ?id=, while the policy has one already and gets
  // &token=. Space and ampersand in the token are escaped, or the ampersand would start another
  // parameter.
  EXPECT_EQ(openedLinks, (std::vector<std::string>{"https://store.example/app?id=se.vetla.game",
                                                   "https://example.org/privacy?v=1&token=s3cret%20%26"}));
  EXPECT_FALSE(logged("s3cret"));
}

TEST_F(Start, AServersConfigurationCannotNameALocalPicture) {
  launchWith({{"imageURL", "file:assets/pictures/adverts/promotion.jpg"}});
  EXPECT_TRUE(logged("Could not download cross promo image "));
  durl().ShowPromo();
  EXPECT_FALSE(showing("PromoPanel"));
}

TEST_F(Start, ThePopupIsKeptOnDiskAndShownUntilItHasBeenClicked) {
  const ScratchFolder folder;
  host.dataFolder = folder.path();
  // Here the configuration is itself a local file, and so it may name a local picture, which a
  // server's may not.
  host.configUrl = folder.write("config.txt", configuration({{"imageURL", "file:assets/pictures/adverts/promotion.jpg"},
                                                             {"gameURL", "market://details?id=keeper"}}));
  // The first launch closes the popup, so the second shows it again; there it is clicked, and the
  // third launch no longer shows it. Within one launch it appears once, whichever answer is given.
  for (const char* answer : {"PromoClose", "PromoPicture"}) {
    launch();
    durl().ShowPromo();
    tap(answer);
    durl().ShowPromo();
    EXPECT_FALSE(showing("PromoPanel"));
    restart();
  }
  EXPECT_EQ(openedLinks, std::vector<std::string>{"market://details?id=keeper"});
  EXPECT_EQ(Pixels::read(folder.path() / "PromoImage.jpg").width, 640);
  launch();
  durl().ShowPromo();
  EXPECT_FALSE(showing("PromoPanel"));
  // The folder is a local and ends before the fixture does, so the engine that keeps its settings
  // there is ended first.
  restart();
}

TEST_F(Start, APromotedLinkLongerThanAnAddressIsRefusedAndTheStoreStaysSmall) {
  const ScratchFolder folder;
  host.dataFolder = folder.path();
  const std::string junk = "https://example.org/" + std::string(894'000, 'j');
  host.configUrl = folder.write(
      "config.txt", configuration({{"imageURL", "file:assets/pictures/adverts/promotion.jpg"}, {"gameURL", junk}}));
  launch();
  EXPECT_TRUE(logged("The promoted game's link is refused"));
  EXPECT_EQ(settings().getText("GameUrl"), "");
  // Written out now so that the file can be measured; the refused link alone would make it over
  // 894,000 bytes.
  settings().save();
  EXPECT_LT(std::filesystem::file_size(folder.path() / "settings.json"), 4096u);
  durl().ShowPromo();
  tap("PromoPicture");
  EXPECT_TRUE(openedLinks.empty());
  restart();
}

TEST_F(Start, TheNextInterstitialTakesTwoMinutesToLoad) {
  launch();
  build(R"(
    objects:
      - {name: Once, InterScript: {}}
      - {name: EverySecond, iterstitial: {}, Canvas: {}, Button: {onClick: [showInterstitialAd]}})");
  runFrame();
  tap("AdvertClose");
  run(119s);
  // After 119s no new advert is ready. The request is dropped and not kept, so nothing appears
  // either when the two minutes are over.
  durl().showInterstitial();
  EXPECT_FALSE(showing("Advert"));
  run(2s);
  EXPECT_FALSE(showing("Advert"));

  settings().setInt("adsfreq", 1);
  for (const bool shown : {false, true}) {
    tap("EverySecond");
    EXPECT_EQ(showing("Advert"), shown);
  }
}

TEST_F(Start, TheBannerIsPutUpOncePerSceneAndKeepsItsEdge) {
  const auto atTop = [&] { return engine().gui().rectOf(object("AdvertBanner")).value().y > 360; };
  launch();
  run(1.1s);
  EXPECT_TRUE(atTop());
  // Moves the banner to the bottom edge, and that choice outlives both hideBanner and the change
  // of scene.
  durl().showBanner(false);
  durl().hideBanner();
  run(2s);
  EXPECT_FALSE(showing("AdvertBanner"));
  openMenu();
  EXPECT_FALSE(atTop());

  scene().load("Game",
               Value::parseYaml(R"(
    objects:
      - {name: Caller, banner: {}, Canvas: {}, Button: {onClick: [showBannerAd, Old.showads]}}
      - {name: Old, downloadingScript: {ddd: New}}
      - {name: New, active: false, enabledisablebanner: {shwoBanner: false}})",
                                "game.yaml"),
               {});
  run(1.1s);
  EXPECT_FALSE(showing("AdvertBanner"));
  // One press runs both handlers, showBannerAd first; the banner is up and the log shows that the
  // second was reached too.
  tap("Caller");
  EXPECT_TRUE(showing("AdvertBanner") && logged("hide banner"));
}

TEST_F(Start, OnlyAHintVideoSeenToItsEndEarnsCoins) {
  launchWith({{"showAdsCount", "7"}});
  durl().showRewardedAdsForHint();
  tap("AdvertClose");
  // This one is seen to its end but was not asked for as a hint, so it pays nothing; the one
  // before was a hint but closed early.
  durl().showRewardedVideo();
  run(10s);
  EXPECT_FALSE(settings().has("TotalCoinsEarned"));
  durl().showRewardedAdsForHint();
  run(10s);
  EXPECT_EQ(settings().getInt("TotalCoinsEarned"), 7);
}

TEST_F(Start, TheGatesGreenButtonLeadsOnAndAnyOtherShutsIt) {
  const Value gate = Value::parseYaml(R"(
    stand_ins: true
    objects:
      - {name: DURL, DURL: {url: none, buttons: [A, B], otherColors: [[1, 0, 0]]}}
      - name: Gate
        Canvas: {}
        Stack: {across: true}
        children:
          - {name: A, Widget: {size: [90, 90]}, Image: {}, Button: {onClick: [{call: DURL.OnButtonClick, with: .}]}}
          - {name: B, Widget: {size: [90, 90]}, Image: {}, Button: {onClick: [{call: DURL.OnButtonClick, with: .}]}})",
                                      "gate.yaml");
  scene().load("first", gate, {});
  runFrame();
  // Whether A or B turned green is not assumed: the buttons are looked up by the names ok and no,
  // which they have once the scene has started.
  EXPECT_EQ(get<Image>("ok").color, (Color{0, 1, 0, 1}));
  tap("no");
  EXPECT_FALSE(showing("ok"));
  // The wrong press has shut the gate, so it is opened again for the right one.
  object("Gate").setActive(true);
  tap("ok");
  EXPECT_EQ(scene().name(), "Menu");
}

}  // namespace
}  // namespace vetla
