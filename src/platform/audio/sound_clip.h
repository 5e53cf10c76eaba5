#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace vetla {

/// A sound file. Only its header is read until a mixer asks for more.
class SoundClip {
 public:
  /// A ContentError if it is not a mono or stereo sound.
  SoundClip(std::string name, std::filesystem::path file);

  const std::string& name() const { return name_; }
  int channels() const { return channels_; }
  int sampleRate() const { return sampleRate_; }
  float seconds() const { return float(frames_) / float(sampleRate_); }
  /// Interleaved. Safe on any thread.
  std::vector<float> decode() const;

 private:
  std::string name_;
  std::filesystem::path file_;
  int channels_ = 0;
  int sampleRate_ = 0;
  std::int64_t frames_ = 0;
};

}  // namespace vetla
