#pragma once

#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/net/address.h"

namespace vetla {

/// Each fuzzer defines this, and hands the text to its reader.
void fuzz(std::string_view text);

inline void require(bool holds) {
  if (!holds) std::abort();
}

/// A link that would be opened holds nothing that a shell could trip over.
inline void requireSafe(std::string_view link) {
  require(safeLink(link).value_or("").find_first_of(std::string_view(" \n\"\0", 4)) == std::string::npos);
}

}  // namespace vetla

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t count) {
  vetla::fuzz({reinterpret_cast<const char*>(bytes), count});
  return 0;
}
