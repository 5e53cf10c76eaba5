/*
 * Reads any text as a list of promoted games and checks each one's addresses.
 */
#include "services/games_list.h"

#include "fuzzer.h"

void vetla::fuzz(std::string_view text) {
  const auto games = JsonHelper::GetArray<PromotedGame>(text);
  for (const PromotedGame& game : games.value_or(std::vector<PromotedGame>())) {
    requireSafe(game.GameUrl);
    isLoopback(game.IconUrl);
  }
}
