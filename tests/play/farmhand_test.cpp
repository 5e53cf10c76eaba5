/*
 * Plays the old cellar, where the farmhand walks his beat, gives chase and tears open a wardrobe
 * that shuts on the player. The tests steer the player with the pilot and the walker, then read
 * the farmhand's flags, the sounds and the door tags. Most begin through begin(), which turns the
 * other enemies off and takes the duct's plate away. Where a test compares two cases, it restarts
 * the game for each, so that no door or chase is carried over.
 */
#include <set>

#include "enemy/chaser.h"
#include "pilot/walker.h"
#include "platform/animation/animation.h"
#include "platform/audio/audio_source.h"
#include "player/controller.h"
#include "support/house_test.h"

namespace vetla {
namespace {

class OldCellar : public HouseTest {
 protected:
  static constexpr float floor = -6.5f;

  void begin() {
    startGame({.enemies = false});
    object("DuctPlate").setActive(false);
  }
  AIfollow& farmhand() { return get<AIfollow>("Farmhand"); }
  bool huntMusicPlays() { return get<AudioSource>("HuntMusic").isPlaying(); }
  // He starts in front of it at x = 44, turned towards greater x, and walks in. The pause
  // afterwards gives the doors time to shut.
  void stepIntoWardrobe() {
    putPlayer({44, floor, 30}, 90);
    pilot().stick({0, 1}, 0.7f);
    run(0.4s);
  }
  // Being shut in shows in several places at once, and all must change together: the hiding flag,
  // the button, both walking speeds and the tags of the two doors. A door that kept its tag, or
  // legs that stayed slow, would fail here even though the way was open.
  void expectShutIn(bool shutIn) {
    const auto& legs = player().get<FPSControllerNEW>();
    EXPECT_EQ(farmhand().playerHiding, shutIn);
    EXPECT_EQ(pilot().showing("WardrobeButton"), shutIn);
    EXPECT_EQ(legs.forwardSpeed, shutIn ? 1 : 8);
    EXPECT_EQ(legs.sidestepSpeed, shutIn ? 1 : 6);
    EXPECT_EQ(object("TrapWardrobe/LeftDoor").tag(), shutIn ? "garderobDoorV" : untagged);
    EXPECT_EQ(object("TrapWardrobe/RightDoor").tag(), shutIn ? "garderobDoorH" : untagged);
  }
};

struct OldCellarBySeed : OldCellar, testing::WithParamInterface<int> {
  OldCellarBySeed() { host.seed = GetParam(); }
};

TEST_P(OldCellarBySeed, HeGetsToTheStoreAndBackWithTheFarmhandAtHisHeels) {
  begin();
  // The seed also sets how long the farmhand has been about, 20 s or 40 s, so the player meets him
  // at different points of his beat.
  run(GetParam() * 20s);
  putPlayer({17, floor, 13.5f}, 270);
  walker().walkTo({3, floor, 13.5f});
  EXPECT_FALSE(farmhand().seePlayer);
  EXPECT_FALSE(get<Animation>("TunnelDoor").isPlaying("InnerdoorOpen"));

  walker().walkTo({43, floor, 33});
  run(3s);
  EXPECT_TRUE(huntMusicPlays());
  walker().walkTo(object("Workshop"));
  EXPECT_EQ(timesPlayed("chaser/bats"), 3);
  EXPECT_GT(timesPlayed("chaser/sword_hit"), 0);

  // Time enough for him to lose the player and give up, so both the flag and the music must be
  // off.
  run(16s);
  EXPECT_FALSE(farmhand().seePlayer);
  EXPECT_FALSE(huntMusicPlays());
  // With no time to wait, this only asks whether it is still the first day, that is, whether he
  // came through alive.
  EXPECT_TRUE(runUntilDay(1, 0s));
}

TEST_P(OldCellarBySeed, InHalfAnHourTheFarmhandWalksAllOfHisBeatAndIsNeverStuck) {
  // The watchdog's round, which may draw a place that he is already at several times running.
  constexpr int longestStand = 5 * 50;
  framesPerSecond = 10;
  begin();
  // Once he has given chase he stops short of everything, so half of the time is spent that way.
  constexpr int halfAnHour = 30 * 60;

  std::set<std::string_view> rooms;
  Vec3 lastSpot = farmhand().object().position();
  for (int second = 0, standing = 0; second < halfAnHour; ++second, ++standing) {
    // Set by hand at second 900, with both flags as in a real chase.
    if (second == halfAnHour / 2) farmhand().seePlayer = farmhand().FollowPlayer = true;
    run(1s);
    const Object& him = farmhand().object();
    for (const char* room : {"Tunnel", "OldPassage", "OldStore"})
      if (isIn(room, him.position())) rooms.insert(room);
    // The distance is taken from the last spot that counted, not from the second before. Two steps
    // of 1.5 the same way make 3 and reset the count, while shuffling to and fro within 2 does
    // not.
    if (glm::distance(him.position(), lastSpot) > 2) std::tie(lastSpot, standing) = std::pair(him.position(), 0);
    ASSERT_LE(standing, longestStand) << "at " << describe(him.position()) << " after " << second << " s";
  }
  EXPECT_EQ(rooms.size(), 3u);
}

INSTANTIATE_TEST_SUITE_P(Seeds, OldCellarBySeed, testing::Values(1, 2));

TEST_F(OldCellar, BothOldDoorsLetHimThroughFromEitherSideWithoutTheFarmhand) {
  for (const bool inward : {true, false}) {
    restart();
    load("Scene");
    // With him gone, a door found open at the end was opened for the player.
    object("Farmhand").setActive(false);
    ASSERT_TRUE(runUntilDay(1));
    enableEnemies(false);
    putPlayer(inward ? Vec3(3, floor, 20) : Vec3(40, floor, 30));
    // Inward he goes from the tunnel's side to the store, outward from the store's side to the
    // tunnel. Both ways lead through the same two doors, so the same tags are expected.
    walker().walkTo(object(inward ? "OldStore" : "Tunnel"));
    run(2s);
    EXPECT_TRUE(object("TunnelDoor").hasTag("doorOpen"));
    EXPECT_TRUE(object("OldStoreDoor").hasTag("doorLeftOpen"));
  }
}

TEST_F(OldCellar, TheWardrobeShutsOnHimEachTimeAndItsButtonLetsHimOut) {
  begin();
  // The second visit shows that the trap is set again after he has been let out.
  for (int visit = 1; visit <= 2; ++visit) {
    stepIntoWardrobe();
    expectShutIn(true);
    pilot().stick({0, -1}, 1);
    // The same second of walking backwards is tried shut in and let out: here the doors keep him
    // beyond 45, below it takes him back past 44.
    EXPECT_GT(player().position().x, 45);

    pilot().tap("WardrobeButton");
    run(1s);
    expectShutIn(false);
    EXPECT_EQ(timesPlayed("doors/trap_wardrobe_open"), visit);
    pilot().stick({0, -1}, 1);
    EXPECT_LT(player().position().x, 44);
  }
}

TEST_F(OldCellar, TheFarmhandTearsTheWardrobeOpenOnlyIfHeIsCloseBehind) {
  for (const bool close : {true, false}) {
    restart();
    begin();
    stepIntoWardrobe();
    // The wardrobe lies just beyond x = 44, so he is some 5 or 29 behind. Both flags are set in
    // either case, which leaves the distance as the only difference.
    farmhand().object().setPosition({close ? 39.0f : 15.0f, floor, 29.5f});
    farmhand().seePlayer = farmhand().FollowPlayer = true;
    run(6s);
    expectShutIn(!close);
    EXPECT_EQ(farmhand().seePlayer, close);
  }
}

TEST_F(OldCellar, TheHuntEndsWithTheDay) {
  begin();
  putPlayer({3, floor, 16.6f});
  run(8s);
  // The music must be playing first, or its silence on the second day would show nothing.
  ASSERT_TRUE(huntMusicPlays());
  call("Player.fallingDead");
  ASSERT_TRUE(runUntilDay(2));
  EXPECT_FALSE(huntMusicPlays());
  EXPECT_FALSE(farmhand().seePlayer);
}

}  // namespace
}  // namespace vetla
