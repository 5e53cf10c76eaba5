/*
 * Converts pictures of brightness and colour differences to RGBA, whether their samples lie in
 * separate planes or are packed together.
 */
#include "platform/media/yuv.h"

#include <algorithm>

namespace vetla {

namespace {

// Adding 128 rounds to the nearest: brightness 235 gives 298 * 219 = 65262, which becomes 255.
std::uint8_t toByte(int in256ths) { return std::uint8_t(std::clamp((in256ths + 128) >> 8, 0, 255)); }

}  // namespace

YuvPicture YuvPicture::packed(const std::uint8_t* bytes, int width, int height, std::ptrdiff_t rowBytes) {
  // Pixels 0 and 1 take their brightness from bytes 0 and 2, and share bytes 1 and 3 for colour.
  return {.luma = {bytes, rowBytes, 2},
          .blue = {bytes + 1, rowBytes, 4, true},
          .red = {bytes + 3, rowBytes, 4, true},
          .width = width,
          .height = height};
}

/// By the weights of BT.601.
Pixels YuvPicture::toPixels() const {
  Pixels pixels{width, height, std::vector<std::uint8_t>(std::size_t(width) * height * 4)};
  std::uint8_t* out = pixels.rgba.data();
  for (int y = top; y < top + height; ++y) {
    for (int x = left; x < left + width; ++x) {
      const int light = 298 * (luma.at(x, y) - 16), u = blue.at(x, y) - 128, v = red.at(x, y) - 128;
      *out++ = toByte(light + 409 * v);
      *out++ = toByte(light - 100 * u - 208 * v);
      *out++ = toByte(light + 516 * u);
      *out++ = 255;
    }
  }
  return pixels;
}

}  // namespace vetla
