/*
 * Checks the small components that dress the house: merged meshes, fades, moving water, timed
 * removal and baked light. Each test builds a tiny scene, lets the component work for a set time,
 * and reads the renderer, the physics or the scene to see the result. Meshes are handed out in
 * code before the first frame, so that the merging components find them.
 */
#include "house/props/scenery.h"

#include "platform/physics/physics.h"
#include "platform/render/renderer.h"
#include "support/game_test.h"
#include "support/shapes.h"

namespace vetla {
namespace {

using Scenery = GameTest;

TEST_F(Scenery, MergedMeshesStayWhereTheyWereAndTurnSolid) {
  build(R"(
objects:
- name: Fence
  at: [10, 0, 0]
  Renderer: {}
  CombineMesh: {}
  children:
  - {name: Post, at: [5, 0, 0], Renderer: {}}
  - {name: Spare, at: [50, 0, 0], active: false, Renderer: {}})");
  for (Renderer* part : object("Fence").findAllBelow<Renderer>()) part->mesh = square();
  run(0.1s);

  const MeshData& merged = *get<Renderer>("Fence").mesh;
  EXPECT_EQ(merged.surfaces.size(), 1);
  // The square reaches 1 to either side, so the fence at 10 starts at 9 and its post, at 10 + 5,
  // ends at 16. The inactive spare at 60 must stay out, or the end would be 61.
  EXPECT_EQ(merged.min.x, 9);
  EXPECT_EQ(merged.max.x, 16);
  EXPECT_TRUE(object("Fence").active());
  EXPECT_FALSE(object("Post").active());
  // Aimed where the post stood. The post is inactive by now, so the hit has to come from the
  // merged fence.
  const auto hit = engine().physics().raycast({{15.2f, 0, -3}, worldForward}, 5);
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->object().name(), "Fence");
}

TEST_F(Scenery, AMergedBackdropIsNotSolidAndIsDrawnLate) {
  build(R"(
objects:
- {name: Hedge, Renderer: {}, CombineMesh2: {}, InvinsibleObj: {}, children: [{name: Bush, at: [5, 0, 0], Renderer: {}}]})");
  for (Renderer* part : object("Hedge").findAllBelow<Renderer>()) part->mesh = square();
  run(0.1s);

  EXPECT_EQ(get<Renderer>("Hedge").mesh->max.x, 6);
  EXPECT_EQ(get<Renderer>("Hedge").renderQueue, 2002);
  // The ray passes through the merged bush, which spans 4 to 6, and must meet nothing.
  EXPECT_FALSE(engine().physics().raycast({{5.2f, 0, -3}, worldForward}, 5));
}

TEST_F(Scenery, AFadeTurnsRoundFromWhereItIs) {
  build("objects: [{name: Mist, FadeInFadeOut: {}, children: [{name: Wisp, Renderer: {color: [1, 0, 0]}}]}]");
  runFrame();
  // A reference, so the later checks read the colour as it is at that moment.
  const Color& color = get<Renderer>("Wisp").color;
  get<FadeInFadeOut>("Mist").FadeOut();
  run(2s);
  // A full fade takes 4 seconds: 2 seconds out leave 0.5, and 1 second back in gives 0.75. A fade
  // that began again from an end would miss the second value.
  EXPECT_NEAR(color.a, 0.5f, 0.03f);
  get<FadeInFadeOut>("Mist").FadeIn();
  run(1s);
  EXPECT_NEAR(color.a, 0.75f, 0.03f);
  run(5s);
  EXPECT_EQ(color, (Color{1, 0, 0, 1}));
  // The blend is counted in seconds and stops at 4, though 5 more seconds have run.
  EXPECT_NEAR(get<FadeInFadeOut>("Mist").blend, 4, 0.06f);
}

TEST_F(Scenery, WaterRocksAndRuns) {
  build(R"(
objects:
- {name: Pool, Renderer: {}, WaterMovement: {waterSurface: Pool, pipeWater: Jet}}
- {name: Jet, Renderer: {}})");
  run(6s);
  EXPECT_NEAR(get<Renderer>("Pool").textureOffset.y, 0.04f, 0.001f);
  // The offset has two parts; a zero is added as the third so that the point check can compare it.
  EXPECT_NEAR_POINT(Vec3(get<Renderer>("Jet").textureOffset, 0), Vec3(0.2f, 0.8f, 0), 0.03f);
}

TEST_F(Scenery, ATimedRemoverTakesTheObjectItNames) {
  build("objects: [{name: Timer, destroyObjects: {object: Shard, timer: 2}}, {name: Shard}]");
  run(1.9s);
  EXPECT_TRUE(scene().find("Shard"));
  run(0.2s);
  EXPECT_FALSE(scene().find("Shard"));
  EXPECT_TRUE(scene().find("Timer"));
}

TEST_F(Scenery, APlacedCopyGetsItsBakedLight) {
  // Builds the same shed with a chosen light map index. The list holds two maps, so 0 and 1 are
  // valid and 2 must be refused while the scene is built.
  const auto shed = [](const std::string& index) {
    return R"(
objects:
- name: Shed
  active: false
  Renderer: {}
  PrefabLightmapData:
    m_Lightmaps: [rooms/hall_light, rooms/kitchen_light]
    m_RendererInfo: [{renderer: ., lightmapOffsetScale: [0.5, 0.5, 0, 0.5], lightmapIndex: )" +
           index + "}]";
  };
  build(shed("1"));
  Object& copy = scene().place(object("Shed"), Vec3(0), noRotation);
  copy.setActive(true);
  EXPECT_EQ(copy.get<Renderer>().lightMap, get<PrefabLightmapData>("Shed").m_Lightmaps[1]);
  EXPECT_EQ(copy.get<Renderer>().lightMapScaleOffset, Vec4(0.5f, 0.5f, 0, 0.5f));
  // The original was never activated, so it has no light map, while its activated copy has one.
  EXPECT_FALSE(get<Renderer>("Shed").lightMap);
  EXPECT_THROW(build(shed("2")), ContentError);
}

}  // namespace
}  // namespace vetla
