#pragma once

#include <AL/al.h>
#include <AL/alc.h>

#include <future>
#include <map>
#include <memory>
#include <vector>

#include "platform/app/engine.h"
#include "platform/assets/handles.h"

namespace vetla {

/// OpenAL's device, and the sounds that have been handed to it.
class Mixer {
 public:
  /// One sound on its way to the speakers.
  class Channel {
   public:
    Channel(ALuint buffer, bool loop, float offsetSeconds);
    Channel(const Channel&) = delete;
    ~Channel();

    /// `position` is in the listener's space, and only gives the direction.
    void update(Vec3 position, float gain, bool loop, bool paused);

   private:
    ALuint source_ = 0;
    bool running_ = false;
  };

  /// Null where there is no such output.
  static std::unique_ptr<Mixer> open(SoundOutput output);
  Mixer(ALCdevice* device, ALCcontext* context, bool waitsForDecoding);
  ~Mixer();

  /// Null while a long sound is still being decoded.
  std::unique_ptr<Channel> play(const Sound& sound, bool loop, float offsetSeconds);
  /// Lets go of the sounds that nothing else holds.
  void releaseUnused();
  std::vector<Vec2> render(float seconds);

 private:
  struct Buffer {
    std::future<std::vector<float>> decoding;
    ALuint id = 0;
  };

  ALCdevice* device_;
  ALCcontext* context_;
  bool waitsForDecoding_;
  std::map<std::shared_ptr<SoundClip>, Buffer> buffers_;
};

}  // namespace vetla
