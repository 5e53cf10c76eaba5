/*
 * Things are placed one at a time before an eye whose pickUp component looks along +z, and their
 * tag decides what a press does. A test shows a thing, sets the input flags on the component and
 * runs a frame, then reads which texts are on and what is held. State such as the held item, the
 * hint timer and the blows struck carries over from one thing to the next within a test.
 */
#include "items/hand_slot.h"

#include "flow/exit_door.h"
#include "items/item_kinds.h"
#include "platform/physics/rigid_body.h"
#include "support/game_test.h"
#include "support/probe.h"

namespace vetla {
namespace {

/// One thing before his eye, which is whatever its tag says.
struct HandSlot : GameTest {
  void SetUp() override {
    // The Lace stands at z 1, between the eye and everything shown later. Its layer must let the
    // ray through, or nothing behind it could be seen.
    build(R"(
templates:
  - {name: Thing, BoxCollider: {}, RigidBody: {isKinematic: true}, HingeJoint: {}, Animation: {}}
  - {name: Plank}
objects:
  - name: Eye
    AudioSource: {}
    pickUp: {SeeRay: ., dropPoint: Near, dropPointPlanka: Far, newplanka: Plank}
  - {name: Near, at: [5, 0, 0]}
  - {name: Far, at: [9, 0, 0]}
  - {name: Lace, at: [0, 0, 1], layer: 8, BoxCollider: {size: [1, 1, 0.1]}}
  - {name: Maker, Probe: {original: Thing}}
)");
    runFrame();
  }

  // The last thing is switched off first, so that it can't block the ray to the new one. Each call
  // places a fresh copy, so nothing done to an earlier thing is remembered on this one.
  void show(std::string_view tag, float distance = 3) {
    if (thing) thing->setActive(false);
    thing = scene().place(get<Probe>("Maker").original, {0, 0, distance}, noRotation);
    thing->setTag(tag);
    runFrame();
  }
  // The frame run in show lets the eye find the thing before the press is set; the second frame
  // acts on it.
  void pressOn(std::string_view tag) {
    show(tag);
    hand().PickUp = true;
    runFrame();
  }
  pickUp& hand() { return get<pickUp>("Eye"); }
  std::string_view held() { return hand().held() ? hand().held()->tag : ""; }
  static bool on(const Ref<Object>& object) { return object->activeSelf(); }

  Ref<Object> thing;
};

TEST_F(HandSlot, OffersWhatIsInReach) {
  show("hammer", 5.6f);
  EXPECT_FALSE(on(hand().pickUpButton) || on(hand().hammerText));
  show("hammer", 5.4f);
  EXPECT_TRUE(on(hand().pickUpButton) && on(hand().mittenRing) && on(hand().hammerText));
  // Once the player is taken the press is used up without picking anything up, and the prompts go.
  hand().playerTaken = hand().PickUp = true;
  runFrame();
  EXPECT_FALSE(on(hand().pickUpButton) || on(hand().hammerText) || hand().PickUp);
  EXPECT_EQ(held(), "");
}

TEST_F(HandSlot, APressAtTheFloorWaitsForTheNextItemButAMissForgetsIt) {
  pressOn("golv");
  show("battery");
  EXPECT_EQ(held(), "battery");

  pressOn("golv");
  // At 20 the hammer is out of reach, so the ray meets nothing and the waiting press is dropped.
  // The near hammer is then only offered, and the battery stays in the hand.
  show("hammer", 20);
  show("hammer");
  EXPECT_EQ(held(), "battery");
}

TEST_F(HandSlot, APlankIsSwappedNearAndDroppedFar) {
  pressOn("plankawalk");
  // Taking a second plank puts the first down at Near, x 5. The drop below leaves the other at
  // Far, x 9, and since the list's order isn't relied on, the test compares the sum, 14.
  pressOn("plankawalk");
  EXPECT_EQ(held(), "plankawalk");
  EXPECT_TRUE(on(hand().planka));

  hand().dropObject = hand().placeObject = hand().plankaHighlighted = true;
  run(0.1s);
  EXPECT_EQ(held(), "");
  EXPECT_FALSE(hand().placeObject);
  const auto planks = scene().allNamed("Plank(Clone)");
  ASSERT_EQ(planks.size(), 2);
  EXPECT_EQ(planks[0]->position().x + planks[1]->position().x, 5 + 9);
}

TEST_F(HandSlot, AFailureHintReplacesTheLastAndRestartsTheTimer) {
  pressOn("hanglock");
  run(2s);
  pressOn("planka");
  EXPECT_FALSE(on(hand().NeedhangLockKeyText));
  // The plank's hint is still up 2.5 seconds after its press. The arrow's hint joins it without
  // restarting the clock, so both are gone half a second later.
  run(2.5s);
  pressOn("arrow");
  EXPECT_TRUE(on(hand().NeedhammerText) && on(hand().NeedCrossbowText));
  run(0.5s);
  EXPECT_FALSE(on(hand().NeedhammerText) || on(hand().NeedCrossbowText));
}

TEST_F(HandSlot, OnlyTheFirstMelonRattles) {
  pressOn("melon");
  EXPECT_TRUE(on(hand().somethingInsideMelonText));
  run(3.1s);
  // This empties the hand, so that the second melon is really picked up anew and only its hint is
  // missing.
  pressOn("giljocutarea");
  EXPECT_EQ(held(), "");
  pressOn("melon");
  EXPECT_FALSE(on(hand().somethingInsideMelonText));
}

TEST_F(HandSlot, EveryBlowButTheFirstKnocksAPlankOff) {
  pressOn("hammer");
  const CheckTheExitDoor& door = *hand().gameController;
  pressOn("planka");
  EXPECT_EQ(thing->tag(), "planka");
  EXPECT_EQ(door.counter, 0);
  // This is a new copy of the plank, so the first blow has to be remembered outside the plank
  // itself.
  pressOn("planka");
  EXPECT_EQ(thing->tag(), untagged);
  EXPECT_FALSE(thing->find<HingeJoint>());
  EXPECT_EQ(door.counter, 1);
}

TEST_F(HandSlot, BreakingTheCameraDisarmsTheCageUnlessHeIsInIt) {
  pressOn("hammer");
  for (const bool inside : {true, false}) {
    hand().playerInPrison = inside;
    // The trigger is switched on again for each round, so its state afterwards comes from that
    // round's press alone.
    hand().kameraSeeTrigger->setActive(true);
    pressOn("camera");
    EXPECT_TRUE(on(hand().kameraBroken));
    EXPECT_EQ(on(hand().kameraSeeTrigger), inside);
  }
}

}  // namespace
}  // namespace vetla
