/*
 * Checks what the ray from his eye finds and what a press of the button then does to it. The scene
 * is a row of boxes, and the eye slides along x to face one of them; a press reaches the openDoors
 * component on the eye, which acts on the thing in front. Tags carry much of the result, so the
 * tests read them to learn whether a door was opened, closed or barred. The ray that looks for
 * door openers has a small scene of its own at the end.
 */
#include "house/doors/door_ray.h"

#include "enemy/vetla.h"
#include "house/doors/odd_doors.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/particles.h"
#include "support/game_test.h"

namespace vetla {
namespace {

/// A row of things along x, three units before his eye.
struct DoorRay : GameTest {
  void SetUp() override {
    build(R"(
objects:
  - name: Eye
    AudioSource: {}
    openDoors: {doorRay: ., openDoorButton: Button, bastuDoor: Door, bastuBom: Bar}
  - {name: Button, at: [0.5, 0.5, 0], active: false, ScreenPicture: {size: [0.2, 0.2]}, pressOpenDoor: {doorScriptHolder: Eye}}
  - name: Door
    at: [0, 0, 3]
    tag: innerdoorClosed
    BoxCollider: {}
    NavObstacle: {}
    AudioSource: {}
    Animation:
      clips: {InnerdoorOpen: &move {at: {0: [0, 0, 0], 0.3: [0, 0, 0.1]}}, InnerdoorClose: *move, InnerdoorLocked: *move}
    OpenCloseDoors: {Innerdoor: ., doorLockedLjud: doors/inner_locked}
  - {name: Bar, at: [2, 0, 3], tag: bastubomUppe, BoxCollider: {}, Animation: {}}
  - {name: Switch, at: [4, 0, 3], tag: bastuspakOff, BoxCollider: {}}
  - {name: CarDoor, at: [8, 0, 3], tag: brokencardoor, BoxCollider: {}, RigidBody: {isKinematic: true}, destroyCarDoor: {}}
  - {name: Wall, at: [10, 0, 3], BoxCollider: {}}
  - {name: Hammer, at: [12, 0, 3], tag: hammer, BoxCollider: {}}
)");
  }

  // Moves the eye sideways instead of turning it, then runs one frame so that the ray meets the
  // new thing before a test looks at the button.
  void lookAt(std::string_view name) {
    object("Eye").setPosition({object(name).position().x, 0, 0});
    runFrame();
  }
  // The wait outlasts the one second that OpenCloseDoors takes to give a door its new tag, though
  // the clips here last 0.3 seconds.
  void press() {
    pilot().tap("Button");
    run(1.2s);
  }
  openDoors& ray() { return get<openDoors>("Eye"); }
  bool offered() { return pilot().showing("Button"); }
};

TEST_F(DoorRay, OnePressMovesADoorOnce) {
  lookAt("Door");
  press();
  // Time enough for a press that still counted to close the door again.
  run(2s);
  EXPECT_EQ(object("Door").tag(), "innerdoorOpen");
  press();
  EXPECT_EQ(object("Door").tag(), "innerdoorClosed");
}

TEST_F(DoorRay, ALockedDoorRattlesOnceForEachPress) {
  object("Door").setTag("innerdoorLocked");
  lookAt("Door");
  press();
  run(3s);
  EXPECT_EQ(timesPlayed("doors/inner_locked"), 1);
  press();
  EXPECT_EQ(timesPlayed("doors/inner_locked"), 2);
}

TEST_F(DoorRay, TheButtonGoesAtAWallOutOfReachOrWhenHeIsCaught) {
  lookAt("Door");
  // The hammer is no door, yet its tag keeps the button up. The wall has no tag, and there it
  // goes.
  lookAt("Hammer");
  EXPECT_TRUE(offered());
  lookAt("Wall");
  EXPECT_FALSE(offered());

  // From z -1.6 the door's centre is 4.6 units off instead of 3, which is beyond his reach.
  object("Eye").setPosition({0, 0, -1.6f});
  runFrame();
  EXPECT_FALSE(offered());

  // A press is already waiting when he is caught; it must neither bring the button back nor move
  // the door.
  ray().playerTaken = ray().openTheDoor = true;
  lookAt("Door");
  EXPECT_FALSE(offered());
  EXPECT_EQ(object("Door").tag(), "innerdoorClosed");
}

TEST_F(DoorRay, PressesAreCountedInFours) {
  // A locked door stays locked after a press, so the five presses are alike. The stored count
  // returns to 0 on the fourth.
  object("Door").setTag("innerdoorLocked");
  lookAt("Door");
  for (const int count : {1, 2, 3, 0, 1}) {
    press();
    EXPECT_EQ(settings().getInt("openDoorCount"), count);
  }
}

TEST_F(DoorRay, TheBarGoesDownOnlyOverAClosedDoor) {
  object("Door").setTag("innerdoorOpen");
  lookAt("Bar");
  EXPECT_FALSE(offered());

  // With the door closed, one press bars it and tells the enemy through bastuBomNere. The next
  // press takes back both the door's tag and her flag.
  object("Door").setTag("innerdoorClosed");
  lookAt("Bar");
  press();
  EXPECT_EQ(object("Door").tag(), "bastudoorLocked");
  EXPECT_EQ(object("Bar").tag(), "bastubomNere");
  EXPECT_TRUE(ray().vetla->bastuBomNere);
  press();
  EXPECT_EQ(object("Door").tag(), "innerdoorClosed");
  EXPECT_FALSE(ray().vetla->bastuBomNere);
}

TEST_F(DoorRay, TheHeaterIsSwitchedOnceForEachPress) {
  lookAt("Switch");
  press();
  EXPECT_TRUE(ray().vetla->bastuswitchOn && ray().bastuSteam->emit);
  press();
  EXPECT_FALSE(ray().vetla->bastuswitchOn || ray().bastuSteam->emit);
  EXPECT_EQ(ray().vetla->bastuTimer, 20);
}

TEST_F(DoorRay, TheCarDoorComesOffAndIsClearedAway) {
  lookAt("CarDoor");
  press();
  // The body is kinematic until the press, so a height below -1 means that the door was let go.
  // Nothing lies beneath to stop it.
  EXPECT_LT(object("CarDoor").position().y, -1);
  run(19s);
  EXPECT_FALSE(scene().find("CarDoor"));
}

using DoorOpener = GameTest;

TEST_F(DoorOpener, ItsButtonStaysUntilHeLooksAtSomethingPlain) {
  build(R"(
objects:
  - {name: Eye, SeeDooropener: {yellowRay1: ., hitDoorButton: Button}}
  - {name: Button, active: false}
  - {name: Thing, at: [0, 0, 3], BoxCollider: {}}
)");
  // The order matters: "golv" doesn't bring the button up, but after "dooropener" the same tag
  // leaves it showing. An untagged thing puts it away.
  const std::pair<std::string_view, bool> glances[] = {
      {"golv", false}, {"dooropener", true}, {"golv", true}, {untagged, false}};
  for (const auto& [tag, shown] : glances) {
    object("Thing").setTag(tag);
    runFrame();
    EXPECT_EQ(object("Button").active(), shown) << tag;
  }
}

}  // namespace
}  // namespace vetla
