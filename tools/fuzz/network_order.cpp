/*
 * Whatever order a text describes, ranking has to return the given networks with none lost, added
 * or repeated.
 */
#include "platform/adverts/network_order.h"

#include <algorithm>

#include "fuzzer.h"
#include "platform/app/random.h"

void vetla::fuzz(std::string_view text) {
  const std::optional<NetworkOrder> order = readNetworkOrder(text);
  if (!order) return;
  const std::vector networks{advertiser::ADMOB, advertiser::Orvad, advertiser::MAX, advertiser::FAN, advertiser::Is};
  // Seeded from the input's length, so a failing input fails again.
  Random random(text.size());
  for (const Mediation& mediation : order->byKind)
    require(std::ranges::is_permutation(mediation.rank(networks, random), networks));
}
