#pragma once

#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace vetla {

/// Each fuzzer defines this, and hands the text to its reader.
void fuzz(std::string_view text);

inline void require(bool holds) {
  if (!holds) std::abort();
}

}  // namespace vetla

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t count) {
  vetla::fuzz({reinterpret_cast<const char*>(bytes), count});
  return 0;
}
