#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/assets/texture.h"

namespace vetla {

/// A picture as films and cameras keep it: brightness and two colour differences, in the range of television.
struct YuvPicture {
  struct Plane {
    const std::uint8_t* first = nullptr;
    std::ptrdiff_t rowStep = 0, sampleStep = 1;
    bool halfWidth = false, halfHeight = false;  ///< One sample serves two pixels.

    int at(int x, int y) const { return first[(y >> halfHeight) * rowStep + (x >> halfWidth) * sampleStep]; }
  };

  Plane luma, blue, red;
  int width = 0, height = 0;
  int left = 0, top = 0;  ///< Where it begins in the planes.

  /// Two pixels in four bytes: Y, U, Y, V.
  static YuvPicture packed(const std::uint8_t* bytes, int width, int height, std::ptrdiff_t rowBytes);

  Pixels toPixels() const;
};

}  // namespace vetla
