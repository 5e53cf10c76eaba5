/*
 * Checks the props that make a noise when they fall, and the reset that puts them back. A prop
 * lands, its trigger plays the sound and alerts the enemy, and after a settling time it is
 * replaced by a copy named Galge(Clone) with its collider off. The reset works from that copy:
 * until it exists there is nothing to put back. Times in the tests are therefore chosen to fall
 * before or after the settling.
 */
#include "house/props/noisy_props.h"

#include <fmt/core.h>

#include "enemy/vetla.h"
#include "house/props/furniture_reset.h"
#include "platform/physics/collider.h"
#include "platform/physics/rigid_body.h"
#include "support/game_test.h"

namespace vetla {
namespace {

struct FallingProp : GameTest {
  /// A prop named Galge, just above the floor, and its template. `sound` is its `ObjectLjud`.
  void drop(std::string_view component, std::string_view sound = "props/hanger") {
    restart();
    // The anchor lets one description serve as both the template and the prop in the scene, which
    // adds only its place. The floor's centre is at -0.5 and it is 1 high, so its top lies at 0.
    build(fmt::format(R"(
templates:
  - {{name: TempNavObjects, destroyTempNav: {{}}}}
  - &prop
    name: Galge
    RigidBody: {{isKinematic: true}}
    BoxCollider: {{}}
    children:
      - name: Landing
        BoxCollider: {{isTrigger: true, size: [1.1, 1.1, 1.1]}}
        AudioSource: {{}}
        {}: {{ParentObject: .., spawnObject: TempNavObjects, ObjectLjud: {}, Vetla: First, Vetla1: Second}}
objects:
  - {{<<: *prop, at: [0, 0.7, 0]}}
  - {{name: Floor, tag: golv, at: [0, -0.5, 0], BoxCollider: {{size: [20, 1, 20]}}}}
  - {{name: Home, at: [3, 2, 0], fournitureControl: {{Galge: Galge, GalgePos: .}}}}
  - {{name: First, active: false, EnemyAIVetla: {{}}}}
  - {{name: Second, active: false, EnemyAIVetla: {{}}}}
)",
                      component, sound));
    // The prop is held kinematic while the scene is built; its fall starts here.
    get<RigidBody>("Galge").setKinematic(false);
  }

  bool heard(std::string_view enemy) { return get<EnemyAIVetla>(enemy).vetlaHearObject; }
  void putBack() {
    // The clean-up is a routine that needs time to run, so a test must let the game run on before
    // it looks for the result.
    auto& reset = get<fournitureControl>("Home");
    reset.startRoutine(reset.cleanUp());
  }
};

TEST_F(FallingProp, CallsHerAndIsMarkedOnceItHasSettled) {
  struct Kind {
    std::string_view component, sound;
    bool bothHear;
    Seconds settle;
  };
  // `settle` is a moment when the prop still has its own name; 0.4 seconds later the copy must be
  // there. The Tavla kind takes a list of sounds, hence the brackets.
  const Kind kinds[] = {{"objectFallFloor", "props/hanger", true, 5s},
                        {"ObjectFallFloorDestroys", "props/hanger", true, 3s},
                        {"ObjectFallFloorMultiple", "props/hanger", false, 5s},
                        {"ljusstakeFallFloar", "props/hanger", false, 3s},
                        {"objectsFallFloorTavla", "[props/hanger]", false, 6s}};
  for (const Kind& kind : kinds) {
    SCOPED_TRACE(kind.component);
    drop(kind.component, kind.sound);
    run(kind.settle);
    EXPECT_TRUE(heard("First"));
    EXPECT_EQ(heard("Second"), kind.bothHear);
    EXPECT_TRUE(scene().find("Galge"));
    run(0.4s);
    EXPECT_FALSE(get<Collider>("Galge(Clone)").enabled());
    run(10s);
    EXPECT_EQ(bool(scene().find("Galge(Clone)")), kind.component != "ObjectFallFloorDestroys");
  }
}

TEST_F(FallingProp, OneThatLandsTwiceIsStillFoundByTheReset) {
  drop("ObjectFallFloorMultiple");
  const auto& noise = get<NoiseMaker>("Galge/Landing");
  scene().place(noise.spawnObject, object("Home"));
  run(0.25s);
  // Lifted again after 0.25 seconds, long before it has settled, so it lands a second time while
  // the first landing is still being timed.
  object("Galge").setPosition({0, 0.7f, 0});
  run(7s);
  EXPECT_EQ(timesPlayed("props/hanger"), 2);
  EXPECT_TRUE(scene().find("Galge(Clone)"));
}

TEST_F(FallingProp, IsPutBackOnlyOnceSettledAndCanFallAgain) {
  drop("objectFallFloor");
  run(2s);
  // Two seconds is too early, as this kind settles after 5. The request must not lift the prop,
  // which still lies below 1 at six seconds, while Home is at height 2.
  putBack();
  run(4s);
  EXPECT_LT(object("Galge(Clone)").position().y, 1);

  putBack();
  run(0.2s);
  // A second request comes while the first may still be at work. One Galge must stand exactly at
  // Home all the same.
  putBack();
  run(1s);
  EXPECT_FALSE(scene().find("Galge(Clone)"));
  EXPECT_EQ(scene().find("Galge")->position(), object("Home").position());

  // The prop is put back kinematic and has to be released again. The second sound shows that it is
  // ready for another fall.
  scene().find("Galge")->get<RigidBody>().setKinematic(false);
  run(1s);
  EXPECT_EQ(timesPlayed("props/hanger"), 2);
}

}  // namespace
}  // namespace vetla
