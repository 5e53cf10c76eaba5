#include "platform/assets/texture.h"

#include <fmt/core.h>
#include <stb_image.h>
#include <stb_image_write.h>

#include "platform/scene/value.h"

namespace vetla {
namespace {

constexpr int channels = 4;
constexpr int longestSide = 8192;

[[noreturn]] void failToRead(const std::filesystem::path& file) {
  const char* reason = stbi_failure_reason();
  throw ContentError(fmt::format("{}: not a readable picture ({})", file.string(), reason ? reason : "broken"));
}

Vec2 readSize(const std::filesystem::path& file) {
  int width = 0, height = 0;
  if (!stbi_info(file.c_str(), &width, &height, nullptr)) failToRead(file);
  if (std::max(width, height) > longestSide)
    throw ContentError(fmt::format("{}: a picture may be at most {} pixels a side", file.string(), longestSide));
  return {width, height};
}

}  // namespace

Color Pixels::at(int x, int y) const {
  const std::uint8_t* pixel = &rgba.at((std::size_t(y) * width + x) * channels);
  return {pixel[0] / 255.0f, pixel[1] / 255.0f, pixel[2] / 255.0f, pixel[3] / 255.0f};
}

Pixels Pixels::read(const std::filesystem::path& file) {
  Pixels pixels;
  const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> decoded(
      stbi_load(file.c_str(), &pixels.width, &pixels.height, nullptr, channels), stbi_image_free);
  if (!decoded) failToRead(file);
  pixels.rgba.assign(decoded.get(), decoded.get() + std::size_t(pixels.width) * pixels.height * channels);
  return pixels;
}

void Pixels::writePng(const std::filesystem::path& file) const {
  if (!stbi_write_png(file.c_str(), width, height, channels, rgba.data(), width * channels))
    throw std::runtime_error(fmt::format("{}: can't be written", file.string()));
}

Texture::Texture(std::filesystem::path file) : name_(file.string()), size_(readSize(file)), file_(std::move(file)) {}

Texture::Texture(std::string name, Pixels pixels)
    : name_(std::move(name)), size_(pixels.width, pixels.height), pixels_(std::move(pixels)) {}

Pixels Texture::pixels() const {
  if (file_.empty()) return pixels_;
  try {
    if (!use_.damaged()) return Pixels::read(file_);
  } catch (const ContentError& error) {
    use_.liveWithDamage(error.what(), "is drawn plain grey");
  }
  constexpr std::uint8_t grey = 128, opaque = 255;
  Pixels plain{int(size_.x), int(size_.y), {}};
  plain.rgba.resize(std::size_t(plain.width) * plain.height * channels, grey);
  for (std::size_t alpha = channels - 1; alpha < plain.rgba.size(); alpha += channels) plain.rgba[alpha] = opaque;
  return plain;
}

void Texture::replace(Pixels pixels) {
  size_ = {pixels.width, pixels.height};
  pixels_ = std::move(pixels);
  file_.clear();
  ++revision_;
}

}  // namespace vetla
