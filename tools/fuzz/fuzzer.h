#pragma once

#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string_view>

#include "platform/net/address.h"

namespace vetla {

/// Each fuzzer defines this, and hands the text to its reader.
void fuzz(std::string_view text);

inline void require(bool holds) {
  if (!holds) std::abort();
}

/// Each number of a vector or a rotation is.
template <class Numbers>
bool finite(const Numbers& numbers) {
  for (int i = 0; i < Numbers::length(); ++i)
    if (!std::isfinite(numbers[i])) return false;
  return true;
}

/// For a reader of files: a folder of this run's own, gone when the fuzzer ends.
inline const std::filesystem::path& ownFolder() {
  struct Folder {
    Folder() { std::filesystem::create_directories(path); }
    ~Folder() { std::filesystem::remove_all(path); }
    std::filesystem::path path = std::filesystem::temp_directory_path() / ("vetla-fuzz-" + std::to_string(getpid()));
  };
  static const Folder folder;
  return folder.path;
}

/// The input as a file in that folder.
inline std::filesystem::path written(std::string_view bytes, const std::filesystem::path& name) {
  const std::filesystem::path file = ownFolder() / name;
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary | std::ios::trunc).write(bytes.data(), std::streamsize(bytes.size()));
  return file;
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
