/*
 * Remembers which scene first named an asset, and reports damage to it once.
 */
#include "platform/assets/asset_use.h"

#include "platform/app/log.h"

namespace vetla {

void AssetUse::note(const std::string& origin) {
  if (origin_.empty()) origin_ = origin;
}

void AssetUse::liveWithDamage(std::string_view problem, std::string_view instead) const {
  // Just one thread gets false from the exchange, so two that find the damage together log one
  // line.
  if (damaged_.exchange(true)) return;
  const std::string where = origin_.empty() ? "" : origin_ + ": ";
  log::error("{}{}, so it {}; make it again with art/make", where, problem, instead);
}

}  // namespace vetla
