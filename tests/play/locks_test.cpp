/*
 * Tries the locks of the house, first with something that fits none of them and then with what
 * they need. `use` puts an item in his hand and presses on the tagged target, so a test reads as a
 * string of such pairs. The state is read back from the hand, the exit door's counter, the hints
 * on the screen and the stored settings. Where a way is opened, walking through it is part of the
 * proof.
 */
#include "enemy/vetla.h"
#include "flow/day_cycle.h"
#include "flow/exit_door.h"
#include "items/hand_slot.h"
#include "items/teddy.h"
#include "pilot/walker.h"
#include "platform/physics/rigid_body.h"
#include "support/item_test.h"

namespace vetla {
namespace {

class Locks : public ItemTest {
 protected:
  void SetUp() override {
    // Stored before the game starts, so that the game begins with it.
    settings().setInt("twoLocksOnOff", 1);
    startGame({.enemies = false});
  }

  void use(std::string_view item, std::string_view target) {
    give(item);
    pressOn(tagged(target));
  }
  CheckTheExitDoor& exitDoor() { return get<CheckTheExitDoor>("GameController"); }
};

TEST_F(Locks, EachSaysWhatItNeeds) {
  const std::pair<const char*, const char*> needs[] = {
      {"bluekabel", "NeedAvbitarTongText"},      {"bluekabelcellar", "NeedAvbitarTongText"},
      {"bluekabelvind", "NeedAvbitarTongText"},  {"planka", "NeedhammerText"},
      {"plankavind", "NeedhammerText"},          {"hanglock", "NeedhangLockKeyText"},
      {"phpadlock", "NeedplayhouseKeyText"},     {"dpadlock", "NeedpadlockCodeText"},
      {"batteryholder", "NeedbatteryText"},      {"safedoor", "NeedsafeKeyText"},
      {"vapenskopdoor", "NeedweaponKeyText"},    {"tavelbitar", "MissinTavelbitarText"},
      {"screw1", "NeedscrewdriverText"},         {"screwout3", "NeedscrewdriverText"},
      {"stortkugg", "SomethingMissingHereText"}, {"exitdoor", "NeedHusnyckelText"},
      {"lockmotor", "NeedFindSwitchText"}};
  for (const auto& [target, hint] : needs) {
    SCOPED_TRACE(target);
    use("vas", target);
    EXPECT_TRUE(pilot().showing(hint));
    EXPECT_TRUE(scene().findWithTag(target));
    // The hint has to be gone before the next target is tried. Several targets share a hint, and
    // one left over from the last would pass for theirs.
    run(3.1s);
    EXPECT_FALSE(pilot().showing(hint));
  }
  // None of the wrong tries may have counted as a lock taken off.
  EXPECT_EQ(exitDoor().counter, 0);
  EXPECT_EQ(timesPlayed("doors/safe_locked"), 2);
  EXPECT_EQ(timesPlayed("doors/exit_locked"), 1);
}

TEST_F(Locks, TheExitDoorOpensOnceAllOfThemAreOff) {
  use("avbitare", "bluekabel");
  EXPECT_EQ(hand().LampaDoor1->color, (Color{0, 1, 0}));
  // The second lamp must still be another colour, which shows that a cable turns just its own lamp
  // green.
  EXPECT_NE(hand().LampaDoor2->color, (Color{0, 1, 0}));
  use("avbitare", "bluekabelcellar");
  EXPECT_TRUE(hand().avklipptKabel->active() && hand().avklipptKabelCellar->active());

  use("hanglockkey", "hanglock");
  use("dpadlockCode", "dpadlock");
  // The code stays in his hand after use, while the battery is used up.
  EXPECT_EQ(held(), "dpadlockCode");
  use("battery", "batteryholder");
  EXPECT_EQ(held(), "");
  EXPECT_FALSE(pilot().showing("DropButton"));

  // The plank takes two blows. After the first it still hangs above 0.6, and after the second it
  // drops with the rest.
  use("hammer", "planka");
  run(2s);
  EXPECT_GT(object("ExitPlank").position().y, 0.6f) << "it should hang by one nail";
  use("hammer", "planka");
  run(3s);
  for (const char* fallen : {"ExitPlank", "Bom", "HangingPadlock", "CodePadlock"})
    EXPECT_LT(object(fallen).position().y, 1) << fallen;
  EXPECT_EQ(exitDoor().counter, 4);

  // Four locks are counted off, and the right key is still refused, because the lever behind the
  // screwed cover has not been pulled.
  use("exitkey", "exitdoor");
  EXPECT_TRUE(pilot().showing("CantopenDoorYetText"));

  EXPECT_FALSE(standBefore(tagged("spak")));
  for (const char* screw : {"screwout1", "screwout2", "screwout3", "screwout4"}) use("screwdriver", screw);
  run(3s);
  use("", "spak");
  EXPECT_TRUE(hand().extremeLockOff->active());

  use("exitkey", "exitdoor");
  EXPECT_TRUE(hand().playerTaken);
  // Once in all, so the refused try above did not sound like an opening.
  EXPECT_EQ(timesPlayed("doors/exit_open"), 1);
}

TEST_F(Locks, KeysOpenTheSafeAndTheBoot) {
  use("safekey", "safedoor");
  // The door of the safe needs time to swing clear before he can reach past it.
  run(2s);
  pressOn(tagged("exitkey"));
  EXPECT_EQ(held(), "exitkey");

  open(tagged("bakluckaLocked"));
  // He still holds the exit key here, which does not fit, so the boot asks for its own.
  EXPECT_TRUE(pilot().showing("NeedCarkeyText"));
  give("carkey");
  open(tagged("bakluckaLocked"));
  pressOn(tagged("avbitare"));
  EXPECT_EQ(held(), "avbitare");
}

TEST_F(Locks, ThePlayhouseKeyAndBothCogsOpenTheHatch) {
  use("playhousekey", "phpadlock");
  walker().walkTo(object("Playhouse"));
  // One cog alone turns nothing far enough: the hammer stays out of reach until the second is in,
  // whichever came first.
  use("kugg2", "stortkugg");
  run(2.5s);
  EXPECT_FALSE(standBefore(tagged("hammer")));
  use("kugg1", "stortkugg");
  run(2.5s);
  pressOn(tagged("hammer"));
  EXPECT_EQ(held(), "hammer");
}

TEST_F(Locks, TwoScrewsOpenTheDuct) {
  use("screwdriver", "screw2");
  run(2s);
  EXPECT_FALSE(scene().find("DuctScrew2"));
  // A kinematic body is not moved by gravity, so the plate still hangs by its other screw.
  EXPECT_TRUE(get<RigidBody>("SkruvPlatta").isKinematic);
  use("screwdriver", "screw1");
  run(4s);
  // The walk is itself the check, since the walker throws if it cannot get there.
  walker().walkTo(object("Duct"));
}

TEST_F(Locks, APlankFromTheAtticDoorBridgesTheHole) {
  give("hammer");
  for (const char* plank : {"PlankaVind", "PlankaVind2", "PlankaVind3"}) pressOn(object(plank));
  run(3s);
  // Once pried loose, a plank can be picked up, and it then counts as the one to walk on.
  pressOn(object("PlankaVind3"));
  ASSERT_EQ(held(), "plankawalk");

  walker().walkTo({13.6f, 14, 14});
  EXPECT_TRUE(object("HighlightedPlanka").active());
  pilot().tap("PlaceButton");
  EXPECT_EQ(held(), "");
  pilot().face(Vec3{0, 16, 14});
  pilot().stick({0, 1}, 1.8f);
  // He set out at x 13.6, on a floor at height 14. Being past x 7 and still above 14 means that he
  // crossed the hole and did not fall into it.
  EXPECT_LT(player().position().x, 7);
  EXPECT_GT(player().position().y, 14);
}

TEST_F(Locks, ThePaintingTakesItsPiecesInAnyOrder) {
  putPlayer({3, 0, 17.8f}, 180);
  for (const char* piece : {"tb3", "tb1", "tb4", "tb2"}) {
    EXPECT_FALSE(days().allaTavelbitarOnPlace);
    give(piece);
    // No press is needed: a piece goes into the frame as soon as he holds it near the painting.
    // The flag is checked before each piece, so it may turn true with the fourth and no sooner.
    run(0.1s);
    EXPECT_EQ(held(), "");
  }
  EXPECT_TRUE(days().allaTavelbitarOnPlace);
  for (const char* piece : {"Tb1Ram", "Tb2Ram", "Tb3Ram", "Tb4Ram"}) EXPECT_TRUE(object(piece).active()) << piece;
  ASSERT_TRUE(standBefore(object("Tavla")));
  EXPECT_FALSE(pilot().showing("PickUpButton"));
}

TEST_F(Locks, TheTeddyDrawsHerUntilItFadesInTheCradle) {
  pressOn(tagged("teddy"));
  EXPECT_TRUE(firstEnemy().playerHaveTeddy);
  EXPECT_FALSE(secondEnemy().playerHaveTeddy);

  // She starts a floor below, so being found beside the cradle shortly after the drop means that
  // the teddy brought her there.
  putEnemy(firstEnemy(), {22, 0, 28});
  putPlayer({36.4f, 7, 27}, 90);
  run(0.2s);
  pilot().tap("DropButton");
  run(1.5s);
  const auto& cradle = get<teddyInVagga>("CradleMattress");
  EXPECT_FALSE(firstEnemy().playerHaveTeddy);
  EXPECT_NEAR_POINT(firstEnemy().object().position(), cradle.VetlaStartPos->position(), 1);
  // The setting is stored when the teddy has faded, not when it lands, so it is still 0 here and 1
  // three seconds later.
  EXPECT_EQ(settings().getInt(teddyInPlaceKey), 0);
  run(3s);
  EXPECT_FALSE(scene().find("Teddy(Clone)"));
  EXPECT_TRUE(cradle.ossmira->activeSelf());
  EXPECT_EQ(settings().getInt(teddyInPlaceKey), 1);
}

}  // namespace
}  // namespace vetla
