// Whole games with both enemies up and about, by touches only.

#include "flow/day_cycle.h"
#include "pilot/escapist.h"
#include "pilot/walker.h"
#include "platform/adverts/adverts.h"
#include "support/launch_test.h"

namespace vetla {
namespace {

class WholeGame : public LaunchTest {
 protected:
  /// From the start scene to the moment before the game begins.
  void launchAndChoose(std::string_view difficultyButton) {
    scene().loadFirst();
    tap("AcceptButton");
    ASSERT_TRUE(runUntil([&] { return scene().name() == "Menu"; }, 20s));
    run(1s);
    tap("PlayButton");
    tap(difficultyButton);
  }

  /// Closes the adverts that come meanwhile.
  bool sitThrough(const std::function<bool()>& done, Seconds longest) {
    const auto advertOrDone = [&] { return done() || engine().adverts().fillsScreen(); };
    while (runUntil(advertOrDone, longest) && !done()) tap("AdvertClose");
    return done();
  }

  bool backInTheMenu() {
    return sitThrough([&] { return scene().name() == "Menu"; }, 90s);
  }
};

// The house is for ever being changed, so no one seed can be trusted to be lucky.
TEST_F(WholeGame, ACarefulPlayerEscapesOnEasyAndEndsInTheMenu) {
  constexpr std::uint32_t mostSeeds = 4;
  framesPerSecond = 30;
  for (host.seed = 1; host.seed <= mostSeeds; ++host.seed, restart()) {
    launchAndChoose("EasyButton");
    try {
      Escapist(pilot()).escape();
    } catch (const PilotError& error) {
      fmt::print("seed {}: {}\n", host.seed, error.what());
      continue;
    }
    EXPECT_EQ(storedDifficulty(settings()), Difficulty::easy);
    EXPECT_TRUE(backInTheMenu());
    return;
  }
  FAIL() << "he never got out";
}

class LostGame : public WholeGame, public testing::WithParamInterface<int> {
 protected:
  /// True once he is caught.
  bool waitForThemInTheStudy() {
    constexpr int mostTries = 30;
    for (int tries = 0; tries < mostTries; ++tries) {
      try {
        walker().walkTo(object("Nav1"));
      } catch (const PilotError&) {
        // They met on the way, or an advert stopped him.
      }
      pilot().liftFingers();
      if (sitThrough([&] { return dayIsEnding(); }, 20s)) return true;
    }
    return false;
  }
};

TEST_P(LostGame, ACarelessPlayerIsCaughtFiveTimesAndEndsInTheMenu) {
  framesPerSecond = GetParam();
  launchAndChoose("NormalButton");
  for (const char* button : {"BeginButton", "PromoClose", "NoThanksButton", "AdvertClose", "ContinueButton"})
    tap(button);
  ASSERT_TRUE(runUntil([&] { return scene().name() == "Scene"; }, 2s));
  for (int day = 1; day <= 5; ++day) {
    ASSERT_TRUE(sitThrough([&] { return days().daysCounter == float(day) && hasTheControls(); }, 40s));
    ASSERT_TRUE(waitForThemInTheStudy()) << "day " << day;
  }
  EXPECT_TRUE(backInTheMenu());
  EXPECT_EQ(timesPlayed("stings/caught"), 5);
  EXPECT_EQ(timesPlayed("stings/game_over"), 1);
}

INSTANTIATE_TEST_SUITE_P(FramesPerSecond, LostGame, testing::Values(20, 144), testing::PrintToStringParamName());

class Replay : public HouseTest {
 protected:
  /// Where everything is, to the last bit, once the scripted player has been at it for so long.
  std::string stateAfter(Seconds duration, std::uint32_t seed) {
    struct TimeIsUp {};
    restart();
    host.seed = seed;
    framesPerSecond = 30;
    startGame({.difficulty = Difficulty::easy});
    pilot().onlooker = [&] {
      if (engine().clock().realTime > duration.count()) throw TimeIsUp();
    };
    EXPECT_THROW(Escapist(pilot()).escape(), TimeIsUp);
    pilot().onlooker = nullptr;

    std::string state;
    for (const Object* object : scene().allObjects())
      state +=
          fmt::format("{} {} {} {}\n", object->name(), object->tag(), object->active(), describe(object->position()));
    return state;
  }
};

TEST_F(Replay, TheSameSeedAndTouchesGiveTheSameGame) {
  const std::string first = stateAfter(150s, 1);
  EXPECT_EQ(stateAfter(150s, 1), first);
  EXPECT_NE(stateAfter(150s, 2), first);
}

}  // namespace
}  // namespace vetla
