/*
 * Plays the handling of what he can carry: dropping, taking, swapping, and reaching it wherever
 * the scene may lay it. The first fixture starts a game without enemies and puts things straight
 * into his hand. The second loads the scene, switches all the laid items off and brings them up
 * one at a time, so that none is in another's way. The name of an item's spot decides which test
 * it falls under: drawers, covered spots and locked ones are sorted out first, and a spot that
 * fits none of these is tested as lying in the open.
 */
#include <gmock/gmock.h>

#include <set>

#include "enemy/vetla.h"
#include "flow/day_cycle.h"
#include "house/doors/door_watchers.h"
#include "items/item_kinds.h"
#include "items/spawn_places.h"
#include "platform/physics/physics.h"
#include "support/item_test.h"

namespace vetla {
namespace {

constexpr Vec3 hallFloor{22, 0, 27.5f};

class Items : public ItemTest {
 protected:
  void SetUp() override { startGame({.enemies = false}); }

  /// Presses the drop button and waits for the item to come to rest.
  Object& drop() {
    // The name is put together before the tap, because afterwards the hand is empty and has no
    // kind left to ask.
    const std::string name = (hand().*hand().held()->inTheWorld)->name() + "(Clone)";
    pilot().tap("DropButton");
    run(3s);
    return object(name);
  }
};

TEST_F(Items, EachIsDroppedWithAClatterTakenAgainAndSwapped) {
  for (const ItemKind& kind : itemKinds()) {
    SCOPED_TRACE(kind.tag);
    putPlayer(hallFloor, 90);
    // Cleared for each kind, so that what is checked after the drop comes from this drop and not
    // from the one before.
    firstEnemy().vetlaHearObject = false;
    give(kind.tag);
    const Ref<Object> item = drop();
    EXPECT_EQ(held(), "");
    EXPECT_EQ(item->tag(), kind.tag);
    // The teddy is the one kind that lands without her hearing it.
    EXPECT_EQ(firstEnemy().vetlaHearObject, kind.tag != "teddy");

    // The item to swap with has to differ from the kind under test: the hammer serves for all but
    // the hammer itself, which is swapped with the battery.
    const std::string_view other = kind.tag == "hammer" ? "battery" : "hammer";
    give(other);
    const Ref<Object> otherModel = hand().*hand().held()->handModel;
    const std::string otherCopy = (hand().*hand().held()->inTheWorld)->name() + "(Clone)";
    ASSERT_TRUE(standBefore(*item));
    EXPECT_TRUE(!kind.hint || (hand().*kind.hint)->active());
    pressOn(*item);
    // The reference turns false once the object is gone, so this shows that the copy in the world
    // was used up by taking it.
    EXPECT_FALSE(item);
    EXPECT_EQ(held(), kind.tag);
    EXPECT_TRUE((hand().*kind.handModel)->active());
    EXPECT_FALSE(otherModel->active());
    // The swap left this copy lying in the world. It has to go, since drop() finds its item by
    // name, and the next rounds drop the same thing again.
    object(otherCopy).destroy();
  }
}

TEST_F(Items, NothingIsLostByDroppingItAgainstAWall) {
  struct Place {
    Vec3 feet;
    float yaw;
  };
  // Yaw is in degrees, with 0 toward +z, 90 toward +x and 270 toward -x, so 315 looks aslant
  // between -x and +z.
  constexpr Place tightPlaces[] = {{{26, 0, 31.25f}, 0},
                                   {{14.75f, 0, 31.25f}, 315},
                                   {{8, 0, -0.75f}, 0},
                                   {{28, 0, -18.3f}, 0},
                                   {{31, -6.5f, 23.2f}, 315}};
  for (const auto& [feet, yaw] : tightPlaces) {
    for (const std::string_view tag : {"exitkey", "melon", "shotgun", "plankawalk"}) {
      SCOPED_TRACE(std::string(tag) + " at " + describe(feet));
      putPlayer(feet, yaw);
      run(0.2s);
      // The eye's place is noted before the drop, as the starting point of the line that looks for
      // a wall.
      const Vec3 eye = hand().SeeRay->position();
      give(tag);
      Object& item = drop();
      // The line from the eye to the item's middle may strike nothing or the item itself. Anything
      // else it strikes stands between them, which means that the item went through it.
      const auto between = engine().physics().linecast(eye, item.get<Collider>().worldCenter());
      EXPECT_TRUE(!between || &between->object() == &item) << "it is behind " << between->object().path();
      pressOn(item);
      EXPECT_EQ(held(), tag);
    }
  }
}

TEST_F(Items, WhatFallsOutOfTheWorldTurnsUpInTheHall) {
  for (const Template& kind : {hand().newHammare, hand().newteddy, hand().newArrow}) {
    Object& item = scene().place(kind, {20, -9, -10}, noRotation);
    // Six seconds have to cover both the fall and the return to the hall.
    run(6s);
    EXPECT_NEAR_POINT(item.position(), object("ObjectResetPoint").position(), 2) << kind->name();
  }
}

/// Every place that an item can have, in any game.
class ItemPlaces : public ItemTest {
 protected:
  void SetUp() override {
    load("Scene");
    for (Object* object : scene().allObjects())
      if (object->find<LiesAt>()) object->setActive(false);
    ASSERT_TRUE(runUntilDay(1));
    enableEnemies(false);
  }

  /// Lays out, one at a time, the items whose spot `wanted` accepts.
  void forEachItem(const std::function<bool(const std::string&)>& wanted, const std::function<void(Object&)>& check) {
    // The places are gathered before any is tried, and as references, because a check may take the
    // item and so destroy it. The reference then tests false, and the item is not switched off
    // again.
    std::vector<Ref<LiesAt>> places;
    for (Object* object : scene().allObjects())
      if (auto* place = object->find<LiesAt>(); place && wanted(place->spot->name())) places.emplace_back(place);

    // Without this, a misspelt spot name could leave nothing to check, and the test would pass.
    EXPECT_FALSE(places.empty());
    for (const Ref<LiesAt>& place : places) {
      const Ref<Object> item = place->object();
      SCOPED_TRACE(item->name() + " at " + place->spot->name());
      item->setActive(true);
      // An item that is not below its spot hangs in one of the group lists, and it stays inactive
      // for as long as its list does.
      if (item->parent() && !item->isInside(*place->spot)) item->parent()->setActive(true);
      run(0.1s);
      check(*item);
      if (item) item->setActive(false);
    }
  }

  // Reads the tag first, because pressing on the item destroys it. An item out of reach ends the
  // check before the press.
  void takes(Object& item) {
    const std::string tag = item.tag();
    give("");
    ASSERT_TRUE(standBefore(item));
    pressOn(item);
    EXPECT_EQ(held(), tag);
  }
};

/// The door or lid that a spot lies behind.
const std::map<std::string, std::string> covers = {{"FridgeShelf", "FridgeDoor"},
                                                   {"MicrowaveInside", "MicrowaveDoor"},
                                                   {"SinkInside", "SinkLeft"},
                                                   {"CupboardInside", "CupboardLeft"},
                                                   {"CarEngine", "Motorhuv"},
                                                   {"CarGloveBox", "Handskfack"},
                                                   {"HallCabinetShelf", "HallCabinetLeft"},
                                                   {"ParlourCabinetShelf", "ParlourCabinetLeft"}};
// Spots that stay shut throughout these tests. A new closed spot must be named here or in
// `covers`, or else it is expected to be within reach.
const std::set<std::string> locked = {"SafeInside",  "CarBoot",     "HatchInside", "BucketInside",
                                      "MelonInside", "PlateHollow", "FanInside"};

bool isDrawer(const std::string& spot) { return spot.find("Drawer") != std::string::npos; }

TEST_F(ItemPlaces, WhatLiesInTheOpenCanBeTaken) {
  forEachItem(
      [](const std::string& spot) { return !isDrawer(spot) && !covers.contains(spot) && !locked.contains(spot); },
      [&](Object& item) { takes(item); });
}

TEST_F(ItemPlaces, WhatLiesInADrawerRidesOutWithIt) {
  forEachItem(isDrawer, [&](Object& item) {
    EXPECT_FALSE(standBefore(item));
    // The drawer is looked for below the spot, and the item must be its child, which is what makes
    // it move when the drawer does.
    Object& drawer = item.get<LiesAt>().spot->findAllBelow<Drawer>().at(0)->object();
    EXPECT_EQ(item.parent(), &drawer);
    open(drawer);
    takes(item);
    // The same press shuts an open drawer, so the next item laid in it starts out of reach again.
    open(drawer);
  });
}

// He swaps what he holds for what lay in an open drawer, and then shuts it, or the night does. Left loose, what
// fell in could be shoved through the drawer's back into the carcass, for good. What falls past it stays put.
TEST_F(ItemPlaces, WhatFallsIntoAnOpenDrawerRidesInAndOutWithIt) {
  for (const std::string_view path : {"Study/DeskDrawer1/Loda", "Bedroom1ChestDrawer1/ByroLoda"}) {
    SCOPED_TRACE(path);
    Object& drawer = object(path);
    open(drawer);
    const Ref<Object> cutters =
        scene().place(hand().newAvbitare, drawer.position() + Vec3(-0.1f, 0.92f, 0.37f), noRotation);
    run(2s);
    // The drawer is open when the loop begins, so in each round the first press shuts it and the
    // second opens it again.
    for (int night = 0; night < 3; ++night) {
      open(drawer);
      EXPECT_EQ(cutters->parent(), &drawer);
      open(drawer);
    }
    takes(*cutters);

    // An open drawer stands out from its parent, so the difference of their positions points out
    // of the furniture. Set 0.2 further that way, the second tool falls past the drawer's front to
    // the floor.
    const Vec3 outward = glm::normalize(drawer.position() - drawer.parent()->position());
    const Ref<Object> brushing = scene().place(hand().newAvbitare, drawer.position() + outward * 0.2f, noRotation);
    run(2s);
    const Vec3 onTheFloor = brushing->position();
    open(drawer);
    EXPECT_NEAR_POINT(brushing->position(), onTheFloor, 0.05f) << "it was dragged along";
    brushing->destroy();
  }
}

TEST_F(ItemPlaces, WhatLiesInACupboardCanBeTakenOnceItIsOpen) {
  open(tagged("brokencardoor"));
  const auto covered = [](const std::string& spot) { return covers.contains(spot); };
  forEachItem(covered, [&](Object& item) { EXPECT_FALSE(standBefore(item)); });
  // The covers are opened between two passes over the same items. The first pass takes nothing, so
  // all of them are still there for the second.
  for (const auto& [spot, cover] : covers) open(object(cover));
  forEachItem(covered, [&](Object& item) { takes(item); });
}

TEST_F(ItemPlaces, WhatIsLockedAwayIsOutOfReach) {
  forEachItem([](const std::string& spot) { return locked.contains(spot); },
              [&](Object& item) { EXPECT_FALSE(item.active() && standBefore(item)); });
}

// A group may be spread over several lists whose names begin alike, so their children are pooled
// before they are compared. The order is free, but a missing or doubled tag fails. The set of
// spots drops duplicates, so it is smaller than the list of tags if two items share one.
TEST_F(ItemPlaces, EachGroupHoldsEverythingOnce) {
  const std::vector<std::string> everything = {"hammer",       "avbitare",  "hanglockkey", "exitkey",
                                               "screwdriver",  "safekey",   "carkey",      "weaponkey",
                                               "playhousekey", "kugg1",     "kugg2",       "brunnsvevpickup",
                                               "melon",        "shotgunp1", "shotgunp2",   "shotgunp3"};
  for (int group = 1; group <= placementGroups; ++group) {
    std::vector<std::string> tags;
    std::set<Object*> spots;
    for (const Object* list : scene().allObjects()) {
      if (!list->name().starts_with("OP" + std::to_string(group))) continue;
      for (const Object* item : list->children()) {
        tags.push_back(item->tag());
        spots.insert(item->get<LiesAt>().spot.get());
      }
    }
    EXPECT_THAT(tags, testing::UnorderedElementsAreArray(everything)) << "group " << group;
    EXPECT_EQ(spots.size(), tags.size()) << "two things share a spot in group " << group;
  }
}

}  // namespace
}  // namespace vetla
