/*
 * Turns the downloaded configuration text into an AdvertConfiguration, and the reply of a country
 * look-up into a Country. readAdvertConfiguration() walks the `keys` table in order, cuts each
 * value out with getBetween() and writes it through the entry's member pointer, stopping at the
 * first broken key. What was written before that stays, so the order of the table matters.
 * advertSetup() arranges the stored ids by network.
 */
#include "services/advert_configuration.h"

#include <algorithm>
#include <charconv>

#include "platform/net/address.h"
#include "platform/net/json.h"

namespace vetla {

namespace {

using Values = AdvertConfiguration;

struct Key {
  std::string_view name;
  std::string Values::*text;  ///< Null for the one number.
  // Used when the value comes out empty, which includes a key whose markers are missing.
  std::string DefaultLinks::*fallback = nullptr;
};

/// In the order in which they are read.
constexpr Key keys[] = {
    {"activeAds", &Values::activeAds},
    {"showAdsCount", nullptr},
    {"orderMediationLink", &Values::orderMediationLink},
    {"ADMOBID", &Values::ADMOBID},
    {"ADMOBban", &Values::ADMOBbannerID},
    {"ADMOBinter", &Values::ADMOBinterstitialID},
    {"ADMOBrew", &Values::ADMOBrewardID},
    {"FANban", &Values::FANbannerID},
    {"FANinter", &Values::FANinterstitialID},
    {"FANrew", &Values::FANrewardID},
    {"OrvadGameID", &Values::OrvadGameID},
    {"MAXsdkKeyban", &Values::MAXsdkKey},
    {"MAXban", &Values::MAXbannerID},
    {"MAXinter", &Values::MAXinterstitialID},
    {"MAXrew", &Values::MAXrewardID},
    {"IsAppID", &Values::IsAppID},
    {"IsBannerID", &Values::IsBannerID},
    {"IsInterstitialID", &Values::IsInterstitialID},
    {"IsRewardID", &Values::IsRewardID},
    {"imageURL", &Values::imageURL},
    {"gameURL", &Values::gameURL},
    {"rateUsLink", &Values::rateUsLink, &DefaultLinks::storePage},
    {"moreGamesLink", &Values::moreGamesLink, &DefaultLinks::storePage},
    {"termsOfServiceLink", &Values::termsOfServiceLink, &DefaultLinks::privacyPolicy},
    {"isVending", &Values::isVending},
    {"OrderFile", &Values::OrderFile},
};

/// Leaves `number` alone unless the whole text is one.
bool readInteger(std::string_view text, int& number) {
  text = trimmed(text);
  // from_chars() takes a minus but no plus, so "+5" loses its sign and gives 5, while "+-5" keeps
  // its plus and is refused.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  int value = 0;
  const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
  // "12a" stops short of the end, and an empty or overflowing text sets an error.
  if (error != std::errc() || end != text.end()) return false;
  number = value;
  return true;
}

}  // namespace

AdvertSetup AdvertConfiguration::advertSetup() const {
  const auto orZeros = [](const std::string& id) { return id.empty() ? "0000000000" : id; };
  return {
      {{advertiser::ADMOB, {"", ADMOBbannerID, ADMOBinterstitialID, ADMOBrewardID}},
       {advertiser::Orvad, {OrvadGameID}},
       {advertiser::MAX, {orZeros(MAXsdkKey), orZeros(MAXbannerID), orZeros(MAXinterstitialID), orZeros(MAXrewardID)}},
       {advertiser::FAN, {"", FANbannerID, FANinterstitialID, FANrewardID}},
       {advertiser::Is, {IsAppID, IsBannerID, IsInterstitialID, IsRewardID}}},
      OrderFile};
}

std::optional<std::string_view> getBetween(std::string_view strSource, std::string_view strStart,
                                           std::string_view strEnd) {
  const std::size_t start = strSource.find(strStart);
  // The end marker is sought in the whole text here, but only after the start marker below: "KLast
  // KBegin5" passes this line and then gives nullopt.
  if (start == strSource.npos || strSource.find(strEnd) == strSource.npos) return "";
  const std::string_view rest = strSource.substr(start + strStart.size());
  const std::size_t length = rest.find(strEnd);
  if (length == rest.npos) return std::nullopt;
  return rest.substr(0, length);
}

ReadingOutcome readAdvertConfiguration(std::string_view text, const DefaultLinks& defaults, AdvertConfiguration& into) {
  bool promotionRead = false;
  for (const Key& key : keys) {
    // The markers are found as plain substrings, so a new key must not be the tail of another's
    // name: "ban" would match inside "FANbanBegin".
    const std::string name(key.name);
    const std::optional<std::string_view> value = getBetween(text, name + "Begin", name + "Last");
    // A missing text key reads as empty and the loop goes on, but a missing count is no integer
    // and ends the reading.
    if (!value || (!key.text && !readInteger(*value, into.adsCount))) return {key.name, promotionRead};
    if (key.text) into.*key.text = value->empty() && key.fallback ? defaults.*key.fallback : *value;
    // `gameURL` follows `imageURL` in the table, so both are in place by now even if a later key
    // is broken.
    promotionRead |= key.text == &Values::gameURL;
  }
  return {"", promotionRead};
}

bool Country::isFiltered() const {
  constexpr std::string_view filtered[] = {"MA0", "AZ", "BD", "IN", "PK"};
  return std::ranges::count(filtered, countrycode) > 0;
}

std::optional<Country> readCountry(std::string_view text) {
  const std::optional<Json> reply = Json::parse(text);
  if (!reply || !reply->isObject()) return std::nullopt;
  return Country{(*reply)["countrycode"].text()};
}

}  // namespace vetla
