/*
 * Reads any text as an advert configuration and passes the values on to the code that takes them
 * apart, requiring that each link passes requireSafe.
 */
#include "services/advert_configuration.h"

#include "fuzzer.h"
#include "platform/adverts/network_order.h"

void vetla::fuzz(std::string_view text) {
  AdvertConfiguration values;
  readAdvertConfiguration(text, {"store", "policy"}, values);
  readNetworkOrder(values.OrderFile);
  values.advertSetup();
  isLoopback(values.imageURL);
  localFile(values.imageURL, "root");
  for (const std::string& link : {values.gameURL, values.rateUsLink, values.moreGamesLink, values.termsOfServiceLink})
    requireSafe(link);
}
