/*
 * Scenes written as YAML text set small trigger components among a bare floor and a kinematic
 * player. A test first builds its scene, then sets the player down inside or outside trigger boxes
 * or calls a component directly. Time is run so that physics and scripts can respond, and the
 * outcome is read from positions, active flags, velocities and the number of sounds played.
 */
#include "house/traps/sliding_door.h"
#include "house/traps/sliding_plates.h"
#include "platform/physics/rigid_body.h"
#include "support/game_test.h"

namespace vetla {
namespace {

/// A bare floor, and a player who is carried about.
struct SmallTriggers : GameTest {
  // The text is joined on right after the Player entry, so it must begin with a line break and
  // keep the two-space list indent, or the YAML no longer parses as one list.
  void buildWith(const std::string& objects) {
    build(R"(
objects:
  - {name: Ground, tag: Terrain, at: [0, -0.5, 0], BoxCollider: {size: [99, 1, 99]}}
  - {name: Player, tag: Player, at: [0, 1, 0], RigidBody: {isKinematic: true}, BoxCollider: {}})" +
          objects);
    run(0.1s);
  }

  // He is set down rather than walked, so he touches nothing on the way; the run gives physics
  // time to notice which triggers he has entered or left.
  void stepTo(float x) {
    object("Player").setPosition({x, 1, 0});
    run(0.1s);
  }
};

TEST_F(SmallTriggers, AWeightOnThePressurePlateHoldsTheDoorOpenWhateverHeDoes) {
  buildWith(R"(
  - {name: Door, AudioSource: {}, doorSlide: {}, haveObjects: {}}
  - name: Plate
    at: [5, 1, 0]
    BoxCollider: {isTrigger: true}
    tryckplatta: {slideDoor: Door, soundHolder: Door, standOnPlatta: Door, tryckplattaLjud: house/pressure_plate,
                  ironKlumpOnPlace: true}
)");
  // The plate lies at x 5, so this is one full visit, on and off again. With the weight already in
  // place neither half may move the door or make a sound.
  stepTo(5);
  stepTo(0);
  run(2s);
  EXPECT_NEAR(object("Door").position().x, doorSlide::openX, 0.06f);
  EXPECT_EQ(timesPlayed("house/pressure_plate"), 0);
}

TEST_F(SmallTriggers, APlateTakesTheFirstFreeWayOfUpRightDownAndLeft) {
  buildWith(R"(
  - {name: Plate, prefab: plates/square, at: [0, 5, 0]}
  - {name: Wall, tag: platta, at: [0, 5, 0], active: false, BoxCollider: {size: [0.5, 0.5, 0.5]}}
)");
  const Vec3 home = object("Plate").position();
  // Each round blocks one more way: the plate moves half a unit, a wall is left there, and the
  // plate goes home. In the fifth round all four ways are walled, so the expected move is zero and
  // no fifth sound is counted.
  for (const Vec3 way : {-worldForward, -worldRight, worldForward, worldRight, Vec3(0)}) {
    get<plattaflyttas>("Plate").MovePlatta();
    EXPECT_NEAR_POINT(object("Plate").position(), home + way * 0.5f, 0.001f);
    // The copy has to be made while the plate still stands at its new place, before it is set back
    // home.
    Object& wall = scene().place(object("Wall"), object("Plate"));
    object("Plate").setPosition(home);
    wall.setActive(true);
    run(0.1s);
  }
  EXPECT_EQ(timesPlayed("house/sliding_plate"), 4);
}

TEST_F(SmallTriggers, TheTopOfAHarmlessDropArmsOneThudAtItsFoot) {
  buildWith(R"(
  - {name: Sounds, AudioSource: {}, backgroundSound: {}, soundEffects: {landBRSound: player/land}}
  - name: Top
    at: [-5, 1, 0]
    BoxCollider: {isTrigger: true}
    fadeBGsoundsBR: {Sound1: Sounds, Sound2: Sounds, landSoundTrigger: Foot}
  - {name: Foot, active: false, at: [5, 1, 0], BoxCollider: {isTrigger: true}, playerLandBR: {soundHolder: Sounds}}
)");
  // The first visit to x 5 is silent because Foot is still inactive. Passing Top at -5 arms it,
  // the next 5 thuds, and the last 5 finds it spent.
  for (const float x : {5, -5, 5, 0, 5}) stepTo(x);
  EXPECT_EQ(timesPlayed("player/land"), 1);
}

TEST_F(SmallTriggers, TheCrouchButtonIsHiddenOnlyInsideItsZone) {
  buildWith(R"(
  - {name: Button}
  - {name: Zone, at: [5, 1, 0], BoxCollider: {isTrigger: true}, hideCrouchButton: {crouchButton: Button}}
)");
  stepTo(5);
  EXPECT_FALSE(object("Button").active());
  stepTo(0);
  EXPECT_TRUE(object("Button").active());
}

TEST_F(SmallTriggers, ABoxIsThrownHarderTheFartherOffItAppearsAndIsHeardToLand) {
  buildWith(R"(
  - <<: &box {RigidBody: {mass: 20}, adForceToBody: {}, AudioSource: {}, boxFall: {boxLjud: props/crate},
              BoxCollider: [{size: [0.4, 0.4, 0.4]}, {isTrigger: true, size: [0.5, 0.5, 0.5]}]}
    name: Near
    at: [2, 1, 0]
  - {<<: *box, name: Far, at: [-4, 1, 0]}
)");
  // The expected speed is half the distance from x 0, pointing away from it: 2 gives 1, and -4
  // gives -2.
  EXPECT_NEAR(get<RigidBody>("Near").velocity().x, 1, 0.05f);
  EXPECT_NEAR(get<RigidBody>("Far").velocity().x, -2, 0.1f);
  run(2s);
  EXPECT_EQ(timesPlayed("props/crate"), 2);
}

}  // namespace
}  // namespace vetla
