#include "platform/audio/audio.h"

#include "platform/audio/audio_source.h"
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

struct DamagedSound : GameTest {};

TEST_F(DamagedSound, IsSilentAndLoggedOnceWithTheLineThatNamesIt) {
  const ScratchFolder copy;
  damageMiddle(copy.copyOfGameWithOwn("assets/sounds/ambience/attic.ogg"));
  host.root = copy.path();
  host.sound = SoundOutput::loopback;
  build(R"(objects:
  - {name: Ears, Camera: {}}
  - {name: Attic, AudioSource: {clip: ambience/attic, loop: true, playOnEnable: true}}
  - {name: Again, AudioSource: {clip: ambience/attic, playOnEnable: true}}
)");
  run(1s);
  AudioSource& attic = get<AudioSource>("Attic");
  attic.stop();
  engine().audio().leaveScene();
  attic.play();
  run(1s);

  EXPECT_TRUE(attic.isPlaying());
  EXPECT_LT(glm::length(levelOf(engine().audio().mix(1))), 1e-4f);
  EXPECT_EQ(timesLogged("attic.ogg"), 1);
  EXPECT_TRUE(logged("test.yaml:3: ")) << "the line that first names it";
}

}  // namespace
}  // namespace vetla
