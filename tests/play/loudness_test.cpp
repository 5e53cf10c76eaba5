#include <cmath>

#include "platform/audio/audio.h"
#include "support/house_test.h"

namespace vetla {
namespace {

/// Each scene about as loud as the house, so that the game doesn't drop away after the menu that leads into it.
class SceneLoudness : public HouseTest {
 protected:
  void SetUp() override {
    host.sound = SoundOutput::loopback;
    framesPerSecond = 30;
  }

  /// The mean power of the mix over that time, in dB below full scale.
  float listen(Seconds duration) {
    double power = 0;
    std::size_t count = 0;
    for (int frame = 0; frame < duration.count() * framesPerSecond; ++frame) {
      runFrame();
      for (const Vec2 sample : engine().audio().mix(1.0f / framesPerSecond)) {
        power += (sample.x * sample.x + sample.y * sample.y) / 2;
        ++count;
      }
    }
    return float(10 * std::log10(power / double(std::max<std::size_t>(count, 1)) + 1e-12));
  }

  /// The bed of ambience and music, as he stands about in a few rooms.
  float house() {
    startGame({.enemies = false});
    float sum = 0;
    const Vec3 places[] = {{5, 7, 27}, {20, 0, 10}, {10, 0, -6}};
    for (const Vec3 feet : places) {
      putPlayer(feet);
      listen(1s);
      sum += listen(8s);
    }
    restart();
    return sum / float(std::size(places));
  }
};

TEST_F(SceneLoudness, EveryScenePlaysWithinThreeDecibelsOfTheHouse) {
  constexpr float within = 3;
  const float bed = house();

  load("first");
  EXPECT_NEAR(listen(8s), bed, within) << "while he is asked for consent";
  restart();
  load("Menu");
  EXPECT_NEAR(listen(20s), bed, within) << "in the menu";
  restart();
  load("EndScene");
  EXPECT_NEAR(listen(40s), bed, within) << "as he escapes";
  restart();
  load("FakeCall");
  pilot().tap("AudioCallButton");
  EXPECT_NEAR(listen(40s), bed, within) << "while she calls him and talks";
}

}  // namespace
}  // namespace vetla
