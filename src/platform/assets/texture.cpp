/*
 * Loads PNG and JPEG files and holds a picture in one of three forms: a file to decode on demand,
 * RGBA bytes, or one cover byte a pixel. A file's bytes pass the checks in readBytes before
 * stb_image sees them, once when the texture is made and its header measured, and again when its
 * pixels are decoded. Texture::pixels looks for a cover first, then a file, then the bytes in
 * memory, so whatever changes the form must clear the others. Each replacement or repaint raises
 * the revision.
 */
#include "platform/assets/texture.h"

#include <fmt/core.h>
#include <stb_image.h>
#include <stb_image_write.h>

#include <array>
#include <fstream>

#include "platform/scene/value.h"

namespace vetla {
namespace {

constexpr int channels = 4;
constexpr int longestSide = 8192;

// Call it straight after the stb_image call that failed, since the library remembers only its
// latest reason.
[[noreturn]] void failToRead(const std::filesystem::path& file) {
  const char* reason = stbi_failure_reason();
  throw ContentError(fmt::format("{}: not a readable picture ({})", file.string(), reason ? reason : "broken"));
}

/// Only a PNG or a JPEG reaches the decoder, which would also take other kinds.
std::vector<std::uint8_t> readBytes(const std::filesystem::path& file) {
  constexpr std::string_view png = "\x89PNG", jpeg = "\xff\xd8";
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(file, error);
  // On an error file_size returns the largest number there is, so the buffer is left empty instead
  // of being sized by it.
  std::vector<std::uint8_t> bytes(error ? 0 : size);
  if (error || !std::ifstream(file, std::ios::binary).read(reinterpret_cast<char*>(bytes.data()), std::ssize(bytes)))
    throw ContentError(fmt::format("{}: this picture can't be read", file.string()));
  // At most four bytes are viewed, so an empty or very short file simply matches neither
  // signature.
  const std::string_view start(reinterpret_cast<const char*>(bytes.data()), std::min<std::size_t>(bytes.size(), 4));
  if (!start.starts_with(png) && !start.starts_with(jpeg))
    throw ContentError(fmt::format("{}: not a PNG or JPEG picture", file.string()));
  // A PNG passes this too, as the check answers true for whatever does not begin as a JPEG.
  if (!jpegTablesAreSound(bytes))
    throw ContentError(fmt::format("{}: not a readable picture (its Huffman tables are broken)", file.string()));
  return bytes;
}

Vec2 readSize(const std::filesystem::path& file) {
  const std::vector<std::uint8_t> bytes = readBytes(file);
  int width = 0, height = 0;
  if (!stbi_info_from_memory(bytes.data(), int(bytes.size()), &width, &height, nullptr)) failToRead(file);
  if (std::max(width, height) > longestSide)
    throw ContentError(fmt::format("{}: a picture may be at most {} pixels a side", file.string(), longestSide));
  return {width, height};
}

}  // namespace

// Walks the segments up to the first scan as the decoder does. Among the scans every marker is found by its two bytes,
// which nothing else there can hold.
bool jpegTablesAreSound(std::span<const std::uint8_t> bytes) {
  constexpr int marker = 0xFF, startOfImage = 0xD8, endOfImage = 0xD9, startOfScan = 0xDA, huffmanTables = 0xC4;
  constexpr int mostCodes = 256, countsBytes = 16, lastCoefficient = 63;
  // Past the end this gives 0, which is no marker, so the loops over fill bytes stop there.
  const auto at = [&](std::size_t i) -> int { return i < bytes.size() ? bytes[i] : 0; };  // As the decoder reads.
  const auto lengthAt = [&](std::size_t i) { return at(i) << 8 | at(i + 1); };
  std::size_t next = 1;
  while (at(next) == marker) ++next;
  if (at(0) != marker || at(next++) != startOfImage) return true;
  // The index is the table's class times 4 plus its number: a table byte of 0x11 sets entry 1 * 4
  // + 1 = 5.
  std::array<bool, 8> given{};  // Four tables for the first coefficient of each block, and four for the others.
  bool inScans = false;
  while (next < bytes.size()) {
    if (bytes[next++] != marker) continue;
    while (at(next) == marker) ++next;
    const int kind = at(next++);
    if (kind == endOfImage) return true;
    if (kind == huffmanTables) {
      std::size_t table = next + 2;
      // The length counts its own two bytes, hence the 2 taken off. With a length of 31, 29 bytes
      // are left, and a table of 12 codes uses 1 + 16 + 12 = 29 of them. The tests on class and
      // number keep the index into `given` at 7 or below.
      for (int left = lengthAt(next) - 2; left > 0 && at(table) >> 4 <= 1 && (at(table) & 15) <= 3;) {
        int codes = 0;
        for (int i = 1; i <= countsBytes; ++i) codes += at(table + i);
        if (codes > mostCodes) return false;
        given.at((at(table) >> 4) * 4 + (at(table) & 15)) = true;
        table += 1 + countsBytes + codes;
        left -= 1 + countsBytes + codes;
      }
      // The walk goes on from where the tables ended, not from where the declared length would put
      // it.
      next = table;
      continue;
    }
    if (kind == startOfScan) {
      inScans = true;
      // After two bytes of length and one for the count, each component takes two bytes: with
      // three of them the spectrum starts at next + 9.
      const std::size_t components = at(next + 2), spectrum = next + 3 + 2 * components;
      // A scan over 0 to 63 needs both kinds of table, one over 0 to 0 only the first kind.
      const bool firstCoefficient = at(spectrum) == 0, others = at(spectrum + 1) > 0;
      for (std::size_t i = 0; i < components; ++i) {
        const int tables = at(next + 4 + 2 * i);
        if ((firstCoefficient && !given.at((tables >> 4) & 3)) || (others && !given.at(4 + (tables & 3)))) return false;
      }
      if (at(spectrum + 1) > lastCoefficient) return true;  // The decoder refuses it.
    }
    // Before the first scan a segment is jumped by its length, so its contents are not taken for
    // markers. Afterwards the walk goes byte by byte.
    if (!inScans && kind != 0) next += lengthAt(next);
  }
  return true;
}

Color Pixels::at(int x, int y) const {
  // x must be below width: in a picture 10 wide, (10, 0) is index 10, the first pixel of the next
  // row.
  const std::uint8_t* pixel = &rgba.at((std::size_t(y) * width + x) * channels);
  return {pixel[0] / 255.0f, pixel[1] / 255.0f, pixel[2] / 255.0f, pixel[3] / 255.0f};
}

Pixels Pixels::read(const std::filesystem::path& file) {
  const std::vector<std::uint8_t> bytes = readBytes(file);
  Pixels pixels;
  const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> decoded(
      stbi_load_from_memory(bytes.data(), int(bytes.size()), &pixels.width, &pixels.height, nullptr, channels),
      stbi_image_free);
  if (!decoded) failToRead(file);
  pixels.rgba.assign(decoded.get(), decoded.get() + std::size_t(pixels.width) * pixels.height * channels);
  return pixels;
}

void Pixels::writePng(const std::filesystem::path& file) const {
  if (!stbi_write_png(file.c_str(), width, height, channels, rgba.data(), width * channels))
    throw std::runtime_error(fmt::format("{}: can't be written", file.string()));
}

// Members are initialised in the order the class declares them, so the name and size are taken
// from `file` before it is moved away. Moving `file_` above them would break this.
Texture::Texture(std::filesystem::path file) : name_(file.string()), size_(readSize(file)), file_(std::move(file)) {}

Texture::Texture(std::string name, Pixels pixels)
    : name_(std::move(name)), size_(pixels.width, pixels.height), pixels_(std::move(pixels)) {}

Texture::Texture(std::string name, glm::ivec2 size, std::vector<std::uint8_t> cover)
    : whiteThroughout(true), name_(std::move(name)), size_(size), cover_(std::move(cover)) {}

Pixels Texture::pixels() const {
  if (!cover_.empty()) {
    constexpr std::uint8_t white = 255;
    Pixels covered{int(size_.x), int(size_.y), std::vector<std::uint8_t>(cover_.size() * channels, white)};
    // Cover goes into the alpha byte: pixel 2 fills byte 2 * 4 + 3 = 11.
    for (std::size_t i = 0; i < cover_.size(); ++i) covered.rgba[i * channels + channels - 1] = cover_[i];
    return covered;
  }
  if (file_.empty()) return pixels_;
  try {
    // Once the use counts as damaged, the file is not tried again and the grey below is returned.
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

// The cover and file must be emptied, because `pixels` prefers both to `pixels_` and would go on
// returning the old picture.
void Texture::replace(Pixels pixels) {
  size_ = {pixels.width, pixels.height};
  pixels_ = std::move(pixels);
  file_.clear();
  cover_.clear();
  ++revision_;
}

// The revision rises at the call, not when bytes are written, so call this anew for each repaint
// instead of keeping the reference. `size_` is not updated here, so keep the dimensions as they
// are.
Pixels& Texture::repaint() {
  ++revision_;
  return pixels_;
}

std::vector<std::uint8_t>& Texture::repaintCover() {
  ++revision_;
  return cover_;
}

}  // namespace vetla
