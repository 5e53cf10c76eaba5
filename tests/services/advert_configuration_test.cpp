/*
 * Feeds marked-up texts and country replies to their readers and checks what comes out, broken
 * input included. Text values lie between a key's Begin and Last markers and are read in a fixed
 * order, so a broken one leaves the earlier values in place and the later ones untouched.
 */
#include "services/advert_configuration.h"

#include <gtest/gtest.h>

namespace vetla {
namespace {

TEST(ConfigurationText, AValueIsExactlyWhatLiesBetweenItsMarkers) {
  EXPECT_EQ(getBetween("aBegin x\naLast aBeginyaLast", "aBegin", "aLast"), " x\n");
  EXPECT_EQ(getBetween("aLast aBeginxaLast", "aBegin", "aLast"), "x");
  // A missing marker, or one in another case, gives an empty value, while an end marker that
  // stands only before the start gives no value at all. Callers can thus tell absent from broken.
  EXPECT_EQ(getBetween("aBeginx", "aBegin", "aLast"), "");
  EXPECT_EQ(getBetween("ABeginxaLast", "aBegin", "aLast"), "");
  EXPECT_EQ(getBetween("aLast aBeginx", "aBegin", "aLast"), std::nullopt);
}

TEST(ConfigurationText, ACountThatIsNoIntegerStopsTheReading) {
  const std::pair<std::string, std::optional<int>> cases[] = {
      {"7\n", 7}, {" +7", 7}, {"-7", -7}, {"", {}}, {"three", {}}, {"7.0", {}}, {"+-7", {}}, {"99999999999", {}}};
  for (const auto& [written, count] : cases) {
    // ADMOBID is read after the count, so it shows how far the reading got: a good count goes on,
    // finds no ADMOBID and empties it, while a bad one leaves "old".
    AdvertConfiguration values{.ADMOBID = "old"};
    const ReadingOutcome outcome = readAdvertConfiguration(
        "activeAdsBeginYESactiveAdsLast showAdsCountBegin" + written + "showAdsCountLast", {"store"}, values);
    SCOPED_TRACE(written);
    EXPECT_EQ(outcome.brokenKey, count ? "" : "showAdsCount");
    EXPECT_EQ(values.activeAds, "YES");
    EXPECT_EQ(values.adsCount, count.value_or(3));
    EXPECT_EQ(values.ADMOBID, count ? "" : "old");
    EXPECT_EQ(values.rateUsLink, count ? "store" : "");
  }
}

TEST(ConfigurationText, AMisplacedEndMarkerKeepsWhatCameBeforeIt) {
  AdvertConfiguration values;
  const ReadingOutcome outcome = readAdvertConfiguration(
      "showAdsCountBegin1showAdsCountLast gameURLBeginggameURLLast moreGamesLinkLast moreGamesLinkBegin",
      {"store", "policy"}, values);
  EXPECT_EQ(outcome.brokenKey, "moreGamesLink");
  EXPECT_TRUE(outcome.promotionRead);
  EXPECT_EQ(values.gameURL, "g");
  // This link has its fallback by the time moreGamesLink fails, but termsOfServiceLink is not
  // reached.
  EXPECT_EQ(values.rateUsLink, "store");
  EXPECT_EQ(values.termsOfServiceLink, "");
}

TEST(ConfigurationText, EachNetworkGetsItsOwnIds) {
  // Without a readable count the reading would stop before the ids.
  std::string text = "showAdsCountBegin1showAdsCountLast";
  // Each value is its key's own name, as in IsAppIDBeginIsAppIDIsAppIDLast, where the last name
  // belongs to the end marker.
  for (const std::string key :
       {"ADMOBID", "ADMOBban", "ADMOBinter", "ADMOBrew", "FANban", "FANinter", "FANrew", "OrvadGameID", "MAXsdkKeyban",
        "MAXinter", "MAXrew", "IsAppID", "IsBannerID", "IsInterstitialID", "IsRewardID"})
    text += key + "Begin" + key + key + "Last";
  AdvertConfiguration values;
  readAdvertConfiguration(text, {}, values);
  const std::map<int, NetworkIds> expected{{0, {"", "ADMOBban", "ADMOBinter", "ADMOBrew"}},
                                           {4, {"OrvadGameID"}},
                                           {6, {"MAXsdkKeyban", "0000000000", "MAXinter", "MAXrew"}},
                                           {7, {"", "FANban", "FANinter", "FANrew"}},
                                           {9, {"IsAppID", "IsBannerID", "IsInterstitialID", "IsRewardID"}}};
  EXPECT_EQ(values.advertSetup().ids, expected);
}

TEST(CountryReply, OnlyAnExactCodeIsFiltered) {
  EXPECT_TRUE(readCountry(R"({"city": "x", "countrycode": "IN"})").value().isFiltered());
  for (const char* reply : {R"({"countrycode": "MA"})", R"({"countryCode": "IN"})", R"({"countrycode": 5})"})
    EXPECT_FALSE(readCountry(reply).value().isFiltered()) << reply;
  EXPECT_FALSE(readCountry("<html>"));
}

}  // namespace
}  // namespace vetla
