/*
 * Reads any text as a country reply and filters what it yields.
 */
#include "fuzzer.h"
#include "services/advert_configuration.h"

void vetla::fuzz(std::string_view text) {
  if (const std::optional<Country> country = readCountry(text)) country->isFiltered();
}
