#include "platform/render/camera.h"
#include "platform/render/graphics.h"
#include "platform/render/room.h"
#include "support/game_test.h"

namespace vetla {
namespace {

constexpr Color nothing{1, 0, 1};

float shareOfNothing(const Pixels& screen) {
  int count = 0;
  for (int y = 0; y < screen.height; ++y)
    for (int x = 0; x < screen.width; ++x) count += screen.at(x, y) == nothing;
  return float(count) / float(screen.width * screen.height);
}

using HouseWalls = GameTest;

/// A missing portal, or a door frame that belongs to the room behind a shut door, leaves a hole in the picture.
TEST_F(HouseWalls, NoViewOfADoorwayHasAHoleInIt) {
  constexpr float cracks = 0.01f;
  host.screenSize = {128, 96};
  load("Scene");
  runFrame();
  pilot().draw();
  Graphics& graphics = engine().graphics();
  Camera& camera = *graphics.mainCamera();
  camera.background = nothing;
  camera.farClipPlane = 500;

  for (Object* object : scene().allObjects()) {
    const Room* room = object->find<Room>();
    if (!room) continue;
    for (const Portal& portal : room->portals) {
      const Vec3 middle = portal.bounds().center();
      camera.object().setPosition(middle - room->wayOut(portal) * 2.5f + Vec3(0.2f));
      camera.object().lookAt(middle);
      graphics.draw({});  // Without the black that the day begins in.
      EXPECT_LT(shareOfNothing(graphics.readScreen()), cracks)
          << "from " << object->name() << " toward " << portal.to->object().name() << " at " << describe(middle);
    }
  }
}

}  // namespace
}  // namespace vetla
