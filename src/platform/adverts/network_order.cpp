/*
 * Reads the mediation settings for the three kinds of advert from JSON and ranks networks by them.
 * The ranking is a sorted list in one mode, and in the other the same list with a randomly drawn
 * network moved to its front.
 */
#include "platform/adverts/network_order.h"

#include <algorithm>
#include <tuple>

#include "platform/app/random.h"
#include "platform/net/json.h"

namespace vetla {
namespace {

// Keeps sums of weights within an int for some two thousand networks.
constexpr int heaviestWeight = 1'000'000;

/// A desktop takes the order that is meant for Android.
Mediation readMediation(const Json& order, const std::string& kind) {
  Mediation mediation;
  // Any other number, or none, leaves the mode by order.
  if (order[kind + "Mediation"].integer() == 1) mediation.mode = Mediation::Mode::byPercentage;
  for (const Json& network : order["advertisers"].items()) {
    const Json& settings = network[kind + "Settings"];
    const int weight = settings["weightAndroid"].integer();
    mediation.places[network["advertiser"].integer()] = {
        settings["orderAndroid"].integer(),
        std::clamp(weight != 0 ? weight : settings["percentAndroid"].integer(), 0, heaviestWeight)};
  }
  return mediation;
}

}  // namespace

std::vector<int> Mediation::rank(std::vector<int> advertisers, Random& random) const {
  const auto placeOf = [this](int number) { return places.contains(number) ? places.at(number) : Place{}; };
  std::ranges::stable_sort(advertisers, {}, [&](int number) {
    const Place place = placeOf(number);
    // False sorts before true, so networks with a place come first. By percentage the order number
    // is ignored, and the negated weight puts the heaviest in front.
    return std::tuple(!places.contains(number), mode == Mode::byOrder ? place.order : 0, -place.weight);
  });

  int total = 0;
  for (const int number : advertisers) total += placeOf(number).weight;
  if (mode == Mode::byOrder || total == 0) return advertisers;
  auto drawn = advertisers.begin();
  // With weights 5, 3 and 2, a lot of 7 leaves 2 after the first and -1 after the second, so the
  // second is drawn. The lot never exceeds the total, so the walk stays inside the list.
  for (int lot = random.between(1, total); (lot -= placeOf(*drawn).weight) > 0;) ++drawn;
  // The drawn one moves to the front and the others keep their order behind it, as fallbacks.
  std::rotate(advertisers.begin(), drawn, drawn + 1);
  return advertisers;
}

std::optional<NetworkOrder> readNetworkOrder(std::string_view text) {
  const std::optional<Json> order = Json::parse(text);
  if (!order || !order->isObject()) return std::nullopt;
  return NetworkOrder{
      {readMediation(*order, "banner"), readMediation(*order, "interstitial"), readMediation(*order, "rewarded")}};
}

}  // namespace vetla
