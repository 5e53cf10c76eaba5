#include <algorithm>

#include "enemy/vetla.h"
#include "flow/day_cycle.h"
#include "items/hand_slot.h"
#include "pilot/armoury.h"
#include "pilot/chores.h"
#include "pilot/deeds.h"
#include "pilot/escapist.h"
#include "pilot/lookout.h"
#include "pilot/walker.h"
#include "support/house_test.h"

namespace vetla {
namespace {

/// The group also decides where the code and the battery lie. With none, it is a device's first game.
struct Setting {
  int placementGroup;
  Difficulty difficulty;
  bool extraLocks;
  int framesPerSecond = 30;
  std::uint32_t seed = 1;
};

std::string nameOf(const testing::TestParamInfo<Setting>& info) {
  constexpr const char* modes[] = {"Normal", "Easy", "Hard", "Extrem"};
  const Setting& setting = info.param;
  return fmt::format("Group{}_{}_{}_{}Fps_Seed{}", setting.placementGroup, modes[int(setting.difficulty)],
                     setting.extraLocks ? "AllLocks" : "OwnLocks", setting.framesPerSecond, setting.seed);
}

std::vector<Setting> everySetting() {
  constexpr std::uint32_t firstGames = 10;
  std::vector<Setting> all;
  for (int group = 1; group <= placementGroups; ++group)
    for (const Difficulty difficulty : {Difficulty::easy, Difficulty::normal, Difficulty::hard, Difficulty::extrem})
      for (const bool extraLocks : {false, true}) all.push_back({group, difficulty, extraLocks, 60});
  for (std::uint32_t seed = 1; seed <= firstGames; ++seed) all.push_back({0, Difficulty::extrem, false, 30, seed});
  return all;
}

class Winning : public HouseTest, public testing::WithParamInterface<Setting> {};

TEST_P(Winning, LeftInPeaceHeEscapes) {
  const Setting& setting = GetParam();
  framesPerSecond = setting.framesPerSecond;
  host.seed = setting.seed;
  settings().setInt("twoLocksOnOff", setting.extraLocks);
  startGame({.difficulty = setting.difficulty, .placementGroup = setting.placementGroup, .enemies = false});
  Escapist(pilot()).escape();
  EXPECT_EQ(scene().name(), "EndScene");
  EXPECT_EQ(timesPlayed("doors/exit_open"), 1);
}

// The first five have both the code and the battery, and so try every place of each.
INSTANTIATE_TEST_SUITE_P(Sample, Winning,
                         testing::Values(Setting{1, Difficulty::extrem, false}, Setting{2, Difficulty::hard, false},
                                         Setting{3, Difficulty::easy, true}, Setting{4, Difficulty::normal, true},
                                         Setting{5, Difficulty::hard, true, 20},
                                         Setting{2, Difficulty::normal, false, 144},
                                         Setting{4, Difficulty::easy, false}),
                         nameOf);
INSTANTIATE_TEST_SUITE_P(LongMatrix, Winning, testing::ValuesIn(everySetting()), nameOf);

// With both enemies awake from the first morning, and nothing to help him: what he does not see or hear of them, he
// does not know. Each of these games is one that he wins; a change that costs him one shows here. They begin as the
// bench's games do, from the loading of the house, so a seed that `vetla-bench --wins` sees won can stand here.
class WinningAwake : public HouseTest, public testing::WithParamInterface<Setting> {};

TEST_P(WinningAwake, ACarefulPlayerEscapes) {
  const Setting& setting = GetParam();
  framesPerSecond = setting.framesPerSecond;
  host.seed = setting.seed;
  settings().setInt("twoLocksOnOff", setting.extraLocks);
  settings().setInt(difficultyKey, int(setting.difficulty));
  settings().setInt(placementKey, setting.placementGroup);
  load("Scene");
  Escapist escapist(pilot());
  escapist.escape();
  EXPECT_EQ(scene().name(), "EndScene");
}

INSTANTIATE_TEST_SUITE_P(Live, WinningAwake,
                         testing::Values(Setting{2, Difficulty::easy, false, 30, 12},
                                         Setting{4, Difficulty::normal, false, 30, 9},
                                         Setting{5, Difficulty::hard, false, 30, 15}),
                         nameOf);

using WinningFromAnywhere = HouseTest;

TEST_F(WinningFromAnywhere, HeFindsHisWayOutOfAPausedGameABearTrapAndTheCage) {
  framesPerSecond = 30;
  startGame({.difficulty = Difficulty::easy, .placementGroup = 3, .enemies = false});
  putPlayer({16, 14, 21.5f});
  scene().place(firstEnemy().bearTrap, player().position() - worldUp, noRotation);
  run(2s);
  pilot().tap("OptionButton");
  Escapist(pilot()).escape();
  EXPECT_EQ(timesPlayed("house/bear_trap_freed"), 1);
  EXPECT_EQ(timesPlayed("house/cage_close"), 1);
}

// A plank that lies far out on the rotten boards is out of his reach from the firm ones, and he never steps onto them:
// he takes the spare.
TEST_F(WinningFromAnywhere, HeLooksForAnotherPlankWhenHisOwnLiesFarOutOnTheRottenBoards) {
  for (int group = 1; group <= placementGroups; ++group) {
    restart();
    startGame({.difficulty = Difficulty::easy, .placementGroup = group, .enemies = false});
    scene().place(hand().newplanka, {8.6f, 14.3f, 14}, noRotation);
    run(1s);
    EXPECT_NO_THROW(errandsToEscape(scene())) << "group " << group;
  }
}

// One that a capture let fall on the rotten boards near the firm ones is in his reach from them, as it is in anyone's:
// he takes it, though no other plank is left in the house.
TEST_F(WinningFromAnywhere, HeTakesHisPlankFromTheRottenBoardsWhereHeReachesIt) {
  for (const float x : {11.7f, 10.2f}) {
    SCOPED_TRACE(x);
    restart();
    startGame({.difficulty = Difficulty::easy, .placementGroup = 4, .enemies = false});
    for (const char* other : {"PlankaVind", "PlankaVind2", "PlankaVind3", "SparePlank"}) object(other).destroy();
    const Ref<Object> plank = scene().place(hand().newplanka, {x, 14.3f, 14}, noRotation);
    run(1s);
    const std::vector<Errand> errands = errandsToEscape(scene());
    const auto fetch = std::ranges::find(errands, plank, &Errand::thing);
    ASSERT_NE(fetch, errands.end());
    fetch->deed(pilot(), *plank);
    EXPECT_TRUE(hand().haveplanka);
  }
}

// A plank that fell across the one he came for hides it from his eye; it does as well, and he takes it.
TEST_F(WinningFromAnywhere, APlankLyingOverTheOneHeCameForDoesAsWell) {
  startGame({.difficulty = Difficulty::easy, .placementGroup = 4, .enemies = false});
  const Vec3 floor{38, 14.1f, 13};
  const Ref<Object> under = scene().place(hand().newplanka, floor, noRotation);
  run(1s);
  scene().place(hand().newplanka, floor + worldUp * 0.3f, fromAngles({0, 90, 0}));
  run(2s);
  putPlayer(floor + Vec3(0, 0, 2.5f));
  run(1s);
  deeds::press(pilot(), *under);
  EXPECT_TRUE(hand().haveplanka);
}

TEST_F(WinningFromAnywhere, HeComesOutFromUnderTheBed) {
  framesPerSecond = 30;
  startGame({.difficulty = Difficulty::easy, .placementGroup = 5, .enemies = false});
  walker().walkTo(object("UnderBed1/Beside"));
  pilot().tap("BedButton1");
  run(1s);
  ASSERT_FALSE(player().active());
  Escapist(pilot()).escape();
  EXPECT_EQ(scene().name(), "EndScene");
}

// Under a bed, with her walking her rounds a few steps off, he keeps still for as long as he hears her where she hunts
// nearly at his pace: coming out, he would step into her sight and not lose her again. Where she is slow enough to
// outrun, or as fast as he is, he need not wait on her; and once she has walked off out of his hearing, neither does
// he.
TEST_F(WinningFromAnywhere, UnderTheBedHeWaitsOnHerRoundsOnlyWhereSheHuntsNearlyAtHisPace) {
  const std::pair<Difficulty, bool> cases[] = {
      {Difficulty::normal, true}, {Difficulty::easy, false}, {Difficulty::hard, false}};
  for (const auto& [mode, waits] : cases) {
    SCOPED_TRACE(int(mode));
    restart();
    startGame({.difficulty = mode, .enemies = false});
    putPlayer({4.2f, 7, 28.6f});
    run(0.1s);
    pilot().tap("BedButton1");
    Armoury armoury(pilot());
    Lookout lookout(pilot(), armoury);
    pilot().senses();
    putEnemy(firstEnemy(), {11, 7, 26}, 90);
    firstEnemy().setEnabled(true);
    run(2s);
    ASSERT_TRUE(pilot().senses().of(0));
    EXPECT_FALSE(firstEnemy().vetlaIsFollow);
    EXPECT_EQ(lookout.hearsHerClose(), waits);

    putEnemy(firstEnemy(), {21, 0, -21});
    run(13s);
    EXPECT_FALSE(lookout.hearsHerClose());
    EXPECT_FALSE(dayIsEnding());
  }
}

// In the coffin in the cellar he hears her steps on the floor above as near as those in the cellar itself; but her way
// down to him is long, by the cellar door and the stair, and then he need not wait on her rounds.
TEST_F(WinningFromAnywhere, InTheCellarCoffinHeWaitsOnlyForStepsThatAreAShortWalkFromHim) {
  const std::pair<Vec3, bool> cases[] = {{{25.5f, 0, 8.5f}, false}, {{33, -6.5f, 13}, true}};
  for (const auto& [her, waits] : cases) {
    SCOPED_TRACE(fmt::format("she at {} {} {}", her.x, her.y, her.z));
    restart();
    startGame({.difficulty = Difficulty::normal, .enemies = false});
    putPlayer(object("HouseCoffin/Beside").position());
    run(0.1s);
    pilot().tap("CoffinButton1");
    Armoury armoury(pilot());
    Lookout lookout(pilot(), armoury);
    pilot().senses();
    putEnemy(firstEnemy(), her);
    firstEnemy().setEnabled(true);
    run(2s);
    ASSERT_FALSE(player().active());
    ASSERT_TRUE(pilot().senses().of(0));
    EXPECT_LT(glm::distance(pilot().senses().of(0)->feet, object("HouseCoffin/Beside").position()), 12.0f);
    EXPECT_EQ(lookout.hearsHerClose(), waits);
  }
}

// Where she hunts at his pace, the hall at the foot of the stair where she set off after him on a day that she ended
// is no place to cross at that time of another day, though he has neither seen nor heard her since: her rounds are the
// same each morning. Where he can outrun her, he does not fear the place.
TEST_F(WinningFromAnywhere, OnHardHeKeepsAwayFromWhereSheCameUponHimAtThatTimeOfAnEarlierDay) {
  constexpr Vec3 hall{26.6f, 0, 24.4f}, stairFoot{29, 0, 19}, faraway{21, 0, -21};
  const std::pair<Difficulty, bool> cases[] = {{Difficulty::hard, true}, {Difficulty::normal, false}};
  for (const auto& [mode, keepsAway] : cases) {
    SCOPED_TRACE(int(mode));
    restart();
    startGame({.difficulty = mode, .enemies = false});
    Armoury armoury(pilot());
    Lookout lookout(pilot(), armoury);
    pilot().senses();
    lookout.dayBegins(false);
    putPlayer(hall, 180);
    putEnemyFacingHim(firstEnemy(), stairFoot);
    run(2s);
    ASSERT_TRUE(pilot().senses().hunted());
    ASSERT_TRUE(pilot().senses().huntBegan());

    // As the night ends the day: she is back on her rounds, and he knows nothing of where she is.
    lookout.dayBegins(true);
    pilot().senses().forget();
    firstEnemy().forgetHim();
    firstEnemy().setEnabled(false);
    putEnemy(firstEnemy(), faraway);
    run(0.5s);
    EXPECT_EQ(lookout.canSafelyReach(hall), !keepsAway);
    // Later in the day she has gone on elsewhere.
    run(12s);
    EXPECT_TRUE(lookout.canSafelyReach(hall));
  }
}

}  // namespace
}  // namespace vetla
