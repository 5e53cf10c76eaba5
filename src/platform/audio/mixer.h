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
  /// How a sound reaches the ears.
  struct Arrival {
    float gain = 1;
    float treble = 1;   ///< The gain at 5 kHz, on top of that.
    Vec3 direction{0};  ///< In the listener's space. Shorter than 1, it comes more and more from all round.
  };

  class Stream;

  /// One sound on its way to the speakers. It fades wherever it breaks off or comes in midway, so it never clicks.
  class Channel {
   public:
    /// From a buffer that holds the whole sound,
    Channel(Sound sound, ALuint buffer, float offsetSeconds);
    /// or from one that is decoded as it plays.
    Channel(Sound sound, std::unique_ptr<Stream> stream, float offsetSeconds);
    Channel(const Channel&) = delete;
    ~Channel();

    void update(const Arrival& arrival, bool loop, bool paused, float seconds);
    /// False once nothing is left of it.
    bool dieAway(float seconds);

   private:
    explicit Channel(Sound sound, float offsetSeconds);
    void sendGain() const;
    /// Tops up a stream, and sets it going again if the speakers ran through all that it had.
    void feed();

    Sound sound_;
    ALuint source_ = 0, filter_ = 0;
    std::unique_ptr<Stream> stream_;
    float gain_ = 0;
    float fade_;
    bool running_ = false;
    bool loop_ = false;
  };

  /// Null where there is no such output.
  static std::unique_ptr<Mixer> open(SoundOutput output);
  Mixer(ALCdevice* device, ALCcontext* context, bool waitsForDecoding);
  ~Mixer();

  /// Null while a sound of middling length is still being decoded.
  std::unique_ptr<Channel> play(const Sound& sound, bool loop, float offsetSeconds);
  /// Takes over a channel whose sound has been stopped.
  void letDieAway(std::unique_ptr<Channel> channel) { dying_.push_back(std::move(channel)); }
  void update(float seconds);
  /// Lets go of the sounds that nothing else holds.
  void releaseUnused();
  /// The first pictures of a scene take long, so in the frame after its load the streams it begins with fill up.
  void fillStreamsNextFrame() { fillStreams_ = true; }
  std::vector<Vec2> render(float seconds);

 private:
  struct Buffer {
    std::future<std::vector<float>> decoding;
    ALuint id = 0;
  };

  ALCdevice* device_;
  ALCcontext* context_;
  bool waitsForDecoding_;

 public:
  /// Sounds longer than this, the music and the long ambiences, are decoded a little at a time as they play.
  float streamedSeconds = 8;

 private:
  std::map<std::shared_ptr<SoundClip>, Buffer> buffers_;
  std::vector<std::unique_ptr<Channel>> dying_;
  /// Each stream while it lives, for the chunks to spare to go to whichever is furthest behind.
  std::vector<Stream*> streams_;
  /// Chunks that the streams may decode in a frame beyond those that keep each from running short: at least one, and
  /// more as the frame is longer, none saved for later frames. A chunk plays for a quarter of a second, so this is
  /// twice what a dozen streams use at any frame rate: a slow one still keeps them a couple of seconds ahead, against
  /// a long frame, and at 60 a second no frame decodes more than one.
  static constexpr float spareChunksPerSecond = 96;
  bool fillStreams_ = false;
};

}  // namespace vetla
