#include "platform/render/gpu_textures.h"

#include <GLES2/gl2ext.h>
#include <fcntl.h>
#include <fmt/core.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <future>
#include <list>
#include <span>
#include <thread>

#include "platform/app/cores.h"

namespace vetla {
namespace {

using namespace std::chrono_literals;

void configure(GLuint sampler, GLint wrap, GLint shrinkFilter) {
  glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, wrap);
  glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, wrap);
  glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, shrinkFilter);
  glSamplerParameteri(sampler, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
}

/// Where each of a smaller row's pixels falls on the larger one, as a driver's linear filter takes it: the two that it
/// lies between, and the second one's weight.
struct Tap {
  int first, second;
  float weight;
};

std::vector<Tap> tapsOf(int larger, int smaller) {
  std::vector<Tap> taps(smaller);
  for (int i = 0; i < smaller; ++i) {
    const float at = std::max((float(i) + 0.5f) * float(larger) / float(smaller) - 0.5f, 0.0f);
    const int first = std::min(int(at), larger - 1);
    taps[i] = {first, std::min(first + 1, larger - 1), at - float(first)};
  }
  return taps;
}

/// Each pixel of a picture half as large in each way that it has more than one: as a driver's linear filter takes it.
Pixels halved(const Pixels& larger) {
  constexpr int channels = 4;
  Pixels smaller{std::max(larger.width / 2, 1), std::max(larger.height / 2, 1)};
  smaller.rgba.resize(std::size_t(smaller.width) * smaller.height * channels);
  const auto row = [&](int y) { return larger.rgba.data() + std::size_t(y) * larger.width * channels; };
  std::uint8_t* out = smaller.rgba.data();
  const auto evenOrOne = [](int side) { return side == 1 || side % 2 == 0; };
  if (evenOrOne(larger.width) && evenOrOne(larger.height)) {
    // Each pixel then lies halfway between two, and whole numbers give the filter's rounding exactly.
    const auto mean = [](int one, int other) { return (one + other + 1) >> 1; };
    for (int y = 0; y < smaller.height; ++y) {
      const std::uint8_t *top = row(std::min(2 * y, larger.height - 1)),
                         *bottom = row(std::min(2 * y + 1, larger.height - 1));
      for (int x = 0; x < smaller.width; ++x) {
        const int left = std::min(2 * x, larger.width - 1) * channels,
                  right = std::min(2 * x + 1, larger.width - 1) * channels;
        for (int channel = 0; channel < channels; ++channel)
          *out++ = std::uint8_t(mean(mean(top[left + channel], top[right + channel]),
                                     mean(bottom[left + channel], bottom[right + channel])));
      }
    }
    return smaller;
  }
  const std::vector<Tap> across = tapsOf(larger.width, smaller.width), down = tapsOf(larger.height, smaller.height);
  for (const Tap& vertical : down) {
    const std::uint8_t *top = row(vertical.first), *bottom = row(vertical.second);
    for (const Tap& horizontal : across)
      for (int channel = 0; channel < channels; ++channel) {
        const auto at = [&](const std::uint8_t* line, int x) { return float(line[x * channels + channel]); };
        // Rounded after each step, as the driver's filter rounds, so that they come out the same.
        const float upper =
            std::floor(glm::mix(at(top, horizontal.first), at(top, horizontal.second), horizontal.weight) + 0.5f);
        const float lower =
            std::floor(glm::mix(at(bottom, horizontal.first), at(bottom, horizontal.second), horizontal.weight) + 0.5f);
        *out++ = std::uint8_t(std::floor(glm::mix(upper, lower, vertical.weight) + 0.5f));
      }
  }
  return smaller;
}

/// How the driver keeps a picture.
enum class Format {
  full,      ///< Four bytes a texel.
  compact,   ///< Two bytes: five bits of red, six of green and five of blue.
  coverage,  ///< A byte: white, of this much cover.
  grey,      ///< Two bytes: a shade of grey, and its cover.
};

struct FormatOfGl {
  GLint stored;
  GLenum given, type;
  GLint rowAlignment;  ///< A row of an odd number of texels may be of no whole number of words.
};

FormatOfGl glFormatOf(Format format) {
  switch (format) {
    case Format::compact: return {GL_RGB565, GL_RGB, GL_UNSIGNED_SHORT_5_6_5, 2};
    case Format::coverage: return {GL_R8, GL_RED, GL_UNSIGNED_BYTE, 1};
    case Format::grey: return {GL_RG8, GL_RG, GL_UNSIGNED_BYTE, 2};
    case Format::full: break;
  }
  return {GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE, 4};
}

/// Each is read back as the colour and cover that it was given.
void swizzleFor(Format format) {
  std::array<GLint, 4> channels{GL_RED, GL_GREEN, GL_BLUE, GL_ALPHA};
  if (format == Format::coverage) channels = {GL_ONE, GL_ONE, GL_ONE, GL_RED};
  if (format == Format::grey) channels = {GL_RED, GL_RED, GL_RED, GL_GREEN};
  const std::array<GLenum, 4> reading{GL_TEXTURE_SWIZZLE_R, GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B,
                                      GL_TEXTURE_SWIZZLE_A};
  for (std::size_t i = 0; i < reading.size(); ++i) glTexParameteri(GL_TEXTURE_2D, reading[i], channels[i]);
}

/// The cover of each texel alone, or with its shade of grey before it.
std::vector<std::uint8_t> coverageOf(const Pixels& pixels, bool withGrey = false) {
  const std::size_t each = withGrey ? 2 : 1;
  std::vector<std::uint8_t> kept(pixels.rgba.size() / 4 * each);
  for (std::size_t i = 0; i < pixels.rgba.size() / 4; ++i) {
    if (withGrey) kept[2 * i] = pixels.rgba[4 * i];
    kept[each * i + each - 1] = pixels.rgba[4 * i + 3];
  }
  return kept;
}

/// Whether every texel is grey, or white.
bool isGrey(const Pixels& pixels, bool white = false) {
  constexpr std::uint8_t full = 255;
  for (std::size_t i = 0; i < pixels.rgba.size(); i += 4)
    if (pixels.rgba[i] != pixels.rgba[i + 1] || pixels.rgba[i] != pixels.rgba[i + 2] ||
        (white && pixels.rgba[i] != full))
      return false;
  return true;
}

bool isOpaque(const Pixels& pixels) {
  constexpr std::uint8_t opaque = 255;
  for (std::size_t alpha = 3; alpha < pixels.rgba.size(); alpha += 4)
    if (pixels.rgba[alpha] != opaque) return false;
  return true;
}

constexpr std::array<int, 3> compactSteps{31, 63, 31}, compactShifts{11, 5, 0};
constexpr int compactChannels = 3, stepBits = 8, step = 1 << stepBits;

/// What each byte of a channel wants, in whole 256ths of a compact step.
struct Wanted {
  std::array<std::array<int, 256>, compactChannels> of{};
  constexpr Wanted() {
    constexpr int full = 255;
    for (int channel = 0; channel < compactChannels; ++channel)
      for (int value = 0; value <= full; ++value)
        of[channel][value] = (value * compactSteps[channel] * step + full / 2) / full;
  }
};
constexpr Wanted wanted{};

/// One row, from left to right or the other way. What each texel loses goes on to the next one in the row, and to the
/// three below it, the one behind, the one under and the one ahead: `owed` is what this row was handed from the row
/// before, `owedNext` takes what the next row is handed. Both have a texel to spare at either end. Of what goes on
/// along the row and to the next, only the sums are kept as it goes, each written once where it is whole.
template <int ahead>
void compactRow(const std::uint8_t* texels, std::uint16_t* packed, int width, const int* owed, int* owedNext) {
  constexpr int channels = compactChannels;
  std::array<int, channels> onward{}, toUnder{}, toAhead{};
  for (int i = 0; i < width; ++i) {
    const int x = ahead > 0 ? i : width - 1 - i;
    const std::uint8_t* texel = texels + std::size_t(x) * 4;
    const int* owedHere = owed + std::size_t(x + 1) * channels;
    int* belowBehind = owedNext + std::size_t(x + 1 - ahead) * channels;
    unsigned bits = 0;
    for (int channel = 0; channel < channels; ++channel) {
      const int sought = wanted.of[channel][texel[channel]] + owedHere[channel] + onward[channel];
      const int level = std::clamp((sought + step / 2) >> stepBits, 0, compactSteps[channel]);
      const int left = sought - level * step;
      bits |= unsigned(level) << compactShifts[channel];
      const int along = left * 7 / 16, under = left * 5 / 16, behind = left * 3 / 16;
      onward[channel] = along;
      belowBehind[channel] = toUnder[channel] + behind;
      toUnder[channel] = toAhead[channel] + under;
      toAhead[channel] = left - along - under - behind;
    }
    packed[x] = std::uint16_t(bits);
  }
  const std::size_t last = ahead > 0 ? std::size_t(width) : 1;
  for (int channel = 0; channel < channels; ++channel) {
    owedNext[last * channels + channel] = toUnder[channel];
    owedNext[(last + ahead) * channels + channel] = toAhead[channel];
  }
}

/// Five bits of red, six of green and five of blue. What each texel loses is handed on to the texels after it, so that
/// over any few of them the colour comes out as it was: a smooth shade shows no steps, and nothing grows darker.
/// Reckoned in whole 256ths of a step, which is finer than any eye and keeps a large picture quick to make.
std::vector<std::uint16_t> compacted(const Pixels& pixels) {
  const int width = pixels.width;
  std::vector<std::uint16_t> packed(std::size_t(width) * pixels.height);
  std::vector<int> owed(std::size_t(width + 2) * compactChannels), owedNext(owed.size());
  for (int y = 0; y < pixels.height; ++y) {
    const std::uint8_t* texels = &pixels.rgba[std::size_t(y) * width * 4];
    std::uint16_t* row = &packed[std::size_t(y) * width];
    // Every other row runs the other way, so that what is handed on leans to neither side.
    if (y % 2)
      compactRow<-1>(texels, row, width, owed.data(), owedNext.data());
    else
      compactRow<1>(texels, row, width, owed.data(), owedNext.data());
    std::swap(owed, owedNext);
  }
  return packed;
}

}  // namespace

struct GpuTextures::Stored {
  struct Level {
    int width = 0, height = 0;
    std::vector<std::uint8_t> bytes;     ///< Four a texel; two for a grey picture, one for a white one.
    std::vector<std::uint16_t> compact;  ///< In place of `bytes`, in half the room of four.
    const void* kept = nullptr;          ///< In place of either, where it lies in the kept copy.

    const void* texels() const {
      return kept ? kept : !compact.empty() ? static_cast<const void*>(compact.data()) : bytes.data();
    }
  };

  /// The picture alone, or with each mipmap down to a single pixel. A grey or white picture keeps only the channels
  /// that differ. An opaque picture on the world's surfaces is kept compact, in half the memory: it is only ever seen
  /// lit and filtered, which leaves nothing of what that loses that an eye could find. A see-through one, a light map
  /// and a picture on the screen keep every bit.
  static Stored of(Pixels pixels, Sampling sampling, bool whiteThroughout) {
    std::vector<Pixels> pixelLevels;
    pixelLevels.push_back(std::move(pixels));
    if (sampling != Sampling::flat)
      while (pixelLevels.back().width > 1 || pixelLevels.back().height > 1)
        pixelLevels.push_back(halved(pixelLevels.back()));
    Stored stored;
    const Pixels& picture = pixelLevels.front();
    stored.format = whiteThroughout || isGrey(picture, true)           ? Format::coverage
                    : isGrey(picture)                                  ? Format::grey
                    : sampling == Sampling::tiled && isOpaque(picture) ? Format::compact
                                                                       : Format::full;
    for (Pixels& level : pixelLevels) {
      Level& made = stored.levels.emplace_back(Level{level.width, level.height});
      if (stored.format == Format::compact)
        made.compact = compacted(level);
      else if (stored.format != Format::full)
        made.bytes = coverageOf(level, stored.format == Format::grey);
      else
        made.bytes = std::move(level.rgba);
    }
    return stored;
  }

  /// Where `write` left it in `kept`, which it then holds on to; nothing if it was cut short or is not one.
  static std::optional<Stored> read(std::shared_ptr<const std::byte> kept, std::span<const std::byte> bytes) {
    const auto take = [&]<class T>(T& value) {
      if (bytes.size() < sizeof value) return false;
      std::memcpy(&value, bytes.data(), sizeof value);
      bytes = bytes.subspan(sizeof value);
      return true;
    };
    Stored stored;
    std::uint32_t format = 0, levels = 0;
    if (!take(format) || format > std::uint32_t(Format::grey) || !take(levels) || levels == 0 || levels > maxLevels)
      return {};
    stored.format = Format(format);
    for (std::uint32_t i = 0; i < levels; ++i) {
      Level& level = stored.levels.emplace_back();
      std::uint64_t size = 0;
      if (!take(level.width) || !take(level.height) || !take(size) || level.width <= 0 || level.height <= 0 ||
          size != std::uint64_t(level.width) * level.height * bytesOf(format) || size > bytes.size())
        return {};
      level.kept = bytes.data();
      bytes = bytes.subspan(size);
    }
    stored.kept_ = std::move(kept);
    return stored;
  }

  void write(std::ostream& out) const {
    writeWhole(out, std::uint32_t(format));
    writeWhole(out, std::uint32_t(levels.size()));
    for (const Level& level : levels) {
      writeWhole(out, level.width);
      writeWhole(out, level.height);
      writeWhole(out, std::uint64_t(level.width) * level.height * bytesOf(std::uint32_t(format)));
      out.write(static_cast<const char*>(level.texels()),
                std::streamsize(std::uint64_t(level.width) * level.height * bytesOf(std::uint32_t(format))));
    }
  }

  Format format = Format::full;
  std::vector<Level> levels;

 private:
  static constexpr std::uint32_t maxLevels = 16;

  static std::uint64_t bytesOf(std::uint32_t format) {
    switch (Format(format)) {
      case Format::coverage: return 1;
      case Format::compact:
      case Format::grey: return 2;
      case Format::full: break;
    }
    return 4;
  }

  template <class T>
  static void writeWhole(std::ostream& out, const T& value) {
    out.write(reinterpret_cast<const char*>(&value), sizeof value);
  }

  std::shared_ptr<const std::byte> kept_;  ///< The kept copy, mapped in, that the levels lie in.
};

namespace {

/// Where a picture from a file, sampled so, is kept, and what it says of the file that it was made from, so that one
/// made from an older file is made afresh, in its place. Empty if the file can't be looked at.
std::optional<std::pair<std::filesystem::path, std::string>> keptOf(const std::filesystem::path& folder,
                                                                    const std::filesystem::path& file,
                                                                    Sampling sampling) {
  // Raised with any change to how `Stored::of` makes a picture, or to how `write` lays it out, so that no copy made
  // the old way is read.
  constexpr int version = 1;
  std::error_code error;
  const std::uintmax_t bytes = std::filesystem::file_size(file, error);
  if (error) return {};
  const auto written = std::filesystem::last_write_time(file, error).time_since_epoch().count();
  if (error) return {};
  const std::string made = fmt::format("vetla picture {}\n{}\n{} {} {}\n", version, file.string(), bytes,
                                       std::int64_t(written), int(sampling));
  const std::string name = fmt::format("{}\n{}", file.string(), int(sampling));
  return std::pair(folder / fmt::format("{:016x}.picture", std::hash<std::string>()(name)), made);
}

/// The whole of a kept copy, mapped in rather than read, so that the driver copies its levels straight from the
/// files' pages; empty if it can't be.
std::pair<std::shared_ptr<const std::byte>, std::size_t> mapped(const std::filesystem::path& file) {
  const int descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (descriptor < 0) return {};
  struct stat about {};
  void* start = MAP_FAILED;
  if (fstat(descriptor, &about) == 0 && about.st_size > 0)
    start = mmap(nullptr, std::size_t(about.st_size), PROT_READ, MAP_PRIVATE | MAP_POPULATE, descriptor, 0);
  close(descriptor);
  if (start == MAP_FAILED) return {};
  const std::size_t size = std::size_t(about.st_size);
  return {std::shared_ptr<const std::byte>(static_cast<const std::byte*>(start),
                                           [size](const std::byte* at) { munmap(const_cast<std::byte*>(at), size); }),
          size};
}

}  // namespace

struct GpuTextures::Expected {
  Picture picture;
  Sampling sampling;
  unsigned revision;  ///< Of the picture that is being decoded.
  std::future<Stored> stored;
};

GpuTextures::GpuTextures(bool fineFiltering, std::filesystem::path kept) : kept_(std::move(kept)) {
  constexpr float fineAnisotropy = 8;
  const GLint betweenMipmaps = fineFiltering ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR_MIPMAP_NEAREST;
  configure(samplers_[int(Sampling::tiled)], GL_REPEAT, betweenMipmaps);
  configure(samplers_[int(Sampling::flat)], GL_CLAMP_TO_EDGE, GL_LINEAR);
  configure(samplers_[int(Sampling::shrunk)], GL_CLAMP_TO_EDGE, betweenMipmaps);
  if (fineFiltering && gl::hasExtension("GL_EXT_texture_filter_anisotropic"))
    glSamplerParameterf(samplers_[int(Sampling::tiled)], GL_TEXTURE_MAX_ANISOTROPY_EXT, fineAnisotropy);
}

GpuTextures::~GpuTextures() = default;

void GpuTextures::prepare(std::vector<Preparing> pictures) {
  std::erase_if(pictures, [&](const Preparing& job) { return !job.picture || cache_.copyOf(job.picture).revision; });
  // What is prepared here is no longer only expected.
  std::erase_if(expected_, [&](const Expected& expected) {
    return std::ranges::any_of(pictures, [&](const Preparing& job) { return job.picture == expected.picture; });
  });
  // A picture that is also drawn with mipmaps gets them.
  std::ranges::sort(pictures, [](const Preparing& one, const Preparing& other) {
    return std::pair(one.picture, one.sampling == Sampling::flat) <
           std::pair(other.picture, other.sampling == Sampling::flat);
  });
  pictures.erase(std::unique(pictures.begin(), pictures.end(),
                             [](const Preparing& one, const Preparing& other) { return one.picture == other.picture; }),
                 pictures.end());

  // The largest are begun first and each is uploaded as it is ready, so that no large one holds the others up.
  std::ranges::sort(pictures, std::greater(),
                    [](const Preparing& job) { return job.picture->size().x * job.picture->size().y; });
  std::list<std::pair<Picture, std::future<Stored>>> decoding;
  const auto isReady = [](const auto& job) { return job.second.wait_for(0s) == std::future_status::ready; };
  const std::size_t atOnce = usableCores() + 1;
  for (auto next = pictures.begin(); next != pictures.end() || !decoding.empty();) {
    for (; next != pictures.end() && decoding.size() < atOnce; ++next)
      decoding.emplace_back(next->picture, std::async(std::launch::async, [this, job = *next] {
                              return made(*job.picture, job.sampling);
                            }));
    const auto job = std::find_if(decoding.begin(), std::prev(decoding.end()), isReady);
    cache_.copyOf(job->first).store(job->second.get(), job->first->revision());
    decoding.erase(job);
  }
}

void GpuTextures::expect(const Picture& picture, Sampling sampling) {
  if (!picture || cache_.copyOf(picture).revision ||
      std::ranges::any_of(expected_, [&](const Expected& expected) { return expected.picture == picture; }))
    return;
  expected_.push_back({picture, sampling, picture->revision(),
                       std::async(std::launch::async, [this, picture, sampling] { return made(*picture, sampling); })});
}

void GpuTextures::forgetUnused() {
  cache_.forgetUnused();
  std::erase_if(expected_, [](const Expected& expected) { return expected.picture.use_count() == 1; });
}

void GpuTextures::bind(int unit, const Picture& picture, Sampling sampling) {
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindSampler(unit, samplers_[int(sampling)]);
  Copy& copy = bindCurrentCopy(picture, sampling);
  copy.shown = true;
  // One that is drawn into, or that changes, makes its mipmaps anew.
  if (sampling != Sampling::flat && !copy.fixedSize && !std::exchange(copy.hasMipmaps, true))
    glGenerateMipmap(GL_TEXTURE_2D);
}

bool GpuTextures::takeWasShown(const Picture& picture) { return std::exchange(cache_.copyOf(picture).shown, false); }

void GpuTextures::drawInto(const Picture& picture) {
  Copy& copy = cache_.copyOf(picture);
  if (copy.revision != picture->revision() || copy.fixedSize) copy.upload(*picture);
  copy.hasMipmaps = false;
  glBindTexture(GL_TEXTURE_2D, 0);
  if (copy.target) return glBindFramebuffer(GL_FRAMEBUFFER, copy.target->framebuffer);

  const Target& target = copy.target.emplace();
  glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
  glBindRenderbuffer(GL_RENDERBUFFER, target.depth);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, picture->size().x, picture->size().y);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, target.depth);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, copy.texture, 0);
}

GpuTextures::Copy& GpuTextures::bindCurrentCopy(const Picture& picture, Sampling sampling) {
  Copy& copy = cache_.copyOf(picture);
  if (!copy.revision)
    copy.store(storedOf(picture, sampling), picture->revision());
  else if (copy.revision != picture->revision())
    copy.upload(*picture);
  glBindTexture(GL_TEXTURE_2D, copy.texture);
  return copy;
}

GpuTextures::Stored GpuTextures::storedOf(const Picture& picture, Sampling sampling) {
  const auto expected =
      std::ranges::find_if(expected_, [&](const Expected& expected) { return expected.picture == picture; });
  if (expected == expected_.end() || expected->sampling != sampling || expected->revision != picture->revision()) {
    if (expected != expected_.end()) expected_.erase(expected);
    return made(*picture, sampling);
  }
  Stored stored = expected->stored.get();
  expected_.erase(expected);
  return stored;
}

GpuTextures::Stored GpuTextures::made(const Texture& picture, Sampling sampling) const {
  const auto kept = kept_.empty() || picture.file().empty() ? std::nullopt : keptOf(kept_, picture.file(), sampling);
  if (kept) {
    auto [copy, size] = mapped(kept->first);
    const std::span<const std::byte> bytes(copy.get(), copy ? size : 0);
    const std::string& said = kept->second;
    if (bytes.size() >= said.size() && std::memcmp(bytes.data(), said.data(), said.size()) == 0)
      if (std::optional<Stored> stored = Stored::read(std::move(copy), bytes.subspan(said.size())))
        return std::move(*stored);
  }
  Stored stored = Stored::of(picture.pixels(), sampling, picture.whiteThroughout);
  if (!kept || picture.use().damaged()) return stored;
  // Written whole under a name of its own, and then renamed, so that a run stopped halfway, or another thread making
  // the same picture, leaves no part of one where a whole one is looked for.
  std::error_code error;
  std::filesystem::create_directories(kept_, error);
  const std::filesystem::path writing =
      kept->first.string() + fmt::format(".{}.{}", getpid(), std::hash<std::thread::id>()(std::this_thread::get_id()));
  {
    std::ofstream out(writing, std::ios::binary | std::ios::trunc);
    out.write(kept->second.data(), std::streamsize(kept->second.size()));
    stored.write(out);
    if (!out.flush()) {
      out.close();
      std::filesystem::remove(writing, error);
      return stored;
    }
  }
  std::filesystem::rename(writing, kept->first, error);
  if (error) std::filesystem::remove(writing, error);
  return stored;
}

void GpuTextures::Copy::store(const Stored& stored, unsigned newRevision) {
  const FormatOfGl format = glFormatOf(stored.format);
  const std::vector<Stored::Level>& levels = stored.levels;
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexStorage2D(GL_TEXTURE_2D, GLsizei(levels.size()), format.stored, levels[0].width, levels[0].height);
  swizzleFor(stored.format);
  glPixelStorei(GL_UNPACK_ALIGNMENT, format.rowAlignment);
  for (std::size_t level = 0; level < levels.size(); ++level) {
    const Stored::Level& made = levels[level];
    glTexSubImage2D(GL_TEXTURE_2D, GLint(level), 0, 0, made.width, made.height, format.given, format.type,
                    made.texels());
  }
  glPixelStorei(GL_UNPACK_ALIGNMENT, glFormatOf(Format::full).rowAlignment);
  revision = newRevision;
  hasMipmaps = levels.size() > 1;
  fixedSize = true;
}

void GpuTextures::Copy::upload(const Texture& picture) {
  // A fixed size is for ever; a new texture takes the new picture.
  if (std::exchange(fixedSize, false)) texture = gl::Texture();
  glBindTexture(GL_TEXTURE_2D, texture);
  const Format kind = picture.whiteThroughout ? Format::coverage : Format::full;
  const FormatOfGl format = glFormatOf(kind);
  swizzleFor(kind);
  glPixelStorei(GL_UNPACK_ALIGNMENT, format.rowAlignment);
  const glm::ivec2 size(picture.size());
  if (!picture.cover().empty()) {
    glTexImage2D(GL_TEXTURE_2D, 0, format.stored, size.x, size.y, 0, format.given, format.type, picture.cover().data());
  } else {
    const Pixels pixels = picture.pixels();
    glTexImage2D(GL_TEXTURE_2D, 0, format.stored, pixels.width, pixels.height, 0, format.given, format.type,
                 kind == Format::coverage ? coverageOf(pixels).data() : pixels.rgba.data());
  }
  glPixelStorei(GL_UNPACK_ALIGNMENT, glFormatOf(Format::full).rowAlignment);
  revision = picture.revision();
  hasMipmaps = false;
}

}  // namespace vetla
