/*
 * Plays the house's traps and machines by the means the player has: walking up, facing, and
 * holding a button. `walkUpAndPress` does most of that, and the results are read from what he then
 * holds, from positions, and from how often a sound was played, which shows whether something
 * happened once or again. Enemies are off at the start, and a test that needs them switches them
 * on or places them itself. The cage has a fixture of its own, whose tests start by walking into
 * it or disarm it first.
 */
#include <fmt/core.h>

#include <random>

#include "enemy/senses.h"
#include "enemy/vetla.h"
#include "house/doors/door_ray.h"
#include "house/traps/cage.h"
#include "house/traps/sliding_door.h"
#include "house/traps/sliding_plates.h"
#include "house/traps/well.h"
#include "items/hand_slot.h"
#include "pilot/sliding_plates.h"
#include "pilot/walker.h"
#include "platform/physics/character_controller.h"
#include "platform/physics/rigid_body.h"
#include "player/controller.h"
#include "support/item_test.h"
#include "support/probe.h"

namespace vetla {
namespace {

struct Mechanisms : ItemTest {
  // The placement group is fixed because the tests count on what lies where, such as the padlock
  // key in the melon or the car key behind the plates.
  void SetUp() override { startGame({.placementGroup = 1, .enemies = false}); }

  void walkUpAndPress(std::string_view button, Object& thing) {
    walker().walkTo(thing);
    faceAndTap(thing, button);
  }
  // The item is the last child of its spot, after whatever else belongs to the spot.
  Object& itemAt(std::string_view spot) { return *object(spot).children().back(); }
  // He turns but does not walk, so the answer holds for the place where he stands.
  bool isOffered(Object& item) {
    pilot().face(item);
    return pilot().showing("PickUpButton");
  }
};

TEST_F(Mechanisms, TheGuillotineOpensTheMelonAndCanBePulledAgain) {
  putPlayer({38, 0, -12}, 90);
  Object& lever = object("GiljotinSpak");
  walkUpAndPress("OpenDoorButton", lever);
  // Soon after the pull the blade is down and the lever is not offered. The noise has reached both
  // enemies, and with no melon laid in, nothing has been opened.
  run(1.2s);
  EXPECT_TRUE(firstEnemy().vetlaHearObject && secondEnemy().vetlaHearObject);
  EXPECT_FALSE(pilot().showing("OpenDoorButton")) << "the blade is still down";
  EXPECT_FALSE(object("MelonInside").active());

  give("melon");
  walkUpAndPress("PickUpButton", object("GiljoCutArea"));
  EXPECT_FALSE(hand().havemelon);
  // The blade has to be up again before the lever can be pulled a second time.
  run(2s);
  walkUpAndPress("OpenDoorButton", lever);
  run(3s);
  walkUpAndPress("PickUpButton", itemAt("MelonInside"));
  EXPECT_TRUE(hand().havehanglockKey);
}

TEST_F(Mechanisms, TheBucketRisesOnlyWhileHeCranksAndKeepsItsPlaceOvernight) {
  putPlayer({33, 0, -16}, 270);
  walkUpAndPress("PickUpButton", object("Brunn"));
  EXPECT_TRUE(hand().NeedWinchhandleText->active());
  EXPECT_FALSE(walker().canReach(itemAt("BucketInside")));

  give("brunnsvevpickup");
  walkUpAndPress("PickUpButton", object("Brunn"));
  walker().walkTo(object("BrunnsVev"));
  pilot().face(object("BrunnsVev"));
  const Object& bucket = object("Bucket");
  const float bottom = bucket.position().y;
  pilot().tap("BrunnsVevButton", 2);
  run(1s);
  // Two seconds of cranking and one of rest raise it by 1, so it climbs half a unit a second and
  // stands still when he lets go.
  EXPECT_NEAR(bucket.position().y - bottom, 1, 0.05f);

  enableEnemies(true);
  // She is put three steps from him, facing him, so that he is caught and the night passes with
  // the bucket halfway.
  putEnemy(firstEnemy(), feet() + worldRight * 3.0f, 270);
  ASSERT_TRUE(runUntilDay(2));
  enableEnemies(false);
  EXPECT_FALSE(pilot().showing("BrunnsVevButton"));

  putPlayer({32, 0, -16}, 270);
  pilot().face(object("BrunnsVev"));
  pilot().tap("BrunnsVevButton", 8);
  // From 1, eight more seconds would bring it to 5, but it stops at 4, where the button goes and
  // the winch falls silent.
  EXPECT_NEAR(bucket.position().y - bottom, 4, 0.1f);
  EXPECT_FALSE(pilot().showing("BrunnsVevButton"));
  EXPECT_FALSE(get<vevarBrunnLjud>("Winch").soundPlaying);
  walkUpAndPress("PickUpButton", itemAt("BucketInside"));
  EXPECT_TRUE(hand().haveplayhouseKey);
}

TEST_F(Mechanisms, WhatHeDropsAtAMechanismCanBeTakenAgain) {
  struct Place {
    Vec3 feet;
    float yaw;
  };
  give("hammer");
  for (const auto [from, yaw] : {Place{{28, 0, -19}, 0},
                                 {{26, 0, -14}, 135},
                                 {{44, 0, -11}, 180},
                                 {{41, 0, -14}, 90},
                                 {{25, -6.5f, 4}, 180},
                                 {{22.4f, -6.5f, 0.2f}, 90},
                                 {{42, 14, 21}, 90}}) {
    putPlayer(from, yaw);
    // He first pushes forward against the mechanism, so that the hammer is let go as close to it
    // as he can get.
    pilot().stick({0, 1}, 0.4f);
    pilot().tap("DropButton");
    run(3s);
    Object& hammer = object("Hammer(Clone)");
    EXPECT_LT(hammer.distanceTo(player()), 5) << describe(from);
    walkUpAndPress("PickUpButton", hammer);
    // The next place needs the hammer in his hand, so a failure here ends the test.
    ASSERT_TRUE(hand().haveHammare) << describe(from);
  }
}

TEST_F(Mechanisms, HeOutrunsTheVaultDoorSolvesThePlatesFromAMuddleAndGetsOutAgain) {
  putPlayer({20.6f, -6.5f, 15}, 180);
  walker().walkTo(object("Vault"));
  walker().walkTo({25, -6.5f, 4});
  run(2s);
  // He is inside and the door has closed behind him, so the way out at the end has to be opened
  // from within.
  EXPECT_NEAR(object("SlidingDoor").position().x, doorSlide::closedX, 0.1f);
  EXPECT_FALSE(isOffered(itemAt("PlateHollow")));

  // The fixed seed gives the same muddle in each run. It is made by pushing plates, numbered 1 to
  // 9, and not by setting them down anywhere, so that pushes can also undo it.
  std::mt19937 dice(1);
  for (int push = 0; push < 200; ++push) {
    get<plattaflyttas>(fmt::format("Platta{}", dice() % 9 + 1)).MovePlatta();
    run(0.05s);
  }
  solveSlidingPlates(pilot());
  pilot().tap("PickUpButton");
  EXPECT_TRUE(hand().havecarKey);
  walker().walkTo(object("Cellar"));
  EXPECT_TRUE(isIn("Cellar"));
}

TEST_F(Mechanisms, TheVaultDoorNeverPinsHim) {
  // The four depths run through the doorway in steps of 0.4. He is first set on the workshop's
  // plate for two seconds, then put in the doorway for two more while the door moves. If it held
  // him, the walks in and out would fail.
  for (const float z : {7.6f, 8.0f, 8.4f, 8.8f}) {
    putPlayer(object("WorkshopPlate").position(), 180);
    run(2s);
    putPlayer({20.6f, -6.5f, z}, 180);
    run(2s);
    walker().walkTo(object("Vault"));
    walker().walkTo(object("Workshop"));
    EXPECT_TRUE(isIn("Workshop")) << z;
  }
}

TEST_F(Mechanisms, TheFanBitesOnceAndGuardsItsRecessUntilTheCableIsCut) {
  putPlayer({41.5f, 14, 21}, 90);
  // While the fan turns, the item behind it is not offered, and touching the fan hurts him. After
  // the cable is cut, the same item can be taken.
  EXPECT_FALSE(isOffered(itemAt("FanInside")));
  faceAndTap(object("FanCollider"));
  EXPECT_TRUE(get<openDoors>("Player").playerFanHurt);

  putPlayer({20, 14, 11}, 90);
  give("avbitare");
  walkUpAndPress("PickUpButton", object("FanCable/Whole"));
  putPlayer({40, 14, 21}, 90);
  walkUpAndPress("PickUpButton", itemAt("FanInside"));
  EXPECT_TRUE(hand().haveweaponKey);
}

TEST_F(Mechanisms, TheRottenFloorCostsADayAndTheHoleAnotherHoweverHeTakesIt) {
  struct Approach {
    float z, speed;
  };
  int day = 1;
  // He comes at full speed through the middle, slowly along one side, and fast along the other, so
  // that no line or pace carries him across.
  for (const auto [z, speed] : {Approach{14, 1}, {13.2f, 0.3f}, {14.8f, 1}}) {
    putPlayer({14.5f, 14, z}, 270);
    pilot().holdStick({0, speed});
    // The loft's floor is at 14, so feet below 13 mean that he has gone through.
    ASSERT_TRUE(runUntil([&] { return feet().y < 13; }, 10s));
    pilot().releaseStick();
    ASSERT_TRUE(runUntilDay(++day)) << "he lives, at " << describe(feet());
    enableEnemies(false);
  }
  for (const char* bit : {"Bit1", "Bit2", "Bit3", "Bit4"}) EXPECT_LT(object(bit).position().y, 9) << bit;
  // The first fall breaks the floor, and the other two go through the hole it left, which is still
  // there on the following days.
  EXPECT_EQ(timesPlayed("house/floor_breaks"), 1);
}

TEST_F(Mechanisms, APlankCarriesHimOverWhileTheFloorFallsAway) {
  putPlayer({17, 14, 14}, 270);
  give("plankawalk");
  walker().walkTo({13.8f, 14, 14}, 0.3f);
  pilot().tap("PlaceButton");
  for (const char* room : {"FarLoft", "CageLoft"}) {
    walker().walkTo(object(room));
    EXPECT_TRUE(isIn(room)) << room;
  }
  // The floor does give way under the plank as he crosses, and yet no fall is counted against him.
  EXPECT_EQ(timesPlayed("house/floor_breaks"), 1);
  EXPECT_FALSE(get<FPSControllerNEW>("Player").fallTimerStarted);
}

TEST_F(Mechanisms, SheTearsThePlanksOffTheAtticDoorOnHerWayThrough) {
  putEnemy(firstEnemy(), {26.8f, 14, 16.5f}, 270);
  run(3s);
  for (const char* plank : {"PlankaVind", "PlankaVind2", "PlankaVind3"}) {
    // With this tag a loosened plank can be taken and laid over the hole, just as if he had pried
    // it off himself.
    EXPECT_TRUE(object(plank).hasTag("plankawalk"));
    EXPECT_FALSE(get<RigidBody>(plank).isKinematic);
  }
}

TEST_F(Mechanisms, TheBellRingsEachTimeHeCrossesTheWire) {
  putPlayer({26.5f, 0, 6});
  pilot().stick({0, 1}, 1);
  EXPECT_TRUE(firstEnemy().vetlaHearObject && secondEnemy().vetlaHearObject);
  // He walks back for longer than he walked forward, so that he is sure to cross the wire a second
  // time.
  pilot().stick({0, -1}, 1.3f);
  EXPECT_EQ(timesPlayed("house/alarm_bell"), 2);
}

TEST_F(Mechanisms, TheDuctsCoverSwingsAsideOnceAndLetsHimBack) {
  object("DuctPlate").setActive(false);
  putPlayer({17, -6.5f, 13.5f}, 270);
  // He goes through, on, and back again, so he passes the cover more than once, but it may sound
  // just the first time.
  for (const char* room : {"Tunnel", "Workshop", "Tunnel"}) {
    walker().walkTo(object(room));
    EXPECT_TRUE(isIn(room)) << room;
  }
  EXPECT_EQ(timesPlayed("house/tunnel_cover"), 1);
}

TEST_F(Mechanisms, TheGeneratorAndTheGramophoneStartOnceAsHeComes) {
  // The places alternate, so that he leaves each one before he comes to it again.
  for (int visit = 0; visit < 2; ++visit)
    for (const Vec3 place : {Vec3(33, -6.5f, 20), Vec3(4, 14, 16)}) {
      putPlayer(place);
      run(3s);
    }
  for (const char* sound : {"house/generator_start", "house/generator_running", "house/gramophone"})
    EXPECT_EQ(timesPlayed(sound), 1) << sound;
}

struct Cage : Mechanisms {
  // Walks to the bait and leaves the door time to fall. Whether it has locked depends on the
  // camera and on what came before, so the tests ask for that themselves.
  void walkIn() {
    putPlayer({17.2f, 14, 16});
    walker().walkTo(itemAt("CageInside"));
    run(1.5s);
  }
  bool lockedIn() { return object("prisonDoor").hasTag("prisondoorlocked"); }
  // Both pins have to come out, and the five seconds let the door fall and settle.
  void pullPins() {
    for (const char* pin : {"Sprint1", "Sprint2"}) walkUpAndPress("PickUpButton", object(pin));
    run(5s);
  }
};

TEST_F(Cage, TheBaitShutsHimInAndThePinsLetHimOut) {
  walkIn();
  ASSERT_TRUE(lockedIn());
  faceAndTap(itemAt("CageInside"), "PickUpButton");
  EXPECT_TRUE(hand().havegunDel2);
  EXPECT_FALSE(walker().canReach(object("Attic")));
  // Pressing on the locked door gives no more than the sound of it. The pins are the way out, and
  // they begin to sparkle once he has been shut in for a while.
  walkUpAndPress("OpenDoorButton", object("prisonDoor"));
  EXPECT_EQ(timesPlayed("house/cage_locked"), 1);
  run(30s);
  EXPECT_TRUE(object("Sparkle1").active() && object("Sparkle2").active());

  pullPins();
  EXPECT_LT(object("DoorTop").position().y, 15) << "the door lies flat";
  EXPECT_FALSE(firstEnemy().playerInPrison || secondEnemy().playerInPrison);
  walker().walkTo(object("Attic"));
  // The camera has beeped by now, so the count is noted and must not grow once he is out.
  const int beeps = timesPlayed("house/camera_beep");
  run(20s);
  EXPECT_EQ(timesPlayed("house/camera_beep"), beeps);
}

TEST_F(Cage, WithTheCameraSmashedItIsHarmless) {
  putPlayer({17.2f, 14, 16});
  give("hammer");
  walker().walkTo({17, 14, 19.4f}, 0.2f);
  faceAndTap(object("Kamera"), "PickUpButton");
  walkIn();
  EXPECT_FALSE(lockedIn());
  EXPECT_EQ(timesPlayed("house/camera_beep"), 0);
}

TEST_F(Cage, TheAlarmBringsThemUpToSilenceItAndLeaveHimThere) {
  enableEnemies(true);
  walkIn();
  // The flag is set when she comes to the cage door, and she has 45 s to get there from wherever
  // she was.
  ASSERT_TRUE(runUntil([&] { return get<vetlaClosePrisondoor>("PrisonDoorTrigger").firstTime; }, 45s))
      << "she is at " << describe(firstEnemy().object().position());
  EXPECT_TRUE(get<camLampBlink>("Kameralampa").soundOff);
  run(20s);
  EXPECT_TRUE(lockedIn());
}

TEST_F(Cage, OnceHeIsOutHerRoundsAreWhatTheyWereAndTheNightForgetsTheCage) {
  enableEnemies(true);
  walkIn();
  ASSERT_TRUE(runUntil([&] { return get<vetlaClosePrisondoor>("PrisonDoorTrigger").firstTime; }, 45s));
  EnemyAIVetla& her = firstEnemy();
  EXPECT_TRUE(her.prisondoorClosed);
  enableEnemies(false);
  pullPins();
  // Come up together, they would stand in his narrow way out of the loft.
  putEnemy(her, object("Nav15").position());
  putEnemy(secondEnemy(), object("Nav9").position());
  walker().walkTo(object("Attic"));
  // With him out of the scene there is nobody for her to see or hear, so she keeps to her rounds.
  player().setActive(false);
  her.setEnabled(true);
  // She stops only where she meant to.
  bool stopsShort = false, stopped = her.waypointStop;
  object("GameController").add<Probe>().everyStep = [&] {
    // What counts is the step in which she begins to stop: halting now, not halting a step ago,
    // and still 4 or more from her waypoint. A halt she was already in when the watch began is
    // left out.
    stopsShort = stopsShort || (her.waypointStop && !stopped && her.distanceWaypoint >= 4);
    stopped = her.waypointStop;
  };
  run(40s);
  EXPECT_FALSE(stopsShort) << "she stands at " << describe(her.object().position());

  player().setActive(true);
  // The flags are set by hand, whatever the rescue left of them, so that it must be the night that
  // clears them.
  her.prisondoorClosed = secondEnemy().prisondoorClosed = secondEnemy().playerInPrison = true;
  call("GameController.EndDay");
  ASSERT_TRUE(runUntilDay(2));
  for (const EnemyAIVetla* enemy : {&her, &secondEnemy()})
    EXPECT_FALSE(enemy->prisondoorClosed || enemy->playerInPrison);
}

TEST_F(Cage, IfSheChasesHimInSheOpensIt) {
  putPlayer({17.2f, 14, 17.5f});
  // She starts 8 behind him, so he runs into the cage with her after him and is caught there.
  putEnemy(firstEnemy(), {17.2f, 14, 9.5f});
  firstEnemy().setEnabled(true);
  ASSERT_TRUE(runUntil([&] { return firstEnemy().vetlaIsFollow; }, 1s));
  pilot().stick({0, 1}, 0.8f);
  ASSERT_TRUE(runUntilDay(2));
  enableEnemies(false);
  EXPECT_EQ(timesPlayed("house/cage_open"), 1);

  // The next day the cage is still open, so he can take the bait and walk out without the pins.
  walkIn();
  faceAndTap(itemAt("CageInside"), "PickUpButton");
  EXPECT_TRUE(hand().havegunDel2);
  walker().walkTo(object("Attic"));
}

TEST_F(Cage, ShutAndEmptyItCanStillBeOpenedFromOutside) {
  walkIn();
  // This is the spot outside from which he walked in, so he now has the pins and the shut door
  // before him.
  putPlayer({17.2f, 14, 16});
  pullPins();
  walkUpAndPress("PickUpButton", itemAt("CageInside"));
  EXPECT_TRUE(hand().havegunDel2);
}

}  // namespace
}  // namespace vetla
