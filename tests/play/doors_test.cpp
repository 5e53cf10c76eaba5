/*
 * Works the doors, drawers and lids of the house as the player would and checks their tags, their
 * movement and who can get through. Tables pair each DoorKind with the names of the objects that
 * use it, so that one loop can test a whole group against its kind's open and closed tags. The
 * fixture starts the game without enemies; standBefore places the player, work presses and waits
 * for the movement, and the pilot's stick then shows whether the way is free. Which side he is on
 * is read from the sign of a dot product with the door's forward direction.
 */
#include <span>

#include "enemy/vetla.h"
#include "house/doors/door_kinds.h"
#include "house/doors/door_ray.h"
#include "house/doors/door_watchers.h"
#include "items/hand_slot.h"
#include "pilot/walker.h"
#include "platform/animation/animation.h"
#include "platform/navigation/agent.h"
#include "platform/physics/character_controller.h"
#include "support/house_test.h"

namespace vetla {
namespace {

// Holds a reference, not a copy, so the DoorKind must outlive the tables below.
struct Family {
  const DoorKind& kind;
  std::vector<std::string> doors;
};

const Family roomDoors[] = {
    {doors::inner,
     {"DiningDoor", "KitchenDoor", "CellarDoor", "StudyDoor", "BackDoor", "Bedroom1Door", "Bedroom2Door",
      "Bedroom3Door", "NurseryDoor", "SaunaDoor"}},
    {doors::small,
     {"GarageKitchenDoor", "GarageStudyDoor", "Bedroom3StairDoor", "NurseryStairDoor", "WorkshopDoor", "OuthouseDoor"}},
};

/// They give way as he comes up to them, so he never opens or shuts them himself.
const Family oldDoors[] = {{doors::old, {"TunnelDoor"}}, {doors::oldLeft, {"OldStoreDoor"}}};

// A name with a slash is a path, needed because several chests have a drawer of the same name
// below them.
const Family furniture[] = {
    {doors::wardrobe, {"BackHallWardrobeDoor", "Bedroom2WardrobeDoor", "Bedroom3WardrobeDoor"}},
    {doors::kitchen1, {"SinkLeft", "SinkRight", "CupboardLeft", "CupboardRight"}},
    {doors::kitchen2, {"WallCupboardLeft", "WallCupboardRight"}},
    {doors::fridge, {"FridgeDoor"}},
    {doors::hallLeft, {"HallCabinetLeft"}},
    {doors::hallRight, {"HallCabinetRight"}},
    {doors::roomLeft, {"ParlourCabinetLeft"}},
    {doors::roomRight, {"ParlourCabinetRight"}},
    {doors::drawer1,
     {"Bedroom1ChestDrawer2/ByroLoda", "Bedroom1ChestDrawer1/ByroLoda", "NurseryChestDrawer2/ByroLoda",
      "NurseryChestDrawer1/ByroLoda"}},
    {doors::drawer2,
     {"Bedroom1NightstandDrawer1/Loda", "Bedroom3NightstandDrawer1/Loda", "SideboardDrawer1/Loda",
      "SideboardDrawer2/Loda", "CounterDrawer1/Loda", "CounterDrawer2/Loda", "DeskDrawer1/Loda", "DeskDrawer2/Loda"}},
};

struct HouseDoors : HouseTest {
  void SetUp() override { startGame({.enemies = false}); }

  // The middle of the collider shifts when a leaf swings or a drawer slides, so comparing it
  // before and after shows how far the thing has opened.
  static Vec3 middleOf(const Object& thing) { return thing.get<Collider>().worldCenter(); }

  /// A negative distance is behind it.
  void standBefore(const Object& thing, float distance) {
    // The forward direction is laid level and brought back to length 1, so the distance holds even
    // for a thing that is tilted.
    putPlayerUnder(middleOf(thing) + glm::normalize(horizontal(thing.forward())) * distance);
  }

  void work(const Object& thing) {
    faceAndTap(thing);
    // Long enough for a door to finish moving; callers read its tag and place straight afterwards.
    run(1.2s);
  }
};

TEST_F(HouseDoors, EveryRoomDoorStopsHimUntilHeOpensItAndCanBeShutBehindHim) {
  for (const auto& [kind, names] : roomDoors)
    for (const std::string& name : names) {
      SCOPED_TRACE(name);
      Object& door = object(name);
      // Both are taken while the door is shut. The leaf's middle and forward direction turn with
      // it, so reading them later would give another doorway.
      const Vec3 doorway = middleOf(door), through = door.forward();
      standBefore(door, -2);
      pilot().face(doorway);
      pilot().stick({0, 1}, 0.8f);
      // He set out 2 units behind the door and walked towards it; a negative product means that he
      // is still on that side.
      EXPECT_LT(glm::dot(feet() - doorway, through), 0);

      work(door);
      EXPECT_EQ(door.tag(), kind.openTag);
      EXPECT_TRUE(door.get<NavObstacle>().carving);
      pilot().stick({0, 1}, 0.7f);
      EXPECT_GT(glm::dot(feet() - doorway, through), 1.5f);

      // He is now past the doorway, so this shuts the door from the far side.
      work(door);
      EXPECT_EQ(door.tag(), kind.closedTag);
      EXPECT_FALSE(door.get<NavObstacle>().carving);
      EXPECT_NEAR_POINT(middleOf(door), doorway, 0.001f);
    }
}

TEST_F(HouseDoors, EveryCupboardAndDrawerOpensOutwardsAndIsShutAgainByHimOrByTheNight) {
  for (const auto& [kind, names] : furniture)
    for (const std::string& name : names) {
      SCOPED_TRACE(name);
      Object& door = object(name);
      const Vec3 closed = middleOf(door), outwards = door.forward();
      standBefore(door, 2.4f);
      work(door);
      EXPECT_EQ(door.tag(), kind.openTag);
      EXPECT_GT(glm::dot(middleOf(door) - closed, outwards), 0.5f);
      work(door);
      EXPECT_EQ(door.tag(), kind.closedTag);

      // Already opened and shut by hand, it is opened once more and left so, to give the night
      // something to shut.
      work(door);
      pilot().face(feet() + outwards);  // A press stands until he looks at the floor or a wall.
      call("GameController.resetDays");
      run(1.2s);
      EXPECT_EQ(door.tag(), kind.closedTag);
      EXPECT_NEAR_POINT(middleOf(door), closed, 0.001f);
    }
}

TEST_F(HouseDoors, TheNightShutsEveryRoomDoorBeforeTheDayLocksOne) {
  const auto eachDoor = [&](auto&& action) {
    for (const std::span<const Family> families : {std::span(roomDoors), std::span(oldDoors)})
      for (const auto& [kind, names] : families)
        for (const std::string& name : names) action(kind, object(name));
  };
  const auto openAll = [&] {
    // Plays the opening clip directly, so doors he never works by hand, such as the old ones, can
    // be opened as well.
    eachDoor([](const DoorKind& kind, Object& door) { door.get<Animation>().play(kind.openClip); });
    run(2.2s);
  };
  openAll();
  // Without this check a door that never opened would pass the one below, which only asks that it
  // be closed.
  eachDoor([](const DoorKind& kind, Object& door) { ASSERT_EQ(door.tag(), kind.openTag) << door.name(); });
  call("GameController.EndDay");
  ASSERT_TRUE(runUntilDay(2));
  eachDoor([](const DoorKind& kind, Object& door) { EXPECT_EQ(door.tag(), kind.closedTag) << door.name(); });

  enableEnemies(false);
  openAll();
  call("GameController.EndDay");
  ASSERT_TRUE(runUntilDay(3));
  // The door stood open before this night too. Had the shutting come after the locking, the tag
  // would be that of a closed door instead.
  EXPECT_EQ(object("StudyDoor").tag(), doors::lockedTag);
}

TEST_F(HouseDoors, HeCanShutHimselfIntoEachWardrobeAndGetOutAgain) {
  for (const std::string room : {"BackHall", "Bedroom2", "Bedroom3"}) {
    SCOPED_TRACE(room);
    Object& door = object(room + "WardrobeDoor");
    const Vec3 doorway = middleOf(door), outwards = door.forward();
    standBefore(door, 2.4f);
    work(door);
    pilot().stick({0, 1}, 1.2f);
    // He has walked in, so work turns him round to shut the door from inside. The product below
    // -0.5 shows that he is still within.
    work(door);
    EXPECT_EQ(door.tag(), doors::wardrobe.closedTag);
    EXPECT_LT(glm::dot(feet() - doorway, outwards), -0.5f);

    pilot().face(doorway + outwards);
    pilot().tap("OpenDoorButton");
    run(0.6s);
    pilot().stick({0, 1}, 0.7f);
    EXPECT_GT(glm::dot(feet() - doorway, outwards), 0.5f);
  }
}

TEST_F(HouseDoors, ALockedDoorOnlyRattlesAndItsHandleAndLeafAreSeenToShake) {
  for (const char* plank : {"PlankaVind", "PlankaVind2", "PlankaVind3"}) object(plank).destroy();
  for (const char* name : {"BedroomsDoor", "AtticDoor"}) {
    SCOPED_TRACE(name);
    Object& door = object(name);
    const Object& handle = *door.findDescendant("Handle");
    // The attitudes at rest are kept so that each frame's turn away from them can be measured. The
    // largest of 30 frames is taken, because a shake passes through rest again and a single
    // reading could miss it.
    const Quat leafAtRest = door.rotation(), handleAtRest = handle.rotation();
    standBefore(door, -2.5f);
    faceAndTap(door);
    float leafSwing = 0, handleSwing = 0;
    for (int frame = 0; frame < 30; ++frame) {
      runFrame();
      leafSwing = std::max(leafSwing, glm::degrees(glm::angle(door.rotation() * glm::inverse(leafAtRest))));
      handleSwing = std::max(handleSwing, glm::degrees(glm::angle(handle.rotation() * glm::inverse(handleAtRest))));
    }
    EXPECT_GT(leafSwing, 1.5f);
    EXPECT_GT(handleSwing, 25);
    run(1s);
    if (door.find<OpenCloseDoorVind>()) continue;  // Its worn latch gives way.
    EXPECT_EQ(door.tag(), doors::lockedTag);
    EXPECT_NEAR(glm::degrees(glm::angle(door.rotation() * glm::inverse(leafAtRest))), 0, 0.01f);
  }
  // One rattle for each of the two doors, the one that gives way included.
  EXPECT_EQ(timesPlayed("doors/inner_locked"), 2);
}

TEST_F(HouseDoors, TheAtticDoorSwingsShutBehindHimButNeverLocksHimIn) {
  Object& door = object("AtticDoor");
  // The second round starts with the door tagged as locked again and must still open it, which
  // shows that its falling shut doesn't keep him in.
  for (int time = 0; time < 2; ++time) {
    standBefore(door, 3.5f);
    faceAndTap(door);
    EXPECT_TRUE(runUntil([&] { return door.hasTag(doors::attic.openTag); }, 2s));
    EXPECT_TRUE(runUntil([&] { return door.hasTag(doors::lockedTag); }, 5s));
  }
}

TEST_F(HouseDoors, SheFollowsANoiseThroughTheAtticDoor) {
  for (const char* plank : {"PlankaVind", "PlankaVind2", "PlankaVind3"}) object(plank).destroy();
  const Vec3 doorway = object("AtticDoorway").position(), intoAttic = object("AtticDoorway").forward();
  putEnemy(firstEnemy(), doorway + intoAttic * 4.0f, 270);
  firstEnemy().setEnabled(true);
  run(0.1s);
  Object& carton = object("AtticCarton");
  // She starts 4 units inside the attic and the carton is put 7 units out on the other side, so
  // the way to it leads through the door. A product below -1 means that she has come through.
  carton.setPosition(doorway - intoAttic * 7.0f + worldUp);
  carton.setLocalAngles({90, 0, 0});
  EXPECT_TRUE(runUntil([&] { return glm::dot(firstEnemy().object().position() - doorway, intoAttic) < -1; }, 15s));
}

TEST_F(HouseDoors, TheButtonInTheBedroomLetsHimIntoTheSecretRoom) {
  // Checked first, so that reaching the room later can only be due to the button.
  EXPECT_FALSE(walker().canReach(object("SecretRoom")));
  standBefore(object("SecretDoorButton"), 2);
  work(object("SecretDoorButton"));
  standBefore(object("SecretDoor"), 3);
  pilot().face(object("SecretDoor"));
  pilot().stick({0, 1}, 4);
  EXPECT_EQ(timesPlayed("doors/secret_open"), 1);
  EXPECT_LT(feet().z, object("SecretDoorway").position().z - 1);
}

TEST_F(HouseDoors, TheGarageDoorRisesWhenHeDrawsItsBolt) {
  standBefore(object("GarageBolt"), 2.5f);
  work(object("GarageBolt"));
  // Together with the wait in work, the garage door has 2.7 s to rise before he walks at it.
  run(1.5s);
  pilot().stick({0, 1}, 2);
  EXPECT_LT(feet().z, object("GarageDoorway").position().z - 3);
}

TEST_F(HouseDoors, TheMicrowaveSpitsSparks) {
  standBefore(object("MicrowaveDoor"), 2);
  work(object("MicrowaveDoor"));
  EXPECT_TRUE(object("MicroSparks").active());
}

TEST_F(HouseDoors, TheCarsLidsOpenButTheBootNeedsItsKey) {
  Object& boot = object("Baklucka");
  standBefore(boot, 2.4f);
  work(boot);
  EXPECT_EQ(boot.tag(), "bakluckaLocked");
  EXPECT_TRUE(pilot().showing("NeedCarkeyText"));

  // Puts the key straight into his keeping, so the same lid that has just refused him must now
  // open.
  get<openDoors>("Player").objectsHolder->havecarKey = true;
  for (const auto& [name, kind] : {std::pair("Baklucka", doors::boot), std::pair("Motorhuv", doors::bonnet)}) {
    SCOPED_TRACE(name);
    Object& lid = object(name);
    standBefore(lid, 2.4f);
    work(lid);
    EXPECT_EQ(lid.tag(), kind.openTag);
    work(lid);
    EXPECT_EQ(lid.tag(), kind.closedTag);
  }
}

TEST_F(HouseDoors, TheCarsDoorComesOffAndLeavesTheGloveBoxInReach) {
  Object& door = object("BrokenCarDoor");
  putPlayerUnder(middleOf(door) + Vec3(1.2f, 0, -1.2f));
  work(door);
  // The door first comes off and then has to fall; the middle of its collider must end up below
  // 0.7.
  run(2s);
  EXPECT_LT(middleOf(door).y, 0.7f);

  Object& lid = object("Handskfack");
  const Vec3 closed = middleOf(lid);
  // He hasn't been moved since he worked the door, so the glove box has to be in reach from the
  // same spot.
  work(lid);
  EXPECT_LT(middleOf(lid).y, closed.y - 0.1f);
}

}  // namespace
}  // namespace vetla
