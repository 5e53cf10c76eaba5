#include "platform/render/camera.h"
#include "platform/render/graphics.h"
#include "platform/render/room.h"
#include "support/game_test.h"

namespace vetla {
namespace {

constexpr Color nothing{1, 0, 1}, dark{0, 0, 0};

float shareOfNothing(const Pixels& screen) {
  int count = 0;
  for (int y = 0; y < screen.height; ++y)
    for (int x = 0; x < screen.width; ++x) count += screen.at(x, y) == nothing;
  return float(count) / float(screen.width * screen.height);
}

/// The house on a small screen, in which whatever no surface paints is left as `nothing`.
class HouseWalls : public GameTest {
 protected:
  void SetUp() override {
    host.screenSize = {128, 96};
    load("Scene");
    runFrame();
    pilot().draw();
    camera().farClipPlane = 500;
  }

  Camera& camera() { return *engine().graphics().mainCamera(); }

  /// Where the rooms around the eye fill the view the screen is not cleared, so it is first cleared to `nothing` from
  /// a place outside the house, and then to `background` wherever they may not. The day's first black is left out.
  float shareOfNothingFrom(Vec3 eye, Vec3 toward, Color background = nothing) {
    Graphics& graphics = engine().graphics();
    camera().background = nothing;
    camera().object().setPosition({0, 500, 0});
    graphics.draw({});
    camera().background = background;
    camera().object().setPosition(eye);
    camera().object().lookAt(toward);
    graphics.draw({});
    return shareOfNothing(graphics.readScreen());
  }
};

/// A missing portal, or a door frame that belongs to the room behind a shut door, leaves a hole in the picture.
TEST_F(HouseWalls, NoViewOfADoorwayHasAHoleInIt) {
  constexpr float cracks = 0.01f;
  for (Object* object : scene().allObjects()) {
    const Room* room = object->find<Room>();
    if (!room) continue;
    for (const Portal& portal : room->portals) {
      const Vec3 middle = portal.bounds().center();
      EXPECT_LT(shareOfNothingFrom(middle - room->wayOut(portal) * 2.5f + Vec3(0.2f), middle), cracks)
          << "from " << object->name() << " toward " << portal.to->object().name() << " at " << describe(middle);
    }
  }
}

/// The bookcase stands off the landing's wall and shuts the landing off from the secret room: seen from inside, across
/// the room, aslant and from close by, its back fills the doorway, and the dark of the screen's clear the gap round it.
/// What is left unpainted would show the last frame.
TEST_F(HouseWalls, TheShutBookcaseLeavesNoHoleInTheSecretRoomsDoorway) {
  const Vec3 doorway{26, 9, 9};
  for (const Vec3 eye : {Vec3(25.4f, 9.5f, 2.6f), Vec3(23.8f, 9.5f, 2), Vec3(17, 9.5f, 6), Vec3(29, 8, 7.5f)})
    EXPECT_EQ(shareOfNothingFrom(eye, doorway, dark), 0) << "from " << describe(eye);
  ASSERT_TRUE(object("SecretDoor").find<DoorLeaf>()->shut());
}

/// The house's outside wall and the garage's west wall stand in one plane, the one seen from the yard, the other from
/// inside: seen from the garage, with the yard beyond its open door at the left of the view, the yard's side of the
/// house must not show over the garage's own wall, across the rest of it.
TEST_F(HouseWalls, TheOutsideOfTheHouseDoesNotShowThroughTheGaragesWall) {
  const Vec3 eye{57.4f, 2.8f, 18.5f}, wall{47, 2.8f, 8};
  const auto picture = [&] {
    Graphics& graphics = engine().graphics();
    camera().object().setPosition(eye);
    camera().object().lookAt(wall);
    graphics.draw({});
    return graphics.readScreen();
  };
  const Pixels shut = picture();
  object("GarageDoor").setActive(false);
  const Pixels open = picture();
  int changed = 0;
  for (int y = 0; y < shut.height; ++y)
    for (int x = shut.width / 3; x < shut.width; ++x) changed += !(shut.at(x, y) == open.at(x, y));
  EXPECT_EQ(changed, 0);
}

}  // namespace
}  // namespace vetla
