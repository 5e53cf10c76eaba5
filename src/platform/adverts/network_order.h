#pragma once

#include <array>
#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/adverts/network.h"

namespace vetla {

class Random;

/// Which network is asked first for one kind of advert.
struct Mediation {
  enum class Mode { byOrder, byPercentage };
  struct Place {
    int order = 0;   ///< Lowest first.
    int weight = 0;  ///< Its share of the draw, or else what breaks a tie.
  };

  Mode mode = Mode::byOrder;
  std::map<int, Place> places;  ///< By advertiser.

  /// `advertisers` in the order in which they are to be asked. Those without a place come last.
  std::vector<int> rank(std::vector<int> advertisers, Random& random) const;
};

struct NetworkOrder {
  std::array<Mediation, 3> byKind;

  const Mediation& operator[](AdvertKind kind) const { return byKind[std::size_t(kind)]; }
};

/// Nothing unless the text is a JSON object.
std::optional<NetworkOrder> readNetworkOrder(std::string_view text);

}  // namespace vetla
