#pragma once

#include <filesystem>
#include <memory>

#include "platform/assets/texture.h"

namespace vetla {

/// The frames of an Ogg Theora file. It is held packed, and unpacked a frame at a time.
class Film {
 public:
  /// A ContentError if the file holds no film.
  explicit Film(const std::filesystem::path& file);
  ~Film();

  int frameCount() const;
  double framesPerSecond() const;
  /// Each frame builds on the one before, so going back means unpacking from the start.
  Pixels frame(int index);
  /// Unpacks every frame: a ContentError if the file is damaged anywhere.
  void checkWhole();

 private:
  struct Decoder;
  std::unique_ptr<Decoder> decoder_;
};

}  // namespace vetla
