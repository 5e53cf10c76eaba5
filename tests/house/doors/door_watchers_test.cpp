/*
 * Checks the components that watch a door's animation and keep the rest of the door in step with
 * it. A test hangs one door with one watcher and plays a clip straight on its Animation; the
 * watcher has to notice the clip by itself. In the common kinds it takes the tag away while the
 * door moves, sets carving and the collider to suit, and gives the new tag when its own time for
 * the move is up. The later tests cover interrupted moves, locked doors and the kinds with special
 * rules.
 */
#include "house/doors/door_watchers.h"

#include <fmt/core.h>

#include "house/doors/odd_doors.h"
#include "platform/animation/animation.h"
#include "platform/navigation/agent.h"
#include "platform/physics/collider.h"
#include "support/game_test.h"

namespace vetla {
namespace {

struct Door : GameTest {
  /// `watcher` is the component with its fields. Every clip takes half a second.
  void hang(std::string_view watcher, std::string_view tag, std::initializer_list<std::string_view> clips) {
    std::string clipList;
    for (const std::string_view clip : clips)
      clipList += fmt::format("{}: {{at: {{0: [0, 0, 0], 0.5: [0, 0, 1]}}}}, ", clip);
    // Starts afresh, since one test may hang several doors in turn, all named Door. The frame run
    // after the build lets the watcher see the door at rest before a clip is played.
    restart();
    build(fmt::format(R"(
objects:
  - {{name: Door, tag: {}, BoxCollider: {{}}, NavObstacle: {{}}, AudioSource: {{}}, Animation: {{clips: {{{}}}}}, {}}}
  - {{name: Stop, NavObstacle: {{}}, enableDisableCarve: {{}}}}
)",
                      tag, clipList, watcher));
    runFrame();
  }

  void hangRoomDoor(std::string_view watcher, std::string_view tag) {
    hang(fmt::format("{}: {{Innerdoor: ., doorOpen: doors/inner_open_1, doorClose: doors/inner_close_1, "
                     "doorLockedLjud: doors/inner_locked, doorUnLockedLjud: doors/inner_unlock}}",
                     watcher),
         tag, {"InnerdoorOpen", "InnerdoorClose", "InnerdoorLocked"});
  }

  void play(std::string_view clip) { get<Animation>("Door").play(clip); }
  const std::string& tag() { return object("Door").tag(); }
  bool carving() { return get<NavObstacle>("Door").carving; }
  bool solid() { return get<Collider>("Door").enabled(); }
};

TEST_F(Door, EveryKindFollowsItsOwnClips) {
  // `move` is the time until the new tag comes, not the length of the clip: the clips last half a
  // second here, yet the left old door takes 2 seconds. The back door has no plain closed tag;
  // closing it locks it.
  struct Kind {
    std::string_view watcher, openClip, closeClip, openTag, closedTag;
    Seconds move;
    bool carves, staysSolid;
  };
  const Kind kinds[] = {
      {"OpenCloseDoors", "InnerdoorOpen", "InnerdoorClose", "innerdoorOpen", "innerdoorClosed", 1s, true, true},
      {"OpenCloseBackdoor", "BackDoorOpen", "BackDoorClose", "innerdoorOpen", "innerdoorLocked", 1s, true, true},
      {"OpenCloseSmallDoors", "SmallDoorOpen", "SmallDoorClose", "smalldoorOpen", "smalldoorClosed", 1s, true, true},
      {"OpenCloseGarde1", "Garde1Open", "Garde1Close", "garde1Open", "garde1Closed", 0.5s, true, false},
      {"OpenCloseKitchenDoor2", "KitchenDoor2Open", "KitchenDoor2Close", "kitchenDoor2Open", "kitchenDoor2Closed", 0.5s,
       false, false},
      {"OpenCloseLoda1", "Loda1Open", "Loda1Close", "loda1Open", "loda1Closed", 0.5s, false, true},
      {"openCloseVitrindoorR", "VitrindoorHallOpen", "VitrindoorHallClose", "vitrindoorRopen", "vitrindoorRclosed", 1s,
       true, false},
      {"openCloseBaklucka", "bakluckaOpen", "bakluckaClose", "bakluckaOpen", "bakluckaClosed", 1s, false, true},
      {"OpenCloseLeftOldDoor", "InnerdoorLeftOpen", "InnerdoorLeftClose", "doorLeftOpen", "doorLeftClosed", 2s, false,
       false},
  };
  for (const Kind& kind : kinds) {
    SCOPED_TRACE(kind.watcher);
    hang(fmt::format("{}: {{Innerdoor: .}}", kind.watcher), kind.closedTag, {kind.openClip, kind.closeClip});
    for (const bool opening : {true, false}) {
      play(opening ? kind.openClip : kind.closeClip);
      // Looks 0.1 seconds before the move is due to end and again 0.1 seconds after. A one-second
      // door is untagged at 0.9 and has its new tag at 1.1.
      run(kind.move - 0.1s);
      EXPECT_EQ(tag(), untagged);
      EXPECT_EQ(carving(), kind.carves);
      EXPECT_EQ(solid(), kind.staysSolid);
      run(0.2s);
      EXPECT_EQ(tag(), opening ? kind.openTag : kind.closedTag);
      // A kind that carves goes on carving while it stands open and stops once closed. The others
      // never carve at either look.
      EXPECT_EQ(carving(), kind.carves && opening);
      EXPECT_TRUE(solid());
    }
  }
}

TEST_F(Door, ClosingWhileItOpensEndsClosed) {
  hangRoomDoor("OpenCloseDoors", "innerdoorClosed");
  play("InnerdoorOpen");
  run(0.4s);
  play("InnerdoorClose");
  // Both moves run out their own second. Opening began at 0 and ends at 1.0; closing began at 0.4
  // and ends at 1.4. The looks at 1.2 and 1.5 seconds fall on either side of the second end.
  run(0.8s);
  EXPECT_EQ(tag(), "innerdoorOpen");
  run(0.3s);
  EXPECT_EQ(tag(), "innerdoorClosed");
  EXPECT_FALSE(carving());
}

TEST_F(Door, ClosingAClosedDoorDoesNothing) {
  // A locked door counts as closed: the clip must neither replace its tag with the plain closed
  // one nor make the closing sound.
  hangRoomDoor("OpenCloseDoors", "innerdoorLocked");
  play("InnerdoorClose");
  run(1.5s);
  EXPECT_EQ(tag(), "innerdoorLocked");
  EXPECT_EQ(timesPlayed("doors/inner_close_1"), 0);
}

TEST_F(Door, ALockedOneRattlesOnceASecondUntilItIsForced) {
  hangRoomDoor("OpenCloseDoors", "innerdoorLocked");
  // The clip is asked for on each of 90 frames, but the sound is held to one a second and so is
  // heard twice.
  for (int frame = 0; frame < 90; ++frame) {
    play("InnerdoorLocked");
    runFrame();
  }
  EXPECT_EQ(timesPlayed("doors/inner_locked"), 2);
  play("InnerdoorOpen");
  run(1.1s);
  // Opening a door that was locked makes the unlocking sound in place of the usual one.
  EXPECT_EQ(timesPlayed("doors/inner_unlock"), 1);
  EXPECT_EQ(timesPlayed("doors/inner_open_1"), 0);
}

TEST_F(Door, TheAtticsSpringsShutAndLocks) {
  hangRoomDoor("OpenCloseDoorVind", "innerdoorLocked");
  play("InnerdoorOpen");
  // No closing clip is played by the test. The door still stands open at 3.9 seconds, is moving by
  // 4.2 and has locked itself by 5.2.
  run(3.9s);
  EXPECT_EQ(tag(), "innerdoorOpen");
  run(0.3s);
  EXPECT_EQ(tag(), untagged);
  run(1s);
  EXPECT_EQ(tag(), "innerdoorLocked");
}

TEST_F(Door, ABlockedOldOneStaysLockedWhileItsStopCarves) {
  hang("OpenCloseOldDoor: {doorStop: Stop, DoorBlocked: true}", "doorClosed", {"InnerdoorOpen", "InnerdoorClose"});
  play("InnerdoorOpen");
  // Even after the opening clip the tag says locked. The carving is done by the separate Stop
  // object, and it ends when the door is closed.
  run(2.5s);
  EXPECT_EQ(tag(), "doorLockedNoKey");
  EXPECT_TRUE(get<NavObstacle>("Stop").carving);
  play("InnerdoorClose");
  run(1.1s);
  EXPECT_TRUE(solid());
  EXPECT_FALSE(get<NavObstacle>("Stop").carving);
}

TEST_F(Door, ATwoWayOneTellsItsSideAndIsSmashedOnce) {
  hang("OpenCloseDoorV: {doorStop: Stop, doorDeadLjud: doors/smashed}", "innerdoorHClosed", {"InnerDoorVOpen"});
  play("InnerDoorVOpen");
  run(1.1s);
  EXPECT_EQ(tag(), "innerdoorVOpen");
  // With no health left the door first loses its collider and its stop, with one sound for the
  // whole time. The object itself goes between 9.9 and 10.1 seconds later.
  get<OpenCloseDoorV>("Door").doorHealth = 0;
  run(9.9s);
  EXPECT_FALSE(solid() || object("Stop").active());
  EXPECT_EQ(timesPlayed("doors/smashed"), 1);
  run(0.2s);
  EXPECT_FALSE(scene().find("Door"));
}

TEST_F(Door, ALockerIsUntaggedForGoodOnceOpened) {
  hang("lockerdoorscript: {}", "locker", {"LockerDoorOpen", "LockerDoorClose"});
  for (const bool opening : {true, false}) {
    play(opening ? "LockerDoorOpen" : "LockerDoorClose");
    run(1s);
    EXPECT_EQ(get<lockerdoorscript>("Door").doorOpen, opening);
    // Checked after closing as well: the locker doesn't get its first tag back, although doorOpen
    // follows both moves.
    EXPECT_EQ(tag(), untagged);
  }
}

}  // namespace
}  // namespace vetla
