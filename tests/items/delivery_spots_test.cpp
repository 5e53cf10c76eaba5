/*
 * A player is moved in and out of a trigger zone and a ledge's trigger, and the hint, the button
 * and the ignored collision are checked after the delays have run.
 */
#include "items/delivery_spots.h"

#include "items/hand_slot.h"
#include "platform/physics/collider.h"
#include "support/game_test.h"

namespace vetla {
namespace {

struct PlankZone : GameTest {
  void SetUp() override {
    build(R"(
objects:
  - {name: Player, tag: Player, at: [9, 0, 0], CharacterController: {}}
  - name: Zone
    BoxCollider: {isTrigger: true}
    placePlanka: {text: Hint, PlaceButton: Button, holeOpen: true}
  - {name: Hint, active: false}
  - {name: Button, active: false}
  - {name: Plank, tag: plankawalk}
  - {name: Ledge, at: [0, 0, 9], BoxCollider: [{}, {isTrigger: true, size: [3, 3, 3]}], plankaHitSpot: {}}
)");
  }

  void stepTo(Vec3 place) {
    object("Player").setPosition(place);
    run(0.1s);
  }
  // He is taken outside first, so that each call is a fresh entry even if he already stood in the
  // zone.
  void enter() {
    stepTo({9, 0, 0});
    stepTo({0, 0, 0});
  }
};

TEST_F(PlankZone, HintsOnceAndOnlyWhenThereIsAPlankToFetch) {
  // The order matters: the entry without a plank must not use up the single hint, the second entry
  // shows it, and the third proves that it doesn't come twice.
  for (const auto& [plankAbout, hinted] : {std::pair{false, false}, {true, true}, {true, false}}) {
    object("Plank").setActive(plankAbout);
    enter();
    run(3.2s);
    EXPECT_EQ(object("Hint").active(), hinted);
    run(3s);
    EXPECT_FALSE(object("Hint").active());
  }
}

TEST_F(PlankZone, TheHintGoesEvenIfThePlankIsLaidMeanwhile) {
  enter();
  run(3.2s);
  // The zone is switched off while the hint shows, so hiding it can't depend on the zone staying
  // active.
  object("Zone").setActive(false);
  run(3s);
  EXPECT_FALSE(object("Hint").active());
}

TEST_F(PlankZone, OffersItsButtonWhileHeIsThereWithAPlank) {
  get<placePlanka>("Zone").holdingPlanka->haveplanka = true;
  enter();
  EXPECT_TRUE(object("Button").active());
  stepTo({9, 0, 0});
  EXPECT_FALSE(object("Button").active());
}

TEST_F(PlankZone, AHitSpotLetsHimThrough) {
  // The trigger is 3 deep around z 9, so it begins at 7.5 and 7.6 is just inside.
  stepTo({0, 0, 7.6f});
  EXPECT_TRUE(get<Collider>("Ledge").ignores(get<Collider>("Player")));
}

}  // namespace
}  // namespace vetla
