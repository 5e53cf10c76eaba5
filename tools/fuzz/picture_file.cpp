#include "fuzzer.h"
#include "platform/assets/texture.h"
#include "platform/scene/value.h"

// A picture is refused at its header, or decodes to as many pixels as its header said, or is refused as damaged.
void vetla::fuzz(std::string_view bytes) {
  try {
    const std::filesystem::path file = written(bytes, "input.png");
    const Texture picture(file);
    const Pixels pixels = Pixels::read(file);
    require(Vec2(pixels.width, pixels.height) == picture.size());
    require(pixels.rgba.size() == std::size_t(pixels.width) * pixels.height * 4);
  } catch (const ContentError&) {
  }
}
