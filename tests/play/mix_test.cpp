/*
 * Mixes the game's sound into memory and checks its levels in decibels: footsteps against the
 * background, muffling by doors and floors, the pause, and the hunt music. The fixture runs the
 * game frame by frame, gathers the samples mixed for each, and boils them down to a few figures.
 * Listening moves game time on, so the background has to be measured before it is silenced. The
 * last test mixes nothing and looks only at the loaded scene's clips.
 */
#include <algorithm>

#include "enemy/body.h"
#include "enemy/vetla.h"
#include "platform/animation/animation.h"
#include "platform/assets/assets.h"
#include "platform/audio/audio.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/sound_clip.h"
#include "support/house_test.h"

namespace vetla {
namespace {

// Takes a power, not an amplitude, hence 10 and not 20. The tiny addend turns pure silence into
// -120 dB instead of minus infinity.
float decibels(float power) { return 10 * std::log10(power + 1e-12f); }

/// What came out of the speakers, in dB.
struct Heard {
  float loudest;     ///< Tenth of a second.
  float usual;       ///< The median tenth.
  float toTheRight;  ///< Right ear over left.
  float brightness;  ///< The treble's share.
  float peak;
};

// Needs at least one sample. Treble is the power of the change from one sample to the next, which
// grows with pitch; set against the whole power, it does not depend on loudness.
Heard measure(const std::vector<Vec2>& samples) {
  constexpr std::size_t tenth = 4410;
  // Rounds up, so 4411 samples make two slots. Each slot is divided by a full 4410, so a short
  // last one reads quieter than it was.
  std::vector<float> tenths((samples.size() + tenth - 1) / tenth);
  Vec2 power{0};
  float treble = 0, peak = 0;
  for (std::size_t i = 1; i < samples.size(); ++i) {
    const Vec2 squared = samples[i] * samples[i], change = samples[i] - samples[i - 1];
    power += squared;
    tenths[i / tenth] += (squared.x + squared.y) / 2 / tenth;
    treble += glm::dot(change, change);
    peak = std::max({peak, squared.x, squared.y});
  }
  std::ranges::sort(tenths);
  return {decibels(tenths.back()), decibels(tenths[tenths.size() / 2]), decibels(power.y) - decibels(power.x),
          decibels(treble) - decibels(power.x + power.y), decibels(peak)};
}

struct HouseMix : HouseTest {
  void SetUp() override {
    host.sound = SoundOutput::loopback;
    framesPerSecond = 30;
    startGame({.enemies = false});
  }

  Heard listen(Seconds duration) {
    std::vector<Vec2> samples;
    // At 30 frames a second, 1 s is 30 frames with a thirtieth of a second mixed after each, so
    // sound and game keep step.
    for (int frame = 0; frame < duration.count() * framesPerSecond; ++frame) {
      runFrame();
      std::ranges::copy(engine().audio().mix(1.0f / framesPerSecond), std::back_inserter(samples));
    }
    return measure(samples);
  }

  void stand(Vec3 feet, float yaw) {
    putPlayer(feet, yaw);
    listen(1s);
  }

  /// Always the same one, so that two of them can be compared.
  Heard herStepAt(Vec3 feet) {
    putEnemy(firstEnemy(), feet);
    VetlaFootstep& walk = firstEnemy().animationHolder->get<VetlaFootstep>();
    // The list stays cut to its first clip for the rest of the test.
    walk.footstepVetla.resize(1);
    walk.step();
    return listen(1s);
  }

  void silenceTheBackground() {
    for (const char* name : {"Ambience", "Music", "HallClockFace"}) object(name).setActive(false);
  }
};

TEST_F(HouseMix, HerStepsTellHowNearSheIsAndOnWhichSideAboveTheAmbienceAndMusic) {
  stand({10, 0, -6}, 0);
  const float background = listen(6s).usual;
  silenceTheBackground();
  listen(1s);

  // Starting from 0 dB, the nearest step must stay below -3 dB, and each farther one must be more
  // than 3 dB quieter than the one before. At 35 units it may even lie up to 3 dB under the
  // background.
  float nearer = 0;
  for (const auto& [distance, leastMargin] : {std::pair{5, 15}, {10, 10}, {20, 5}, {35, -3}}) {
    const Heard step = herStepAt({10 + distance, 0, -6});
    EXPECT_GT(step.loudest, background + leastMargin) << distance;
    EXPECT_LT(step.loudest, nearer - 3) << distance;
    EXPECT_GT(step.toTheRight, 8) << distance;
    nearer = step.loudest;
  }
  EXPECT_LT(herStepAt({2, 0, -6}).toTheRight, -8);
}

TEST_F(HouseMix, AShutDoorDullsHerStepsAndAFloorDullsThemMore) {
  const Vec3 onTheLanding{18, 7, 25};
  stand({8, 7, 25}, 90);
  const float background = listen(6s).usual;
  silenceTheBackground();
  listen(1s);

  const Heard behindTheDoor = herStepAt(onTheLanding), downstairs = herStepAt({11, 0, 25});
  get<Animation>("Bedroom1Door").play("InnerdoorOpen");
  listen(3s);
  const Heard inTheOpen = herStepAt(onTheLanding);

  EXPECT_LT(behindTheDoor.brightness, inTheOpen.brightness - 2);
  EXPECT_LT(behindTheDoor.loudest, inTheOpen.loudest - 2);
  EXPECT_GT(behindTheDoor.loudest, background + 8);
  EXPECT_LT(downstairs.brightness, behindTheDoor.brightness - 2);
  EXPECT_GT(downstairs.loudest, background);
}

TEST_F(HouseMix, APauseHoldsTheHousesNoisesButNotItsAmbienceAndAPileUpDoesNotOverload) {
  stand({42, 14, 21}, 0);
  const float byTheFan = listen(1s).usual;
  pilot().tap("OptionButton");
  listen(0.5s);
  const float paused = listen(1s).usual;
  EXPECT_LT(paused, byTheFan - 6);
  EXPECT_GT(paused, -50);
  pilot().tap("ResumeButton");
  EXPECT_NEAR(listen(1s).usual, byTheFan, 2);

  for (const char* name : {"weapons/shotgun_shot", "stings/caught", "vetla/cackle", "props/grate"})
    engine().audio().playAtPoint(engine().assets().sound(name), player().position() + worldRight * 3.0f);
  // The peak is a squared sample in decibels, so 0.01 allows an amplitude of about 1.001, however
  // the four clips add up.
  EXPECT_LE(listen(1s).peak, 0.01f);
}

TEST_F(HouseMix, TheHuntMusicRisesWhileSheHuntsHimAndDiesAwayWhenSheGivesUp) {
  // The music stays active, unlike in silenceTheBackground, because this test asks whether it is
  // playing.
  for (const char* name : {"Ambience", "HallClockFace"}) object(name).setActive(false);
  stand({10, 0, -6}, 90);
  const AudioSource& hunt = get<AudioSource>("HuntMusic");
  listen(4s);
  EXPECT_EQ(hunt.volume, 0);

  EnemyAIVetla& her = secondEnemy();
  her.attackDistance = 0;
  putEnemyFacingHim(her, {24, 0, -6});
  listen(4s);
  ASSERT_TRUE(her.huntPlayer);
  EXPECT_GE(timesPlayed("music/hunt"), 1);
  EXPECT_NEAR(hunt.volume, 0.5f, 0.01f);
  EXPECT_FALSE(get<AudioSource>("Music").isPlaying());

  putPlayer({22, 7, 4});  // In the secret room, where she cannot see him.
  ASSERT_TRUE(runUntil([&] { return !her.huntPlayer; }, 6s));
  listen(6s);
  EXPECT_EQ(hunt.volume, 0);
  EXPECT_TRUE(get<AudioSource>("Music").isPlaying());
}

/// A stereo file would come from nowhere.
TEST_F(HouseTest, WhateverSoundsFromAPlaceIsMono) {
  load("Scene");
  for (const Object* thing : scene().allObjects()) {
    const AudioSource* source = thing->find<AudioSource>();
    if (!source || !source->spatial || !source->clip) continue;
    EXPECT_EQ(source->clip->channels(), 1) << source->clip->name();
  }
}

}  // namespace
}  // namespace vetla
