/*
 * Has the player walk into the house's loose things and checks that they fall, are heard by the
 * first enemy, and are replaced where they stood. Each home under Props holds its prop as first
 * child and marks the spot it belongs to. A fallen prop is known by the suffix on its name, and
 * the hearing flag has to be cleared before each new collision.
 */
#include "enemy/vetla.h"
#include "house/props/furniture_reset.h"
#include "pilot/walker.h"
#include "platform/physics/collider.h"
#include "support/house_test.h"

namespace vetla {
namespace {

struct HouseProps : HouseTest {
  void SetUp() override { startGame({.enemies = false}); }

  /// Walks into it from the side that it faces, and leaves.
  void blunderInto(const Object& prop, bool crouching = false) {
    const Vec3 middle = prop.get<Collider>().worldCenter();
    putPlayerUnder(middle + glm::normalize(horizontal(prop.forward())) * 1.8f);
    // Set on each call, so a crouch from the prop before does not carry over.
    walker().setCrouching(crouching);
    pilot().face(middle);
    pilot().stick({0, 1}, crouching ? 2 : 0.7f);
    putPlayerUnder(object("PlayerStartPos").position());
  }

  // A reference, so that tests can clear the flag as well as read it.
  bool& sheHeard() { return firstEnemy().vetlaHearObject; }
};

TEST_F(HouseProps, NothingFallsByItself) {
  run(10s);
  EXPECT_FALSE(sheHeard());
  for (const Object* home : object("Props").children())
    EXPECT_NEAR_POINT(home->child(0).position(), home->position(), 0.05f) << ": " << home->name();
}

TEST_F(HouseProps, OneMayFallAfterTheGameOverHasTakenTheEnemiesAway) {
  for (const EnemyAIVetla* her : {&firstEnemy(), &secondEnemy()}) her->object().setActive(false);
  const Ref<Object> table = scene().find("LitetBordVR");
  blunderInto(*table);
  EXPECT_TRUE(runUntil([&] { return table->name().ends_with(fallenSuffix); }, 15s));
}

TEST_F(HouseProps, EachFallsWhenHeWalksIntoItAndIsPutBack) {
  std::vector<std::pair<std::string, Vec3>> homes;
  // Names and places are copied because the loop below renames and replaces the props themselves.
  for (const Object* home : object("Props").children()) homes.emplace_back(home->child(0).name(), home->position());
  ASSERT_EQ(homes.size(), 26u);

  for (const auto& [name, home] : homes) {
    SCOPED_TRACE(name);
    const Ref<Object> prop = scene().find(name);
    ASSERT_TRUE(prop);
    sheHeard() = false;
    blunderInto(*prop, name == "GallerDoor");
    if (!runUntil([&] { return prop->name().ends_with(fallenSuffix); }, 15s)) {
      ADD_FAILURE() << "it has not fallen, and is at " << describe(prop->position());
      continue;
    }
    EXPECT_TRUE(sheHeard());

    run(6s);  // The lamp's table may take longer than the lamp.
    call("GameController.cleanUp");
    run(2s);
    // The reference turns false once the fallen prop is destroyed; a new one then answers to the
    // old name.
    EXPECT_FALSE(prop);
    const Ref<Object> fresh = scene().find(name);
    ASSERT_TRUE(fresh);
    EXPECT_NEAR_POINT(fresh->position(), home, 0.05f);
  }
}

TEST_F(HouseProps, PlanksAndCartonsClatter) {
  for (const Object* lumber : object("Lumber").children()) {
    sheHeard() = false;
    blunderInto(*lumber);
    EXPECT_TRUE(runUntil([&] { return sheHeard(); }, 5s)) << lumber->name();
  }
}

}  // namespace
}  // namespace vetla
