/*
 * Builds a promoted game from a JSON record, leaving its icon absent.
 */
#include "services/games_list.h"

namespace vetla {

PromotedGame PromotedGame::from(const Json& record) {
  return {record["Name"].text(), record["Description"].text(), record["IconUrl"].text(), record["GameUrl"].text()};
}

}  // namespace vetla
