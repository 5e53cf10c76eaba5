/*
 * Drives one farmhand through patrol, chase, loss of the player, doors and teleport zones on a
 * narrow strip of floor. A test calls buildStrip() first, since the helpers look him up in the
 * built scene, then places the player and usually calls alert(). Time limits are checked from both
 * sides: a run that ends just short of the limit, then a short one that passes it.
 */
#include "enemy/chaser.h"

#include <cmath>
#include <set>

#include "platform/animation/animation.h"
#include "platform/navigation/agent.h"
#include "platform/physics/collider.h"
#include "support/game_test.h"

namespace vetla {
namespace {

/// The farmhand at the origin of a strip of floor, facing +z, with every waypoint 30 ahead of him.
class Chaser : public GameTest {
 protected:
  // Set before a scene is built, so that his random draws repeat from run to run.
  Chaser() { host.seed = 2; }

  // The waypoints share one spot, so his way is the same whichever he draws. Extra objects are
  // appended to the object list and need its indentation.
  void buildStrip(const std::string& moreObjects = "") {
    std::string waypoints;
    for (int k = 1; k <= 19; ++k) waypoints += fmt::format("  - {{name: Nav{}, at: [0, 0, 30]}}\n", k);
    build(R"(
include: [house/player.yaml, house/controls.yaml, house/sound.yaml]
parts:
  Player: {at: [0, 1.4, -45]}
objects:
  - {name: GameController}
  - {name: Golv, tag: golv, at: [0, -0.5, 0], BoxCollider: {size: [8, 1, 100]}, NavSurface: {}}
  - {name: Farmhand, prefab: farmhand}
)" + waypoints +
          moreObjects);
    runFrame();
  }

  AIfollow& chaser() { return get<AIfollow>("Farmhand"); }
  Vec3 place() { return chaser().object().position(); }
  float groundSpeed() { return glm::length(get<NavAgent>("Farmhand").velocity()); }
  // Sets the flags directly, so that a test does not depend on him noticing the player.
  void alert() { chaser().seePlayer = chaser().FollowPlayer = true; }
  void putPlayer(float x, float z) { object("Player").setPosition({x, 1.4f, z}); }
  /// Where no ray meets him, and no way leads.
  void spiritPlayerAway(float z = 0) {
    // The floor is 8 wide and ends at x = 4, so x = 20 is well off it.
    object("Player").setActive(false);
    putPlayer(20, z);
  }
  int blows() const { return timesPlayed("chaser/sword_hit"); }
};

TEST_F(Chaser, HeWalksHisRoundsPastThePlayerUntilHeIsAlerted) {
  buildStrip();
  putPlayer(0, 36);
  run(2s);
  EXPECT_NEAR(groundSpeed(), 3.8f, 0.01f);
  ASSERT_TRUE(runUntil([&] { return chaser().waypointWaitTime; }, 10s));
  // He halts 7 short of the waypoint at 30. The player at 36 is then only 13 ahead of him, and
  // still goes unnoticed.
  EXPECT_NEAR(place().z, 23, 0.2f);

  run(9.8s);
  EXPECT_EQ(groundSpeed(), 0);
  EXPECT_FALSE(chaser().PlayerVisible);
  EXPECT_EQ(timesPlayed("chaser/sees_player"), 0);
  run(0.4s);
  EXPECT_LT(chaser().timer, 1);
  EXPECT_LE(chaser().number, 7);
}

TEST_F(Chaser, AlertedHeRunsThePlayerDownAndStrikesOnceASecond) {
  buildStrip();
  putPlayer(0, -25);
  alert();
  run(2s);
  EXPECT_NEAR(groundSpeed(), 7.6f, 0.01f);
  EXPECT_TRUE(object("Farmhand/Sickle").active());
  EXPECT_EQ(timesPlayed("chaser/run"), 1);

  ASSERT_TRUE(runUntil([&] { return chaser().attackingPlayer; }, 3s));
  // The 0.2 seconds beyond three give the third blow time to land.
  run(3.2s);
  EXPECT_EQ(blows(), 3);
  EXPECT_EQ(groundSpeed(), 0);
  EXPECT_TRUE(object("BloodOfHit").active());
  EXPECT_EQ(timesPlayed("chaser/sees_player"), 1);
}

TEST_F(Chaser, HeTurnsToAPlayerWhoSlipsBehindHim) {
  buildStrip();
  putPlayer(0, -3);
  alert();
  EXPECT_TRUE(runUntil([&] { return chaser().PlayerVisible; }, 1s));
}

TEST_F(Chaser, HeGivesUpTenSecondsAfterLosingSightEvenOfOneHeHasStruck) {
  buildStrip();
  putPlayer(0, 4);
  alert();
  run(1s);
  ASSERT_EQ(blows(), 1);

  spiritPlayerAway();
  // 9.8 and 0.4 seconds lie on either side of the ten.
  run(9.8s);
  EXPECT_TRUE(chaser().seePlayer);
  run(0.4s);
  EXPECT_FALSE(chaser().seePlayer);
  EXPECT_FALSE(object("Farmhand/Sickle").active());

  // He then stands for about fifteen seconds: still at rest after 14.5, back at walking pace after
  // 16.
  run(14.5s);
  EXPECT_EQ(groundSpeed(), 0);
  run(1.5s);
  EXPECT_NEAR(groundSpeed(), 3.8f, 0.01f);
  alert();
  run(0.1s);
  // Having given up, he takes a new alert as a new sighting, hence the second sound.
  EXPECT_EQ(timesPlayed("chaser/sees_player"), 2);
}

TEST_F(Chaser, TheWatchdogTakesHimOffAPlayerWhoWasNeverInRange) {
  buildStrip();
  spiritPlayerAway(-200);
  alert();
  // The limit is about forty seconds: at 39 he still holds on to the player, at 41 he has a
  // waypoint.
  run(39s);
  EXPECT_EQ(chaser().target->name(), "Player");
  run(2s);
  EXPECT_TRUE(chaser().target->name().starts_with("Nav"));
}

TEST_F(Chaser, EachWaypointHasTwoNumbersAndTheLastNumberHasNone) {
  buildStrip();
  std::set<int> draws;
  // If the numbers are equally likely, 400 draws miss one of the 39 with a chance of about 0.1
  // percent, 39 times (38/39) to the power of 400.
  for (int i = 0; i < 400; ++i) {
    // Reset before each draw, so that a draw that picks no waypoint shows as an unchanged target.
    chaser().target = object("Player");
    call("Farmhand.randomNavAfterAttack");
    const int draw = int(chaser().number);
    draws.insert(draw);
    // Draws 1 and 2 give Nav1, and 37 and 38 give Nav19. 39 would round up to 20, which does not
    // exist, so the target stays.
    ASSERT_EQ(chaser().target->name(), draw == 39 ? "Player" : fmt::format("Nav{}", std::ceil(draw / 2.0)));
  }
  EXPECT_EQ(draws.size(), 39u);
}

TEST_F(Chaser, HeFlinchesForTwoSecondsAndFreezesForGood) {
  buildStrip();
  putPlayer(0, 45);
  alert();
  run(1s);
  chaser().monsterHurt = true;
  run(1s);
  EXPECT_EQ(groundSpeed(), 0);
  EXPECT_TRUE(get<Animation>("FarmhandBody").isPlaying("hurt"));
  EXPECT_FALSE(chaser().monsterHand->enabled());
  run(1.5s);
  EXPECT_GT(groundSpeed(), 5);
  EXPECT_TRUE(chaser().monsterHand->enabled());

  chaser().monsterIsFreezed = true;
  run(60s);
  // He has run for about 1.5 seconds in all, at most 11.4 at a speed of 7.6. Had he run on for the
  // 60 seconds, he would be far past 15.
  EXPECT_LT(place().z, 15);
  EXPECT_EQ(timesPlayed("chaser/frozen"), 1);
}

TEST_F(Chaser, HisFeetKeepToTheGroundAtBothPaces) {
  for (const bool alerted : {false, true}) {
    restart();
    buildStrip();
    putPlayer(0, 45);
    if (alerted) alert();
    run(1.5s);

    int planted = 0;
    constexpr int frames = 120;
    for (int frame = 0; frame < frames; ++frame) {
      const Vec3 before = object("Farmhand/FootL").drawnMatrix()[3];
      runFrame();
      const Vec3 after = object("Farmhand/FootL").drawnMatrix()[3];
      // Counts the frames in which the foot moves along z at less than a quarter of his own speed,
      // so below 0.95 when he walks at 3.8. A foot that slid along with him would not count.
      planted += std::abs(after.z - before.z) * float(framesPerSecond) < 0.25f * groundSpeed();
    }
    EXPECT_GT(planted, frames / 3) << "alerted: " << alerted;
  }
}

TEST_F(Chaser, AnOldDoorHoldsHimUntilHeHasOpenedIt) {
  // The walls leave a gap from x = -1.5 to 1.5 for the door and reach past both edges of the
  // floor, so there is no way round.
  buildStrip(R"(
  - {name: LeftWall, at: [-3, 2, 12], BoxCollider: {size: [3, 4, 0.4]}}
  - {name: RightWall, at: [3, 2, 12], BoxCollider: {size: [3, 4, 0.4]}}
  - name: Door
    prefab: doors/old
    at: [-1.5, 0, 12]
    turn: [0, 0, 0]
    tag: doorClosed
    OpenCloseOldDoor: {doorStop: DoorStop}
    Animation: {clips: {InnerdoorOpen: {turn: {0: [0, 0, 0], 0.8: [0, -90, 0]}}}}
)");
  // The timer begins to fall from 3 when he meets the door. After another 2.9 seconds it must
  // still be shut.
  ASSERT_TRUE(runUntil([&] { return chaser().seeClosedDoorTimer < 3; }, 3s));
  run(2.9s);
  EXPECT_TRUE(object("Door").hasTag("doorClosed"));
  EXPECT_LT(place().z, 11);
  EXPECT_EQ(groundSpeed(), 0);
  run(4s);
  EXPECT_TRUE(object("Door").hasTag("doorOpen"));
  EXPECT_GT(place().z, 15);
}

TEST_F(Chaser, ZonesMoveHimOnlyWhileHeIsNotAlerted) {
  for (const char* zone : {"MomTeleport: {mom", "TeleportMonster: {monster"}) {
    for (const bool alerted : {false, true}) {
      restart();
      // The zone strings open a brace that the text here closes, since the two components name
      // their field for him differently.
      buildStrip(fmt::format(R"(
  - {{name: Far, at: [0, 0, 45]}}
  - {{name: Zone, at: [0, 1, -30], BoxCollider: {{isTrigger: true}}, {}: Farmhand, teleportPoint: Far}}}}
)",
                             zone));
      if (alerted) alert();
      putPlayer(0, -30);
      run(0.1s);
      // In 0.1 seconds he covers at most 0.76 at a run, which the tolerance of 1 allows for.
      EXPECT_NEAR(place().z, alerted ? 0 : 45, 1) << zone;
    }
  }
}

TEST_F(Chaser, AZoneOfHisOwnSendsHimBack) {
  buildStrip(R"(
  - {name: Far, at: [0, 0, -20]}
  - {name: Zone, at: [0, 1, 5], BoxCollider: {isTrigger: true}, teleportAwayTrigger: {NOS: Farmhand, teleportPointNOS: Far}}
)");
  // Sent to -20, he may set off again at once and pass -19 after about a quarter of a second, so
  // the place is watched rather than checked at the end.
  EXPECT_TRUE(runUntil([&] { return place().z < -19; }, 2s));
}

}  // namespace
}  // namespace vetla
