/*
 * Checks how the house's sounds fade against one another: each test moves the player, sets a flag
 * or makes a call, runs stepped time and then reads volumes or whether a source plays. The fixture
 * loads the house's sounds around a bare player, and the generator test builds its own small scene
 * instead. Volumes are compared exactly, so a fade must have landed on its target by the end of
 * the wait.
 */
#include "platform/audio/audio.h"
#include "sound/music.h"
#include "support/game_test.h"

namespace vetla {
namespace {

struct Fades : GameTest {
  void SetUp() override {
    build(R"(
objects:
  - {name: GameController}
  - {name: Player, tag: Player, at: [5, 8.4, 28], CharacterController: {}}
include: [house/sound.yaml]
parts: {Music: {active: true}}
)");
  }

  float volume(std::string_view source) { return get<AudioSource>(source).volume; }
  bool playing(std::string_view source) { return get<AudioSource>(source).isPlaying(); }
};

TEST_F(Fades, OnlyTheAmbienceOfWhereHeIsCanBeHeard) {
  const std::pair<std::string_view, Vec3> tour[] = {
      {"AmbienceIndoors", {20, 1.4, 5}}, {"AmbienceYard", {20, 1.4, -9}},    {"AmbienceIndoors", {35, 1.4, 16}},
      {"AmbienceCellar", {45, -5, 16}},  {"AmbienceIndoors", {40, 8.4, 16}}, {"AmbienceAttic", {30, 15.4, 16}},
  };
  for (const auto& [heard, place] : tour) {
    object("Player").setPosition(place);
    run(0.5s);
    // The same table serves as the list of ambiences, so in the cellar AmbienceCellar must be at
    // 0.1 and the other three at 0.
    for (const auto& [ambience, elsewhere] : tour) EXPECT_EQ(volume(ambience), ambience == heard ? 0.1f : 0) << heard;
  }
}

TEST_F(Fades, AFadeUpWinsOverAFadeDownOfTheSameFrame) {
  backgroundSound& cellar = get<backgroundSound>("AmbienceCellar");
  // Both flags are up before any frame has run, so the component meets them together.
  cellar.fadeUp = cellar.fadeDown = true;
  run(0.5s);
  EXPECT_EQ(volume("AmbienceCellar"), 0.1f);
}

TEST_F(Fades, TheNightSwellsAtTheStartAndIsLowerIndoors) {
  object("Player").setPosition({20, 1.4, -9});
  run(8.1s);
  EXPECT_EQ(volume("Night"), 0.4f);
  object("Player").setPosition({20, 1.4, 5});
  // The rise to 0.4 was awaited in full, so this part sees only the change that going from the
  // yard to indoors brings.
  run(0.7s);
  EXPECT_EQ(volume("Night"), 0.15f);
}

TEST_F(Fades, TheHuntMusicTakesOverAndHandsBack) {
  call("{call: HuntMusic.setHunt, with: true}");
  run(2s);
  EXPECT_TRUE(playing("HuntMusic") && !playing("Music"));
  EXPECT_EQ(volume("HuntMusic"), 0.5f);
  call("{call: HuntMusic.setHunt, with: false}");
  run(5.2s);
  EXPECT_TRUE(!playing("HuntMusic") && playing("Music"));
  EXPECT_EQ(volume("Music"), 0.3f);
}

TEST_F(Fades, TheTeddyMusicDiesAwaySlowlyOnceHeIsCaught) {
  fadeUpDownTeddyMusic& teddy = get<fadeUpDownTeddyMusic>("TeddyMusic");
  teddy.startFade = true;
  run(3.6s);
  EXPECT_EQ(volume("TeddyMusic"), 0.7f);
  teddy.playerCaught = true;
  // The two waits bracket the end of the fade: the music still plays 13.8 seconds after the catch
  // and must have stopped by 14.2, with both flags lowered again.
  run(13.8s);
  EXPECT_TRUE(playing("TeddyMusic"));
  run(0.4s);
  EXPECT_FALSE(playing("TeddyMusic") || teddy.startFade || teddy.playerCaught);
}

TEST_F(Fades, AGeneratorSwitchedOffAsItStartsNeverRuns) {
  build(R"(
objects:
  - name: Generator
    AudioSource: {clip: house/generator_running, loop: true}
    generatorSound: {generatorStart: house/generator_start}
)");
  call("Generator.startGen");
  run(1s);
  // Switching the object off one second into the start must cancel it for good, even when the
  // object comes back. The second startGen shows that it can still be started afterwards.
  object("Generator").setActive(false);
  object("Generator").setActive(true);
  run(2s);
  EXPECT_FALSE(playing("Generator"));
  call("Generator.startGen");
  run(2.1s);
  EXPECT_TRUE(playing("Generator"));
}

}  // namespace
}  // namespace vetla
