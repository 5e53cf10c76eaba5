#include <tuple>

#include "platform/render/drawing_test.h"
#include "platform/render/painter.h"
#include "platform/render/room.h"

namespace vetla {
namespace {

/// Three rooms in a row along z. The doorway into the second is straight ahead; that into the third is far to its
/// right.
class Rooms : public DrawingTest {
 protected:
  void SetUp() override {
    stage(R"(
- name: First
  Room:
    volumes: [{min: [-9, -3, -5], max: [9, 3, 5]}]
    portals: [{to: Second, min: [-1, -1, 5], max: [1, 1, 5]}]
- name: Second
  Room:
    volumes: [{min: [-9, -3, 5], max: [9, 3, 10]}]
    portals: [{to: First, min: [-1, -1, 5], max: [1, 1, 5]}, {to: Third, min: [6, -1, 10], max: [8, 1, 10]}]
- name: Third
  Room:
    volumes: [{min: [-9, -3, 10], max: [9, 3, 20]}]
    portals: [{to: Second, min: [6, -1, 10], max: [8, 1, 10]}]
- {name: Door, at: [0, 0, 5], Renderer: {enabled: false}, DoorLeaf: {}}
- {name: Vase, at: [0, 0, 8], Renderer: {shader: unlit, color: [1, 0, 0]}})");
  }

  int roomsDrawn() {
    pilot().draw();
    return graphics().counts().rooms;
  }

  /// Where the rooms fill the view the screen is not cleared, so a frame with nothing in it would show the last one.
  int drawCalls() { return graphics().counts().drawCalls; }

  void light(std::string_view room, Color color) {
    const float stored = 1 / storedLightGain;
    const Color probe{color.r * stored, color.g * stored, color.b * stored};
    get<Room>(room).probes.picture = pictureOf(6, std::vector(6, probe));
  }
};

TEST_F(Rooms, AShutDoorHidesTheNextRoomAndWhatIsInIt) {
  EXPECT_EQ(roomsDrawn(), 1);
  EXPECT_EQ(drawCalls(), 0);
  object("Door").rotateLocal({0, 2, 0});
  EXPECT_EQ(roomsDrawn(), 2);
  EXPECT_THAT(seen(), Looks(red));
  object("Door").rotateLocal({0, -2, 0});
  EXPECT_EQ(roomsDrawn(), 1);
  EXPECT_EQ(drawCalls(), 0);
  object("Door").setActive(false);
  EXPECT_EQ(roomsDrawn(), 2);
}

TEST_F(Rooms, ARoomIsDrawnOnlyIfTheDoorwaysToItLineUp) {
  struct Case {
    const char* what;
    Vec3 eye;
    float heading;
    int rooms;
  };
  object("Door").setActive(false);
  for (const Case& view : {Case{"straight ahead", {0, 0, 0}, 0, 2}, Case{"slantwise", {-7, 0, 0}, 55, 3},
                           Case{"facing away", {0, 0, 0}, 180, 1}, Case{"on the threshold", {0, 0, 5}, -90, 2},
                           Case{"a doorway partly behind him", {0, 0, 4.5f}, -90, 2}}) {
    object("Eye").setPosition(view.eye);
    object("Eye").setLocalAngles({0, view.heading, 0});
    EXPECT_EQ(roomsDrawn(), view.rooms) << view.what;
  }
}

TEST_F(Rooms, TheScreenIsClearedWhereverTheRoomsMayNotCoverIt) {
  struct Case {
    const char* what;
    Vec3 eye;
    float farClip;
  };
  for (const Case& view :
       {Case{"the far plane cuts through the room", {0, 0, 0}, 4}, Case{"outside every room", {0, 0, -20}, 100}}) {
    object("Eye").setPosition(view.eye);
    get<Camera>("Eye").farClipPlane = view.farClip;
    object("Vase").setPosition(view.eye + Vec3(0, 0, 2));
    EXPECT_THAT(seen(), Looks(red)) << view.what;
    object("Vase").setPosition(view.eye - Vec3(0, 0, 2));
    EXPECT_THAT(seen(), Looks(black)) << view.what;
  }
}

TEST_F(Rooms, EachSideOfADoorHasTheLightOfTheRoomItFaces) {
  light("First", green);
  light("Second", blue);
  get<Renderer>("Door").setEnabled(true);
  EXPECT_THAT(seen(), Looks(green));

  object("Door").setLocalAngles({0, 180, 0});
  object("Eye").setPosition({0, 0, 7});
  object("Eye").setLocalAngles({0, 180, 0});
  EXPECT_THAT(seen(), Looks(blue));
}

/// Two rooms, with a bookcase that stands before the doorway between them.
class Bookcase : public DrawingTest {
 protected:
  void SetUp() override {
    stage(R"(
- name: First
  Room: {volumes: [{min: [-9, -3, -5], max: [9, 3, 5]}], portals: [{to: Second, min: [-1, -1, 5], max: [1, 1, 5]}]}
- name: Second
  Room: {volumes: [{min: [-9, -3, 5], max: [9, 3, 10]}], portals: [{to: First, min: [-1, -1, 5], max: [1, 1, 5]}]}
- {name: Bookcase, model: doors/secret, at: [0, -3, 5.3], DoorLeaf: {}})");
  }

  int roomsDrawn() {
    pilot().draw();
    return graphics().counts().rooms;
  }

  /// Where the rooms fill the view the screen is not cleared, so a frame with nothing in it would show the last one.
  int drawCalls() { return graphics().counts().drawCalls; }
};

TEST_F(Bookcase, ItShutsTheDoorwayThatItStandsBeforeUntilItIsMoved) {
  EXPECT_EQ(roomsDrawn(), 1);
  object("Bookcase").setPosition({0.6f, -3, 5.3f});
  EXPECT_EQ(roomsDrawn(), 2);
}

/// A doorway in the wall to the right, seen aslant: its far end looks lower than its near end, and the part of the
/// view that it covers reaches above its far end, where the wall hides what is in the next room.
class AslantDoorway : public DrawingTest {
 protected:
  void SetUp() override {
    stage(R"(
- name: First
  Room:
    volumes: [{min: [-5, -3, -5], max: [5, 3, 20]}]
    portals: [{to: Second, min: [5, -1, 2], max: [5, 1, 8]}]
- name: Second
  Room: {volumes: [{min: [5, -3, -5], max: [20, 5, 25]}]}
- {name: Vase, scale: 0.5, Renderer: {shader: unlit, color: [1, 0, 0]}})");
    object("Eye").setLocalAngles({0, 45, 0});
  }

  int drawCalls() {
    pilot().draw();
    return graphics().counts().drawCalls;
  }
};

TEST_F(AslantDoorway, WhatTheWallAroundADoorwayHidesIsNotDrawn) {
  object("Vase").setPosition({10, 1.5f, 14});
  EXPECT_EQ(drawCalls(), 1) << "through the doorway";
  object("Vase").setPosition({10, 3, 14});
  EXPECT_EQ(drawCalls(), 0) << "behind the wall over its far end";
  get<Room>("First").portals.push_back({.to = get<Room>("Second"), .min = {5, 1.2f, 6}, .max = {5, 2, 8}});
  EXPECT_EQ(drawCalls(), 1) << "through a window over the doorway";
}

TEST_F(AslantDoorway, ARoomSeenThroughTwoOpeningsShowsOnlyThroughOneOrTheOther) {
  // A window over the doorway's far end, with a strip of wall between them, which the parts of the view that the two
  // cover both reach into.
  get<Room>("First").portals.push_back({.to = get<Room>("Second"), .min = {5, 2, 6}, .max = {5, 2.8f, 8}});
  for (const auto& [height, drawn, where] : {std::tuple(1.5f, 1, "through the doorway"),
                                             {2.9f, 0, "behind the wall between them"},
                                             {4.4f, 1, "through the window"}}) {
    object("Vase").setPosition({10, height, 14});
    EXPECT_EQ(drawCalls(), drawn) << where;
  }
}

/// Two rooms, and a doorway up and to the right of the view, through which a red screen in the second is seen. A green
/// banister of the second room reaches through the wall into the first, from the doorway far to its left.
class Doorway : public DrawingTest {
 protected:
  void SetUp() override {
    stage(R"(
- name: First
  Room: {volumes: [{min: [-9, -3, -5], max: [9, 3, 5]}], portals: [{to: Second, min: [1, 1, 5], max: [3, 2, 5]}]}
- name: Second
  Room: {volumes: [{min: [-9, -3, 5], max: [9, 3, 10]}], portals: [{to: First, min: [1, 1, 5], max: [3, 2, 5]}]}
  children: [{name: Banister, at: [0, 1.5, 4], scale: [2, 0.25, 1], Renderer: {color: [0, 1, 0]}}]
- {name: Spy, Camera: {fieldOfView: 90, textureSize: [100, 100], depth: 9}}
- {name: Screen, at: [0, 0, 8], scale: [20, 20, 1], Renderer: {shader: unlit, color: [1, 0, 0]}})");
  }
};

TEST_F(Doorway, WhatIsBeyondShowsToTheEdgesOfTheDoorway) {
  // The doorway spans 60 to 80 from the left and 30 to 40 from the top.
  const std::vector<glm::ivec2> inside{{60, 30}, {79, 30}, {60, 39}, {79, 39}, {70, 35}};
  object("Banister").setActive(false);
  pilot().draw();
  const Pixels onScreen = graphics().readScreen();
  graphics().draw([&](Painter& painter) { painter.drawPicture(get<Camera>("Spy").texture(), {0, 0, side, side}); });
  const Pixels throughACamera = graphics().readScreen();
  for (const glm::ivec2 pixel : inside) {
    EXPECT_THAT(onScreen.at(pixel.x, pixel.y), Looks(red)) << pixel.x << ", " << pixel.y;
    EXPECT_THAT(throughACamera.at(pixel.x, pixel.y), Looks(red)) << pixel.x << ", " << pixel.y << " through a camera";
  }
  EXPECT_EQ(graphics().counts().rooms, 4) << "each camera sees both rooms";
}

TEST_F(Doorway, WhatARoomHasInTheNextShowsThereToo) {
  get<Renderer>("Banister").lightMap = pictureOf(1, {grey(1 / storedLightGain)});
  EXPECT_THAT(seen(31, 31), Looks(green));
}

TEST_F(Rooms, WhatIsUnlitKeepsItsColourInAnyLight) {
  light("Second", grey(0.2f));
  object("Door").setActive(false);
  EXPECT_THAT(seen(), Looks(red));
}

TEST_F(Rooms, LightIsBlendedBetweenProbesExceptBuriedOnes) {
  std::vector<Color> samples;
  for (const Color probe : {grey(0.1f), grey(0.3f), black}) samples.insert(samples.end(), 6, probe);
  Room& room = get<Room>("First");
  room.probes = {pictureOf(18, samples), {0, 0, 0}, {2, 2, 2}, {3, 1, 1}};
  EXPECT_NEAR(room.lightAt({1, 0, 0})[0].r, 0.2f * storedLightGain, 0.01f);
  EXPECT_NEAR(room.lightAt({3, 0, 0})[0].r, 0.3f * storedLightGain, 0.01f);
  EXPECT_NEAR(room.lightAt({-8, 2, 4})[0].r, 0.1f * storedLightGain, 0.01f);
}

TEST_F(Rooms, SheIsLeftOutOnlyWhereASolidWallOfTheRoomAroundTheEyeHidesAllOfHer) {
  build(R"(objects:
- {name: Eye, Camera: {fieldOfView: 90}}
- name: Hall
  Room: {volumes: [{min: [-20, -5, -20], max: [20, 5, 20]}]}
  children:
    - {name: Wall, at: [0, 0, 3], scale: [4, 4, 1], Renderer: {lightMap: overlays/blood_hit}}
    - {name: Door, active: false, at: [0, 0, 3], scale: [4, 4, 1], Renderer: {lightMap: overlays/blood_hit}, DoorLeaf: {}}
- {name: Her, prefab: vetla_figure, at: [0, -1.5, 6], turn: [0, 180, 0]})");
  for (const char* wall : {"Wall", "Door"}) get<Renderer>(wall).mesh = square();
  runFrame();
  const auto hersDrawn = [&] {
    pilot().draw();
    return graphics().counts().triangles > 100;
  };
  const struct {
    const char* what;
    std::function<void()> change;
    bool hidden;
  } cases[] = {
      {"a wall that faces the eye", [] {}, true},
      {"its back to the eye",
       [&] {
         object("Wall").setLocalRotation(fromAngles({0, 180, 0}));
       },
       false},
      {"too narrow to hide all of her",
       [&] {
         object("Wall").setLocalScale({0.3f, 4, 1});
       },
       false},
      {"beyond her",
       [&] {
         object("Wall").setLocalPosition({0, 0, 9});
       },
       false},
      {"nearer than the near plane",
       [&] {
         object("Wall").setLocalPosition({0, 0, 0.05f});
       },
       false},
      {"see-through", [&] { get<Renderer>("Wall").color.a = 0.5f; }, false},
      {"a door",
       [&] {
         object("Wall").setActive(false);
         object("Door").setActive(true);
       },
       false},
  };
  for (const auto& [what, change, hidden] : cases) {
    change();
    EXPECT_EQ(hersDrawn(), !hidden) << what;
    object("Wall").setLocalPosition({0, 0, 3});
    object("Wall").setLocalRotation(noRotation);
    object("Wall").setLocalScale({4, 4, 1});
    get<Renderer>("Wall").color.a = 1;
    object("Wall").setActive(true);
    object("Door").setActive(false);
  }
}

}  // namespace
}  // namespace vetla
