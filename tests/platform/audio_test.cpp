#include "platform/audio/audio.h"

#include <gmock/gmock.h>
#include <sndfile.hh>

#include <fstream>

#include "platform/app/clock.h"
#include "platform/app/program.h"
#include "platform/assets/assets.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/mixer.h"
#include "platform/audio/sound_clip.h"
#include "support/game_test.h"

namespace vetla {
namespace {

Vec2 levelOf(const std::vector<Vec2>& samples) {
  Vec2 power{0};
  for (const Vec2 sample : samples) power += sample * sample;
  return glm::sqrt(power / float(samples.size()));
}

struct Mix : GameTest {
  void SetUp() override {
    host.sound = SoundOutput::loopback;
    build(R"(
objects:
  - {name: Ears, turn: [0, 90, 0], Camera: {}}
  - {name: Fan, at: [2, 0, 0], AudioSource: {clip: house/fan, loop: true, playOnEnable: true}, StopAllSound: {}}
)");
  }

  /// Of the left and the right ear, once the mixer has followed any change.
  Vec2 level() {
    run(0.3s);
    engine().audio().mix(0.2f);
    return levelOf(engine().audio().mix(1));
  }
  float loudness() { return glm::length(level()); }
};

TEST_F(Mix, ASoundComesFromWhereItIsAndFadesWithDistanceAndFloors) {
  const float near = loudness();
  object("Fan").setPosition({0, 0, -12});
  const Vec2 toTheRight = level();
  EXPECT_GT(toTheRight.y, 3 * toTheRight.x);
  EXPECT_LT(glm::length(toTheRight), near / 2);

  object("Fan").setPosition({12, 0, 0});
  const float sameFloor = loudness();
  object("Fan").setPosition({0, 12, 0});
  EXPECT_LT(loudness(), sameFloor * 0.7f);
}

TEST_F(Mix, MutingPausingAndSwitchingOffEachSilenceIt) {
  constexpr float silence = 1e-4f;
  AudioSource& fan = get<AudioSource>("Fan");
  const std::function<void(bool)> silencers[] = {
      [&](bool on) { fan.mute = on; },
      [&](bool on) { on ? fan.pause() : fan.play(); },
      [&](bool on) { call(on ? "Fan.stopSounds" : "Fan.startSounds"); },
      [&](bool on) { fan.object().setActive(!on); },
  };
  for (const auto& silencer : silencers) {
    silencer(true);
    EXPECT_LT(loudness(), silence);
    silencer(false);
    EXPECT_GT(loudness(), 20 * silence);
  }
}

TEST_F(Mix, AStoppedSoundDiesAwayInsteadOfBreakingOff) {
  const float before = loudness();
  object("Fan").destroy();
  const auto nextFrame = [&] {
    runFrame();
    return glm::length(levelOf(engine().audio().mix(1.0f / framesPerSecond)));
  };
  nextFrame();
  EXPECT_GT(nextFrame(), before / 3);
  for (int frame = 0; frame < framesPerSecond / 4; ++frame) nextFrame();
  EXPECT_LT(nextFrame(), before / 1000);
}

TEST_F(Mix, ASoundThatRunsOutAsItIsPausedDoesNotStartOver) {
  AudioSource& fan = get<AudioSource>("Fan");
  fan.loop = false;
  runFrame();
  engine().audio().mix(lengthInSeconds(fan.clip));
  fan.pause();
  loudness();
  fan.play();
  EXPECT_LT(loudness(), 1e-4f);
}

TEST_F(Mix, ASoundAtAPointOutlastsItsSourceAndAClipEndsOnTime) {
  AudioSource& fan = get<AudioSource>("Fan");
  fan.loop = false;
  run(Seconds(lengthInSeconds(fan.clip) - 0.1f));
  EXPECT_TRUE(fan.isPlaying());
  run(0.2s);
  EXPECT_FALSE(fan.isPlaying());

  engine().audio().playAtPoint(fan.clip, {2, 0, 0});
  fan.object().destroy();
  EXPECT_GT(loudness(), 0.002f);
}

// Decoding it would take more memory than there is.
TEST(SoundFile, OneWhoseHeaderGivesARateNoSoundHasIsRefusedAtLoad) {
  const ScratchFolder folder;
  std::ifstream real(findGameRoot() / "assets/sounds/ui/click.ogg", std::ios::binary);
  std::string bytes{std::istreambuf_iterator<char>(real), {}};
  bytes.replace(bytes.find("\x01vorbis") + 12, 4, "\xff\xff\xff\x3f");
  EXPECT_THAT([&] { SoundClip("odd", folder.write("odd.ogg", bytes)); },
              testing::ThrowsMessage<ContentError>(testing::HasSubstr("odd rate")));
}

struct DamagedSound : GameTest {};

TEST_F(DamagedSound, IsSilentAndLoggedOnceWithTheLineThatNamesIt) {
  const ScratchFolder copy;
  damageMiddle(copy.copyOfGameWithOwn("assets/sounds/house/clock.ogg"));
  host.root = copy.path();
  host.sound = SoundOutput::loopback;
  build(R"(objects:
  - {name: Ears, Camera: {}}
  - {name: Clock, AudioSource: {clip: house/clock, loop: true, playOnEnable: true}}
  - {name: Again, AudioSource: {clip: house/clock, playOnEnable: true}}
)");
  run(1s);
  AudioSource& clock = get<AudioSource>("Clock");
  clock.stop();
  engine().audio().leaveScene();
  clock.play();
  run(1s);

  EXPECT_TRUE(clock.isPlaying());
  EXPECT_LT(glm::length(levelOf(engine().audio().mix(1))), 1e-4f);
  EXPECT_EQ(timesLogged("clock.ogg"), 1);
  EXPECT_TRUE(logged("test.yaml:3: ")) << "the line that first names it";
}

TEST_F(DamagedSound, ALongOneIsHeardUpToTheDamageAndIsSilentFromThere) {
  const ScratchFolder copy;
  damageMiddle(copy.copyOfGameWithOwn("assets/sounds/ambience/attic.ogg"));
  host.root = copy.path();
  host.sound = SoundOutput::loopback;
  build(R"(objects:
  - {name: Ears, Camera: {}}
  - {name: Attic, AudioSource: {clip: ambience/attic, loop: true, playOnEnable: true, spatial: false}}
)");
  const auto listen = [&](Seconds duration) {
    std::vector<Vec2> samples;
    for (int frame = 0; frame < duration.count() * framesPerSecond; ++frame) {
      runFrame();
      std::ranges::copy(engine().audio().mix(1.0f / float(framesPerSecond)), std::back_inserter(samples));
    }
    return glm::length(levelOf(samples));
  };
  EXPECT_GT(listen(2s), 0.01f);
  listen(23s);
  EXPECT_LT(listen(1s), 1e-4f);
  EXPECT_TRUE(get<AudioSource>("Attic").isPlaying());
  EXPECT_EQ(timesLogged("attic.ogg"), 1);
}

TEST(SoundHeader, EveryCommittedSoundMeasuresAsItsDecoderSays) {
  int sounds = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(findGameRoot() / "assets" / "sounds")) {
    if (entry.path().extension() != ".ogg") continue;
    const SoundClip clip("any", entry.path());
    const SndfileHandle decoder(entry.path().string());
    EXPECT_EQ(std::tuple(clip.channels(), clip.sampleRate(), clip.frames()),
              std::tuple(decoder.channels(), decoder.samplerate(), decoder.frames()))
        << entry.path();
    ++sounds;
  }
  EXPECT_GT(sounds, 100);
}

struct Playing {
  Sound sound;
  float offsetSeconds = 0;
};

/// How the frames come: at a steady rate, but for one that takes `stallSeconds`, if any, `stallAt` seconds in. The
/// sounds may begin with a scene, just loaded.
struct Frames {
  float seconds = 1.0f / 30, stallSeconds = 0, stallAt = 2.5f;
  bool afterLoad = false;
};

/// What the mixer sends out for sounds played together head on, fed a frame at a time as the game feeds them: each
/// frame is told how long the one before it took, as far as the game's clock lets a frame be long, and the speakers
/// play on for as long as the frame takes.
std::vector<Vec2> played(const std::vector<Playing>& sounds, float streamedSeconds, bool loop, float seconds,
                         Frames frames = {}) {
  const std::unique_ptr<Mixer> mixer = Mixer::open(SoundOutput::loopback);
  mixer->streamedSeconds = streamedSeconds;
  if (frames.afterLoad) mixer->fillStreamsNextFrame();
  std::vector<std::unique_ptr<Mixer::Channel>> channels;
  for (const Playing& playing : sounds) channels.push_back(mixer->play(playing.sound, loop, playing.offsetSeconds));
  const Mixer::Arrival arrival{.gain = 1 / float(sounds.size())};
  std::vector<Vec2> samples;
  const long count = std::lround(seconds / frames.seconds), stall = std::lround(frames.stallAt / frames.seconds);
  float lastFrame = frames.seconds;
  for (long index = 0; index < count; ++index) {
    const float frame = index == stall && frames.stallSeconds > 0 ? frames.stallSeconds : frames.seconds;
    const float told = std::min(std::exchange(lastFrame, frame), Clock::longestFrame);
    for (const auto& channel : channels) channel->update(arrival, loop, false, told);
    mixer->update(told);
    std::ranges::copy(mixer->render(frame), std::back_inserter(samples));
  }
  return samples;
}

float furthestApart(const std::vector<Vec2>& some, const std::vector<Vec2>& others) {
  float furthest = 0;
  for (std::size_t i = 0; i < some.size(); ++i) furthest = std::max(furthest, glm::length(some[i] - others[i]));
  return furthest;
}

TEST(Stream, ALongSoundDecodedAsItPlaysIsTheSameAsOneHeldWholeAcrossItsLoopAndToItsEnd) {
  struct Case {
    const char* name;
    bool loop;
    float offsetSeconds, seconds;
  };
  Assets assets(findGameRoot() / "assets");
  // Begun a second in, the stream seeks a short way on from where it read the first frames.
  for (const Case& heard : {Case{"ambience/attic", true, 0, 27}, Case{"ambience/forest", true, 20.5f, 6},
                            Case{"music/house", false, 31, 6}, Case{"music/house", true, 1, 2}}) {
    const Sound sound = assets.sound(heard.name);
    const std::vector<Vec2> whole = played({{sound, heard.offsetSeconds}}, 1000, heard.loop, heard.seconds);
    const std::vector<Vec2> streamed = played({{sound, heard.offsetSeconds}}, 0, heard.loop, heard.seconds);
    ASSERT_EQ(streamed.size(), whole.size());
    EXPECT_LT(furthestApart(streamed, whole), 1e-5f) << heard.name;
    EXPECT_GT(glm::length(levelOf(whole)), 0.01f) << heard.name;
    const std::vector<Vec2> last(whole.end() - 44100 / 2, whole.end());
    EXPECT_EQ(glm::length(levelOf(last)) < 1e-6f, !heard.loop) << heard.name << " ends, or goes round";
  }
}

/// Streams take turns to decode, and a dozen begun together never run dry: at a high frame rate, with a frame as long
/// as a slow phone's just before their first chunks run out, with a scene's first picture as long as a loaded
/// machine's after they begin, or at a low rate with a long stall in it.
TEST(Stream, ManyLongSoundsPlayedTogetherAreTheSameAsThoseHeldWhole) {
  Assets assets(findGameRoot() / "assets");
  std::vector<Playing> sounds;
  for (int i = 0; i < 12; ++i)
    sounds.push_back(i % 2 == 0 ? Playing{assets.sound("ambience/attic"), 0}
                                : Playing{assets.sound("ambience/forest"), 20.5f});
  for (const Frames frames :
       {Frames{1.0f / 60}, Frames{1.0f / 60, 0.3f, 0.23f}, Frames{1.0f / 60, 0.9f, 0, true}, Frames{1.0f / 10, 0.6f}}) {
    SCOPED_TRACE(fmt::format("{:.0f} frames a second, one of {} s", 1 / frames.seconds, frames.stallSeconds));
    const std::vector<Vec2> whole = played(sounds, 1000, true, 5, frames);
    const std::vector<Vec2> streamed = played(sounds, 0, true, 5, frames);
    ASSERT_EQ(streamed.size(), whole.size());
    EXPECT_LT(furthestApart(streamed, whole), 1e-5f);
    EXPECT_GT(glm::length(levelOf(whole)), 0.01f);
  }
}

}  // namespace
}  // namespace vetla
