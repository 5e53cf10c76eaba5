#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/adverts/adverts.h"
#include "platform/scene/fields.h"

namespace vetla {

/// What the downloaded configuration says. In its text, the value of a key K lies between "KBegin" and "KLast".
struct AdvertConfiguration {
  std::string activeAds;  ///< Exactly "YES" switches adverts on.
  int adsCount = 3;
  std::string orderMediationLink;
  std::string ADMOBID, ADMOBbannerID, ADMOBinterstitialID, ADMOBrewardID;
  std::string FANbannerID, FANinterstitialID, FANrewardID;
  std::string OrvadGameID;
  std::string MAXsdkKey, MAXbannerID, MAXinterstitialID, MAXrewardID;
  std::string IsAppID, IsBannerID, IsInterstitialID, IsRewardID;
  std::string imageURL, gameURL;  ///< Of the cross-promotion popup.
  std::string rateUsLink, moreGamesLink, termsOfServiceLink;
  std::string isVending;  ///< Exactly "YES": adverts are mediated, and only for those who got the game from the store.
  std::string OrderFile;

  SCENE_FIELDS(activeAds, adsCount, orderMediationLink, ADMOBID, ADMOBbannerID, ADMOBinterstitialID, ADMOBrewardID,
               FANbannerID, FANinterstitialID, FANrewardID, OrvadGameID, MAXsdkKey, MAXbannerID, MAXinterstitialID,
               MAXrewardID, IsAppID, IsBannerID, IsInterstitialID, IsRewardID, imageURL, gameURL, rateUsLink,
               moreGamesLink, termsOfServiceLink, isVending, OrderFile)

  AdvertSetup advertSetup() const;
};

/// What stands in for the links that the configuration leaves empty.
struct DefaultLinks {
  std::string storePage, privacyPolicy;
};

struct ReadingOutcome {
  std::string_view brokenKey;  ///< Empty if all were read. This one and those after it have kept their values.
  bool promotionRead = false;
};

/// Empty if either marker is missing; nothing at all if the end marker comes only before the start marker.
std::optional<std::string_view> getBetween(std::string_view strSource, std::string_view strStart,
                                           std::string_view strEnd);
ReadingOutcome readAdvertConfiguration(std::string_view text, const DefaultLinks& defaults, AdvertConfiguration& into);

/// The part of the look-up service's reply that the game has a use for.
struct Country {
  std::string countrycode;

  /// Such a country gets its adverts from one network, without mediation.
  bool isFiltered() const;
};

/// Nothing unless the text is a JSON object.
std::optional<Country> readCountry(std::string_view text);

}  // namespace vetla
