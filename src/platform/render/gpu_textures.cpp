#include "platform/render/gpu_textures.h"

#include <GLES2/gl2ext.h>

#include <algorithm>
#include <future>
#include <list>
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

/// Five bits of red, six of green and five of blue. What each texel loses is handed on to the texels after it, so that
/// over any few of them the colour comes out as it was: a smooth shade shows no steps, and nothing grows darker.
/// Reckoned in whole 256ths of a step, which is finer than any eye and keeps a large picture quick to make.
std::vector<std::uint16_t> compacted(const Pixels& pixels) {
  constexpr std::array<int, 3> steps{31, 63, 31}, shifts{11, 5, 0};
  constexpr int stepBits = 8, step = 1 << stepBits, channels = 3, full = 255;
  const int width = pixels.width;
  std::vector<std::uint16_t> packed(std::size_t(width) * pixels.height);
  // What each channel of each texel of this row and the next is owed, with a texel to spare at either end.
  std::vector<int> owed(std::size_t(width + 2) * channels), owedNext(owed.size());
  for (int y = 0; y < pixels.height; ++y) {
    // Every other row runs the other way, so that what is handed on leans to neither side.
    const int ahead = y % 2 ? -1 : 1;
    for (int i = 0; i < width; ++i) {
      const int x = ahead > 0 ? i : width - 1 - i;
      const std::uint8_t* texel = &pixels.rgba[(std::size_t(y) * width + x) * 4];
      std::uint16_t bits = 0;
      for (int channel = 0; channel < channels; ++channel) {
        const std::size_t at = std::size_t(x + 1) * channels + channel;
        const std::size_t next = at + ahead * channels, behind = at - ahead * channels;
        const int wanted = (texel[channel] * steps[channel] * step + full / 2) / full + owed[at];
        const int level = std::clamp((wanted + step / 2) >> stepBits, 0, steps[channel]);
        const int left = wanted - level * step;
        bits = std::uint16_t(bits | level << shifts[channel]);
        const int onward = left * 7 / 16, below = left * 5 / 16, belowBehind = left * 3 / 16;
        owed[next] += onward;
        owedNext[behind] += belowBehind;
        owedNext[at] += below;
        owedNext[next] += left - onward - below - belowBehind;
      }
      packed[std::size_t(y) * width + x] = bits;
    }
    std::swap(owed, owedNext);
    std::ranges::fill(owedNext, 0);
  }
  return packed;
}

}  // namespace

struct GpuTextures::Stored {
  struct Level {
    int width = 0, height = 0;
    std::vector<std::uint8_t> bytes;     ///< Four a texel; two for a grey picture, one for a white one.
    std::vector<std::uint16_t> compact;  ///< In place of `bytes`, in half the room of four.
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

  Format format = Format::full;
  std::vector<Level> levels;
};

GpuTextures::GpuTextures(bool fineFiltering) {
  constexpr float fineAnisotropy = 8;
  const GLint betweenMipmaps = fineFiltering ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR_MIPMAP_NEAREST;
  configure(samplers_[int(Sampling::tiled)], GL_REPEAT, betweenMipmaps);
  configure(samplers_[int(Sampling::flat)], GL_CLAMP_TO_EDGE, GL_LINEAR);
  configure(samplers_[int(Sampling::shrunk)], GL_CLAMP_TO_EDGE, betweenMipmaps);
  if (fineFiltering && gl::hasExtension("GL_EXT_texture_filter_anisotropic"))
    glSamplerParameterf(samplers_[int(Sampling::tiled)], GL_TEXTURE_MAX_ANISOTROPY_EXT, fineAnisotropy);
}

void GpuTextures::prepare(std::vector<Preparing> pictures) {
  std::erase_if(pictures, [&](const Preparing& job) { return !job.picture || cache_.copyOf(job.picture).revision; });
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
      decoding.emplace_back(next->picture, std::async(std::launch::async, [job = *next] {
                              return Stored::of(job.picture->pixels(), job.sampling, job.picture->whiteThroughout);
                            }));
    const auto job = std::find_if(decoding.begin(), std::prev(decoding.end()), isReady);
    cache_.copyOf(job->first).store(job->second.get(), job->first->revision());
    decoding.erase(job);
  }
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
    copy.store(Stored::of(picture->pixels(), sampling, picture->whiteThroughout), picture->revision());
  else if (copy.revision != picture->revision())
    copy.upload(*picture);
  glBindTexture(GL_TEXTURE_2D, copy.texture);
  return copy;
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
    const void* texels = stored.format == Format::compact ? static_cast<const void*>(made.compact.data())
                                                          : static_cast<const void*>(made.bytes.data());
    glTexSubImage2D(GL_TEXTURE_2D, GLint(level), 0, 0, made.width, made.height, format.given, format.type, texels);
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
  const Pixels pixels = picture.pixels();
  const Format kind = picture.whiteThroughout ? Format::coverage : Format::full;
  const FormatOfGl format = glFormatOf(kind);
  swizzleFor(kind);
  glPixelStorei(GL_UNPACK_ALIGNMENT, format.rowAlignment);
  glTexImage2D(GL_TEXTURE_2D, 0, format.stored, pixels.width, pixels.height, 0, format.given, format.type,
               kind == Format::coverage ? coverageOf(pixels).data() : pixels.rgba.data());
  glPixelStorei(GL_UNPACK_ALIGNMENT, glFormatOf(Format::full).rowAlignment);
  revision = picture.revision();
  hasMipmaps = false;
}

}  // namespace vetla
