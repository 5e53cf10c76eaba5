#include "platform/audio/sound_clip.h"

#include <fmt/core.h>

#include <sndfile.hh>

#include <array>
#include <cstring>
#include <fstream>
#include <optional>

#include "platform/scene/value.h"

namespace vetla {
namespace {

struct Header {
  int channels = 0, sampleRate = 0;
  std::int64_t frames = 0;
};

template <class T>
T littleEndian(const char* bytes) {
  T value = 0;
  for (std::size_t i = sizeof(T); i-- > 0;) value = T(value << 8 | T(std::uint8_t(bytes[i])));
  return value;
}

/// What an Ogg Vorbis file says of itself on its first page and its last, read without setting up a decoder, which
/// takes a good part of a millisecond for each of the house's couple of hundred sounds. Empty for anything else.
std::optional<Header> readOggVorbis(const std::filesystem::path& file) {
  // Pages begin "OggS", version 0; then the kind, the position after the page in frames, and the stream's number.
  constexpr std::size_t pageHeader = 27, kindAt = 5, framesAt = 6, streamAt = 14, segmentsAt = 26;
  constexpr char firstPage = 2, lastPage = 4;
  constexpr std::size_t tailBytes = 1 << 16;
  const auto isPage = [](const char* at) { return std::memcmp(at, "OggS\0", 5) == 0; };

  std::ifstream in(file, std::ios::binary);
  std::array<char, 512> head{};
  if (!in.read(head.data(), head.size())) return std::nullopt;
  if (!isPage(head.data()) || !(head[kindAt] & firstPage)) return std::nullopt;
  // The identification packet: 1 "vorbis", its version, the channels and the rate.
  const char* packet = head.data() + pageHeader + std::uint8_t(head[segmentsAt]);
  if (packet + 16 > head.data() + head.size() || std::memcmp(packet, "\x01vorbis", 7) != 0) return std::nullopt;
  Header header{std::uint8_t(packet[11]), int(littleEndian<std::uint32_t>(packet + 12))};

  in.seekg(0, std::ios::end);
  const std::size_t size = in.tellg();
  std::string tail(std::min(size, tailBytes), '\0');
  in.seekg(std::streamoff(size - tail.size()));
  if (!in.read(tail.data(), std::streamsize(tail.size()))) return std::nullopt;
  for (std::size_t at = tail.size() - pageHeader; at-- > 0;) {
    const char* page = tail.data() + at;
    if (!isPage(page) || std::memcmp(page + streamAt, head.data() + streamAt, 4) != 0) continue;
    if (!(page[kindAt] & lastPage)) return std::nullopt;
    header.frames = littleEndian<std::int64_t>(page + framesAt);
    return header;
  }
  return std::nullopt;
}

Header readWithDecoder(const std::filesystem::path& file) {
  const SndfileHandle sound(file.string());
  if (sound.error()) throw ContentError(fmt::format("{}: this is not a sound: {}", file.string(), sound.strError()));
  return {sound.channels(), sound.samplerate(), sound.frames()};
}

}  // namespace

SoundClip::SoundClip(std::string name, std::filesystem::path file) : name_(std::move(name)), file_(std::move(file)) {
  constexpr int longestSeconds = 600, lowestRate = 8000, highestRate = 192000;
  const std::optional<Header> quick = readOggVorbis(file_);
  const Header header = quick ? *quick : readWithDecoder(file_);
  channels_ = header.channels;
  sampleRate_ = header.sampleRate;
  frames_ = header.frames;
  if (sampleRate_ < lowestRate || sampleRate_ > highestRate || channels_ < 1 || channels_ > 2 || frames_ <= 0 ||
      seconds() > longestSeconds)
    throw ContentError(fmt::format("{}: this sound is cut short or too long, or has too many channels or an odd rate",
                                   file_.string()));
}

std::vector<float> SoundClip::decode() const {
  std::vector<float> samples(std::size_t(frames_ * channels_));
  SndfileHandle sound(file_.string());
  if (sound.error() || sound.channels() != channels_ || sound.readf(samples.data(), frames_) != frames_)
    throw ContentError(fmt::format("{}: this sound is damaged", file_.string()));
  return samples;
}

}  // namespace vetla
