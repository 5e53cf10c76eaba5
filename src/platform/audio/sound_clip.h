#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/assets/asset_use.h"

namespace vetla {

/// A sound file. Only its header is read until a mixer asks for more.
class SoundClip {
 public:
  /// A ContentError if it is not a mono or stereo sound.
  SoundClip(std::string name, std::filesystem::path file);

  const std::string& name() const { return name_; }
  const std::filesystem::path& file() const { return file_; }
  int channels() const { return channels_; }
  int sampleRate() const { return sampleRate_; }
  std::int64_t frames() const { return frames_; }
  float seconds() const { return float(frames_) / float(sampleRate_); }
  /// Interleaved, the whole of it; a ContentError if any of it can't be decoded. Safe on any thread.
  std::vector<float> decode() const;

  AssetUse& use() { return use_; }
  const AssetUse& use() const { return use_; }

 private:
  std::string name_;
  std::filesystem::path file_;
  int channels_ = 0;
  int sampleRate_ = 0;
  std::int64_t frames_ = 0;
  AssetUse use_;
};

}  // namespace vetla
