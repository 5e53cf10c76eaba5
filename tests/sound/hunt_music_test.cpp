/*
 * Plays the hunt loop through the loopback mixer for two seconds more than its length, measures
 * the loudness of each tenth of a second, and compares the change where the loop wraps with the
 * changes everywhere else. The fixture sets the output and the frame rate before build, because
 * the Pilot takes both when it is made.
 */
#include <algorithm>
#include <cmath>

#include "platform/audio/audio.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/sound_clip.h"
#include "support/game_test.h"

namespace vetla {
namespace {

struct HuntMusic : GameTest {
  void SetUp() override {
    host.sound = SoundOutput::loopback;
    framesPerSecond = 30;
    build(R"(
objects:
  - {name: Hunt, AudioSource: {clip: music/hunt, spatial: false, loop: true, playOnEnable: true}}
)");
  }
};

// Heard through the mixer, the loop's end runs into its beginning as any tenth of a second runs into the next.
TEST_F(HuntMusic, LoopsOverMoreThanAMinuteWithNoSeamToHear) {
  const float loopSeconds = get<AudioSource>("Hunt").clip->seconds();
  EXPECT_GE(loopSeconds, 60);

  std::vector<Vec2> samples;
  while (samples.size() < std::size_t((loopSeconds + 2) * 44100)) {
    runFrame();
    std::ranges::copy(engine().audio().mix(1.0f / float(framesPerSecond)), std::back_inserter(samples));
  }
  constexpr std::size_t tenth = 4410;
  std::vector<float> levels, steps;
  for (std::size_t start = 0; start + tenth <= samples.size(); start += tenth) {
    float power = 0;
    for (std::size_t i = start; i < start + tenth; ++i) power += glm::dot(samples[i], samples[i]) / 2 / tenth;
    // The small term keeps the logarithm finite: pure silence reads as -120 dB.
    levels.push_back(10 * std::log10(power + 1e-12f));
  }
  for (std::size_t i = 1; i < levels.size(); ++i) steps.push_back(std::abs(levels[i] - levels[i - 1]));
  const std::size_t seam = std::size_t(loopSeconds * 10);
  // steps[i] is counted from 0 for the change between levels i and i + 1. A loop of 64.25 seconds
  // gives seam 642, and the six steps from 639 to 644 surround the wrap.
  const float atTheSeam = *std::max_element(steps.begin() + long(seam) - 3, steps.begin() + long(seam) + 3);
  std::vector<float> sorted = steps;
  std::ranges::sort(sorted);
  // The wrap passes if it is no larger than the step at the 95th percentile, so the music's own
  // loud changes set the limit.
  EXPECT_LE(atTheSeam, sorted[sorted.size() * 95 / 100]) << "a change of " << atTheSeam << " dB";
  EXPECT_GT(levels[seam], -40) << "it falls silent";
}

}  // namespace
}  // namespace vetla
