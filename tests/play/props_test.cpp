#include "enemy/vetla.h"
#include "house/props/furniture_reset.h"
#include "pilot/walker.h"
#include "platform/physics/collider.h"
#include "support/quiet_house.h"

namespace vetla {
namespace {

struct HouseProps : QuietHouse {
  /// Walks into it from the side that it faces.
  void blunderInto(const Object& prop) {
    const Vec3 middle = prop.get<Collider>().worldCenter();
    standUnder(middle + glm::normalize(horizontal(prop.forward())) * 1.8f);
    pilot().face(middle);
    pilot().stick({0, 1}, 0.5f);
    pilot().stick({0, -1}, 0.5f);
  }

  bool& sheHeard() { return get<EnemyAIVetla>("VetlaParent").vetlaHearObject; }
};

TEST_F(HouseProps, NothingFallsByItself) {
  run(10s);
  EXPECT_FALSE(sheHeard());
  for (const Object* home : object("Props").children())
    EXPECT_NEAR_POINT(home->child(0).position(), home->position(), 0.05f) << ": " << home->name();
}

TEST_F(HouseProps, EachFallsWhenHeWalksIntoItAndIsPutBack) {
  for (const Object* home : object("Props").children()) {
    SCOPED_TRACE(home->name());
    if (home->children().empty()) continue;  // It fell with its neighbour, and they came back together.
    const Ref<Object> prop = home->child(0);
    const std::string name = prop->name();
    sheHeard() = false;
    pilot().walker().setCrouching(name == "GallerDoor");
    blunderInto(*prop);
    if (!runUntil([&] { return prop->name().ends_with(fallenSuffix); }, 10s)) {
      ADD_FAILURE() << "it has not fallen, and is at " << describe(prop->position());
      continue;
    }
    EXPECT_TRUE(sheHeard());

    standUnder(object("PlayerStartPos").position());
    run(3s);
    call("GameController.cleanUp");
    run(2s);
    EXPECT_FALSE(prop);
    const Ref<Object> fresh = scene().find(name);
    ASSERT_TRUE(fresh);
    EXPECT_NEAR_POINT(fresh->position(), home->position(), 0.05f);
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
