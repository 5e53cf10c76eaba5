/*
 * Plays one enemy in the open arena, where her way is straight and distances are easy to work out.
 * The fixtures split the tests by what moves her: her rounds, sight, the hunt, noises and doors.
 * Their helpers set up the meeting, and creakAt() and meetDoor() build the arena themselves, so a
 * mode has to be stored before them. Time limits are pinned by one run that ends just short of
 * them and another that passes them.
 */
#include "enemy/arena.h"
#include "enemy/noise.h"
#include "platform/animation/animation.h"
#include "platform/render/renderer.h"
#include "player/crouch.h"
#include "sound/music.h"

namespace vetla {
namespace {

struct Rounds : Arena {};

TEST_F(Rounds, SheWalksToAWaypointWaitsTenSecondsAndDrawsAnother) {
  buildArena();
  run(5s);
  EXPECT_NEAR(groundSpeed(), 1.2f, 0.01f);
  ASSERT_TRUE(runUntil([&] { return enemy().waypointStop; }, 30s));
  // She counts as arrived 4 short of the waypoint at 40.
  EXPECT_NEAR(place().z, 36, 0.1f);

  // The waypoints other than the one she has reached go back to the origin, so that drawing one of
  // them turns her round.
  for (int k = 1; k <= 16; ++k)
    if (Object& other = object(fmt::format("Nav{}", k)); &other != enemy().target.get()) other.setPosition({0, 0, 0});
  run(9.8s);
  EXPECT_EQ(groundSpeed(), 0);
  EXPECT_TRUE(get<Animation>("VetlaParent/VetlaBody").isPlaying("idle"));
  run(3s);
  EXPECT_LT(place().z, 39);
}

TEST_F(Rounds, TheWatchdogTakesHerOffAPlaceThatSheCannotReach) {
  buildArena("  - {name: Perch, at: [0, 20, 5]}");
  enemy().target = object("Perch");
  // Nothing leads up to a height of 20, so only the time limit can free her: 59 seconds are too
  // few, 61 are enough.
  run(59s);
  EXPECT_EQ(enemy().target->name(), "Perch");
  run(2s);
  EXPECT_NE(enemy().target->name(), "Perch");
}

TEST_F(Rounds, HerStepsTellFloorFromGravel) {
  // The gravel covers z from 7 to 37. At 1.2 she has come about 6 after five seconds, still on the
  // floor, and about 12 after ten, well onto the gravel.
  buildArena("  - {name: Gravel, tag: grus, at: [0, 0, 22], BoxCollider: {size: [24, 0.1, 30]}}");
  run(5s);
  EXPECT_NEAR(timesPlayedAnyOf("vetla/step_floor"), 7, 1);
  EXPECT_EQ(timesPlayedAnyOf("vetla/step_gravel"), 0);
  run(5s);
  EXPECT_GE(timesPlayedAnyOf("vetla/step_gravel"), 5);
}

TEST_F(Rounds, HerFeetKeepToTheGroundAtEveryPace) {
  for (const bool hunting : {false, true}) {
    restart();
    buildArena();
    // Near enough to be seen at once, so that the feet are measured at her running pace.
    if (hunting) putPlayer(0, 24);
    run(1.5s);

    // For about half of each stride a foot is down, and then it should hardly move.
    int planted = 0;
    constexpr int frames = 120;
    for (int frame = 0; frame < frames; ++frame) {
      const Vec3 before = object("VetlaParent/FootL").drawnMatrix()[3];
      runFrame();
      const Vec3 after = object("VetlaParent/FootL").drawnMatrix()[3];
      // The comparison adds 1 for a frame in which the foot is slower along z than a quarter of
      // her speed, which on patrol is 0.3.
      planted += std::abs(after.z - before.z) * float(framesPerSecond) < 0.25f * groundSpeed();
    }
    EXPECT_GT(planted, frames / 3) << (hunting ? "hunting" : "on patrol");
  }
}

struct Sight : Arena {
  bool spotsHimAt(float x, float z) {
    putPlayer(x, z);
    // Cleared first, so that the answer comes from this frame and not from an earlier sighting,
    // which would otherwise last.
    enemy().seePlayer = false;
    runFrame();
    return enemy().seePlayer;
  }
};

TEST_F(Sight, ItsRangeDependsOnTheModeAndOnHowWellHeKeepsLow) {
  const struct {
    Difficulty mode;
    bool crouching, hiding;
    float range;
  } cases[] = {{Difficulty::normal, false, false, 26.46f}, {Difficulty::normal, true, false, 22.36f},
               {Difficulty::normal, true, true, 17.32f},   {Difficulty::easy, false, true, 12.25f},
               {Difficulty::hard, true, true, 20},         {Difficulty::extrem, false, false, 28.28f},
               {Difficulty(9), false, false, 14.14f}};
  buildArena();
  // Disabled, she stays at the origin facing +z, so his coordinates are also his place relative to
  // her. The test relies on her sight working all the same.
  enemy().setEnabled(false);
  for (const auto& [mode, crouching, hiding, range] : cases) {
    // Stored while the scene is running, so the mode has to be read afresh when she looks.
    setMode(mode);
    get<playerCrawl>("PlayerHukarSigButton").PlayerHukarSig = crouching;
    enemy().playerHiding = hiding;
    EXPECT_TRUE(spotsHimAt(0, range)) << range;
    // One step further must be too far: seen at 26.46, for example, but not at 27.46.
    EXPECT_FALSE(spotsHimAt(0, range + 1)) << range;
  }
}

TEST_F(Sight, OnlyCoverOrGettingBehindHerEndsIt) {
  buildArena("  - {name: Screen, at: [6, 2, 8], BoxCollider: {size: [4, 4, 0.2]}}");
  enemy().setEnabled(false);
  const struct {
    Vec2 to;
    // Each case begins with him in sight 10 ahead. At 45 he is beyond the ranges tested above and
    // yet stays seen. The line to (8, 11) crosses z = 8 at x = 5.8, inside the screen, which spans
    // x from 4 to 8. The last place is behind her.
    bool seen;
  } cases[] = {{{0, 45}, true}, {{8, 11}, false}, {{0, -8}, false}};
  for (const auto& [to, seen] : cases) {
    ASSERT_TRUE(spotsHimAt(0, 10));
    putPlayer(to.x, to.y);
    runFrame();
    EXPECT_EQ(enemy().seePlayer, seen) << to.x << ", " << to.y;
  }
  enemy().playerInHole = true;
  EXPECT_FALSE(spotsHimAt(0, 10));
}

TEST_F(Sight, HowWideSheSeesIsTheSameOnEveryScreen) {
  for (const Vec2 screen : {Vec2(720, 720), Vec2(1280, 720), Vec2(1560, 720), Vec2(720, 1280)}) {
    restart();
    // Set after restart() and before the arena is built, so that the new scene starts with this
    // screen.
    host.screenSize = screen;
    buildArena();
    enemy().setEnabled(false);
    for (const auto& [degrees, seen] : {std::pair(50.0f, true), std::pair(62.0f, false)}) {
      // Places him 8 away at an angle from straight ahead: 50 degrees gives about (6.1, 5.1), and
      // 62 gives (7.1, 3.8). The edge of her view has to lie between the two for tall and wide
      // screens alike.
      const float turn = glm::radians(degrees);
      EXPECT_EQ(spotsHimAt(8 * std::sin(turn), 8 * std::cos(turn)), seen)
          << screen.x << "x" << screen.y << " at " << degrees;
    }
  }
}

TEST_F(Sight, SheTurnsOnHimIfHeCreepsUpBehindHerUnlessHeIsInCover) {
  for (const bool hiding : {true, false}) {
    restart();
    buildArena();
    enemy().playerHiding = hiding;
    putPlayer(0.5f, -2);
    // With him in cover the wait has to run out, which makes runUntil() return false.
    EXPECT_EQ(runUntil([&] { return enemy().vetlaIsFollow; }, 2s), !hiding);
  }
}

struct Hunt : Arena {};

TEST_F(Hunt, HerSpeedIsThatOfTheMode) {
  // A store that names no mode leaves her the pace of her figure, which must not be a standstill.
  const std::pair<Difficulty, float> cases[] = {{Difficulty::easy, 3},
                                                {Difficulty::normal, 4.3f},
                                                {Difficulty::hard, 5},
                                                {Difficulty::extrem, 7},
                                                {Difficulty(9), 3}};
  for (const auto& [mode, speed] : cases) {
    restart();
    setMode(mode);
    buildArena();
    // 13 is within even the 14.14 that she sees in a mode without a name. At 7, the fastest pace,
    // she is still short of him after a second.
    putPlayer(0, 13);
    run(1s);
    EXPECT_NEAR(groundSpeed(), speed, 0.01f);
  }
}

TEST_F(Hunt, SheLosesHimSearchesLaughsAndLaysATrap) {
  // The screen is as wide as the floor, so at z = -46 he is hidden from her wherever she stands in
  // front of it.
  buildArena("  - {name: Screen, at: [0, 2, -44], BoxCollider: {size: [24, 4, 0.2]}}");
  putPlayer(0, 20);
  run(0.5s);
  putPlayer(0, -46);
  // She follows for about five seconds after losing him: still at 4.8, no longer at 5.3. The
  // search then lasts about eight, and the laugh comes at its end, between 12.7 and 13.7.
  run(4.8s);
  EXPECT_TRUE(enemy().vetlaIsFollow);
  run(0.5s);
  const Vec3 searchedAt = place();
  run(7.4s);
  EXPECT_EQ(place(), searchedAt);
  EXPECT_TRUE(get<Animation>("VetlaParent/VetlaBody").isPlaying("Look"));
  EXPECT_EQ(timesPlayedAnyOf("vetla/laugh_short"), 0);

  run(1s);
  EXPECT_EQ(timesPlayedAnyOf("vetla/laugh_short"), 1);
  // She stands for ten more seconds without a trap. It is there two seconds later, and she is back
  // at her walking pace.
  run(10s);
  EXPECT_EQ(groundSpeed(), 0);
  EXPECT_FALSE(scene().find("BearTrap(Clone)"));
  run(2s);
  EXPECT_TRUE(scene().find("BearTrap(Clone)"));
  EXPECT_NEAR(groundSpeed(), 1.2f, 0.01f);
}

TEST_F(Hunt, TheTeddyDrawsHerUnseenAndHerEyesStayRedForAWhile) {
  // The screen hides the player, who stands at z = -45, so only the teddy can draw her that way.
  buildArena("  - {name: Screen, at: [0, 2, -44], BoxCollider: {size: [24, 4, 0.2]}}");
  enemy().playerHaveTeddy = true;
  run(7s);
  EXPECT_LT(place().z, -20);

  enemy().playerHaveTeddy = false;
  // The red lasts about seven seconds after he lets go of the teddy, and the music's fade flag
  // ends with it.
  run(6.8s);
  EXPECT_EQ(enemy().vetlaEyeColor->color.g, 0);
  EXPECT_TRUE(enemy().teddyMusicHolder->startFade);
  run(0.4s);
  EXPECT_EQ(enemy().vetlaEyeColor->color, EnemyAIVetla::calmEyes);
  EXPECT_FALSE(enemy().teddyMusicHolder->startFade);
}

struct Hearing : Arena {
  void creakAt(float z) {
    buildArena(fmt::format("  - {{name: Board, prefab: creaking_board, at: [0, 0, {}]}}", z));
    putPlayer(0, z);
    run(0.1s);
    // He is on the board just long enough for the creak and then gone, so what she does next comes
    // from the noise and not from seeing him.
    object("Player").setActive(false);
  }
};

TEST_F(Hearing, ACreakBringsHerToSearchThere) {
  creakAt(-14);
  EXPECT_EQ(timesPlayed("house/board_creak_1"), 1);
  // The second enemy stands disabled about 35 away from the board and has to take note of the
  // noise too.
  EXPECT_TRUE(get<EnemyAIVetla>("VetlaParent (1)").vetlaHearObject);
  ASSERT_TRUE(runUntil([&] { return enemy().VetlaSearching; }, 4s));
  // As with a waypoint, the search begins 4 short of the spot.
  EXPECT_NEAR(place().z, -10, 0.3f);
  run(8.1s);
  EXPECT_FALSE(enemy().vetlaHearObject);
}

TEST_F(Hearing, SheWalksUpToTheNoiseOnFootstepsAndLooksAboutOnceSheStands) {
  for (const Difficulty mode : {Difficulty::normal, Difficulty::extrem}) {
    restart();
    setMode(mode);
    creakAt(-14);
    ASSERT_TRUE(runUntil([&] { return enemy().VetlaSearching; }, 4s));
    const Vec3 start = place();
    const int steps = timesPlayedAnyOf("vetla/step_floor");
    ASSERT_TRUE(runUntil([&] { return groundSpeed() == 0; }, 2s));
    const float walked = glm::distance(place(), start);
    EXPECT_GT(walked, 1) << int(mode);
    // She has to be heard at least once for each full 1.5 that she walks: 3.2, say, calls for two
    // steps.
    EXPECT_GE(timesPlayedAnyOf("vetla/step_floor") - steps, int(walked / 1.5f)) << int(mode);
    run(0.5s);
    EXPECT_TRUE(get<Animation>("VetlaParent/VetlaBody").isPlaying("Look"));
  }
}

TEST_F(Hearing, ANoiseThatFadesBeforeSheGetsThereStillBringsHerThereForAWholeSearch) {
  creakAt(-40);
  run(5.2s);
  // The noise's target object is gone 5.3 seconds after the creak, while she is still on her way,
  // so she has to remember the place herself.
  EXPECT_FALSE(scene().find(noiseTargetName));
  ASSERT_TRUE(runUntil([&] { return enemy().VetlaSearching; }, 20s));
  EXPECT_LT(place().z, -35);
  // Passes only if the time runs out, that is, if she neither stops searching nor leaves the spot
  // for 7.9 seconds.
  EXPECT_FALSE(runUntil([&] { return !enemy().VetlaSearching || place().z > -35; }, 7.9s));
}

/// A wall across her way, with a door in it.
struct AtADoor : Arena {
  void meetDoor(const std::string& tag) {
    // The two halves of the wall run from 1.5 to 12 on either side, the full width of the floor,
    // so the doorway is the only way on.
    buildArena(fmt::format(R"(
  - {{name: Wall, BoxCollider: [{{center: [-6.75, 2, 8], size: [10.5, 4, 0.4]}}, {{center: [6.75, 2, 8], size: [10.5, 4, 0.4]}}]}}
  - {{name: Door, prefab: doors/inner, at: [-1.5, 0, 8], tag: {}}})",
                           tag));
    ASSERT_TRUE(runUntil([&] { return enemy().vetlaSeeDoor || enemy().vetlaSeeLockedDoor; }, 10s));
  }

  bool opening() { return get<Animation>("Door").isPlaying("InnerdoorOpen"); }
  bool getsThrough() {
    return runUntil([&] { return place().z > 10; }, 8s);
  }
};

TEST_F(AtADoor, SheWaitsAndThenOpensIt) {
  const struct {
    std::string tag;
    Seconds wait;
    bool rattles;
  } cases[] = {{"innerdoorClosed", 2s, false}, {"innerdoorLocked", 4s, true}};
  for (const auto& [tag, wait, rattles] : cases) {
    restart();
    meetDoor(tag);
    // Checked 0.1 seconds before and after the wait ends. A locked door has to have rattled by the
    // first check, and an unlocked one must not.
    run(wait - 0.1s);
    EXPECT_EQ(groundSpeed(), 0) << tag;
    EXPECT_FALSE(opening()) << tag;
    EXPECT_EQ(timesPlayed("doors/inner_locked") > 0, rattles);
    run(0.2s);
    EXPECT_TRUE(opening()) << tag;
    EXPECT_TRUE(getsThrough()) << tag;
  }
}

TEST_F(AtADoor, SheWalksOnIfSomeoneElseOpensItAndKeepsTheTimeForTheNext) {
  meetDoor("innerdoorClosed");
  run(1s);
  get<Animation>("Door").play("InnerdoorOpen");
  EXPECT_TRUE(getsThrough());
  // She had spent one of the two seconds when the door opened, and the timer has to keep that
  // state instead of starting over.
  EXPECT_NEAR(enemy().seeClosedDoorTimer, 1, 0.1f);
}

// A trap that she has begun to lay when the door opens she lays where she stands, rather than glide off through
// the door in her standing pose.
TEST_F(AtADoor, ATrapThatSheBeginsToLayThereHoldsHerUntilItIsDown) {
  meetDoor("innerdoorClosed");
  enemy().droppingBeartrap = true;
  ASSERT_TRUE(runUntil([&] { return opening(); }, 3s));
  EXPECT_FALSE(runUntil([&] { return groundSpeed() > 0; }, 1s)) << "she glides at " << groundSpeed();
  EXPECT_TRUE(enemy().animationHolder->isPlaying("idle"));
}

TEST_F(AtADoor, SheGivesUpOnABarredOneAfterTenSeconds) {
  meetDoor("bastudoorLocked");
  // Carving cuts the shut door out of the walkable surface, so no path leads through it.
  get<NavObstacle>("Door").carving = true;
  // Set by hand as a goal that she can be seen to drop: she still has it after 9.5 seconds and no
  // longer after 10.5.
  enemy().vetlaHearObject = true;
  run(9.5s);
  EXPECT_TRUE(enemy().vetlaHearObject);
  run(1s);
  EXPECT_FALSE(enemy().vetlaHearObject);
  EXPECT_LT(place().z, 8);
  EXPECT_FALSE(opening());
}

}  // namespace
}  // namespace vetla
