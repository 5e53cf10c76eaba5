/*
 * Draws small staged scenes and judges them by the colours of pixels read back and by the number
 * of triangles sent to the card. The usual path is that stage builds a scene, get and object
 * change parts of it, and seen or pilot().draw() draws it. The counts and readScreen tell of the
 * latest frame alone, so they are asked right after the drawing they are about. Unless a test says
 * otherwise the eye is at the origin, looks along z and sees 90 degrees over a screen of 100 by
 * 100 pixels, so a point lands 50 + 50 * x / z pixels from the left. The squares, box and
 * wallsAheadAndBehind helpers make the meshes for the tests of what is left out.
 */
#include <fmt/core.h>
#include <malloc.h>

#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/render/drawing_test.h"
#include "platform/render/painter.h"
#include "platform/render/particles.h"
#include "platform/render/room.h"

namespace vetla {
namespace {

using World = DrawingTest;

// Guards against a leak in each frame. Particles are born and die throughout, so buffers that
// change from frame to frame are exercised as well as the still wall.
TEST_F(World, FramesDrawnOneAfterAnotherHoldNoMoreThanTheFirstFew) {
  host.screenSize = {640, 360};
  stage(R"(
- {name: Wall, at: [0, 0, 3], scale: [8, 8, 1], Renderer: {}}
- name: Sparks
  at: [0, 0, 2]
  ParticleEmitter: {rate: 200, lifetime: 1, velocity: [0, 0, 0], spread: [1, 1, 0], glows: true})");
  const auto megabytesInUse = [] {
    // Both figures are needed: glibc gives large blocks their own mapping, counted in hblkhd and
    // not in uordblks, so a leak of big buffers would not show in the latter alone.
    const auto heap = mallinfo2();
    return double(heap.uordblks + heap.hblkhd) / 1e6;
  };
  const auto drawFrames = [&](int frames) {
    for (int frame = 0; frame < frames; ++frame) {
      runFrame();
      pilot().draw();
    }
  };
  // A game shows each frame as it is drawn, and the driver lets go of what drawing it needed.
  drawFrames(10);
  // Taken after ten frames, so that what is made once, such as shaders and buffers, is not
  // mistaken for growth.
  const double settled = megabytesInUse();
  drawFrames(200);
  // One megabyte over 200 frames lets through about 5 kB a frame; a leak any larger than that
  // fails.
  EXPECT_LT(megabytesInUse() - settled, 1.0);
}

// Catches state left over from one draw to the next. The three share a shader, and two of them a
// picture, so a colour or picture that is not set again for each would show on its neighbour. The
// squares overlap, from pixel 33 to 47 and from 53 to 67, so the pixels looked at lie outside
// those strips.
TEST_F(World, ThingsThatShareAShaderOrAPictureEachKeepTheirOwnColourFrameAfterFrame) {
  stage(R"(
- {name: Left, at: [-1.2, 0, 3], Renderer: {shader: unlit}}
- {name: Middle, at: [0, 0, 3], Renderer: {shader: unlit, color: [0, 1, 0]}}
- {name: Right, at: [1.2, 0, 3], Renderer: {shader: unlit}})");
  const Picture plain = pictureOf(1, {white}), bluish = pictureOf(1, {blue}), dim = pictureOf(1, {grey(0.5f)});
  get<Renderer>("Left").texture = get<Renderer>("Middle").texture = plain;
  get<Renderer>("Right").texture = bluish;
  EXPECT_THAT(seen(30), Looks(white));
  EXPECT_THAT(seen(50), Looks(green));
  EXPECT_THAT(seen(70), Looks(blue));

  // The next frame's changes, after one with text over the world, which is drawn by its own shader and pictures.
  graphics().draw([](Painter& painter) { painter.drawText("H", {0, 0, 10, 10}, {.size = 10}); });
  // Each thing changes in a different way: Left only its colour, Middle only its picture, and
  // Right takes up the picture that the others shared. Green times the half grey of dim gives the
  // 0, 0.5, 0 expected of Middle.
  get<Renderer>("Left").color = red;
  get<Renderer>("Middle").texture = dim;
  get<Renderer>("Right").texture = plain;
  // Moving the eye 0.6 to the right shifts what is 3 away by 50 * 0.6 / 3 = 10 pixels to the left,
  // hence 20, 40 and 60 below in place of 30, 50 and 70.
  object("Eye").setPosition({0.6f, 0, 0});
  runFrame();
  EXPECT_THAT(seen(20), Looks(red));
  EXPECT_THAT(seen(40), Looks(Color{0, 0.5f, 0}));
  EXPECT_THAT(seen(60), Looks(white));
}

// The wall fills the view exactly, and the four texels of the light map differ enough to show a
// flip either way: full light top left, half top right, none along the bottom.
TEST_F(World, ALightMapMultipliesTheTextureAndLiesTheRightWayUp) {
  stage("- {name: Wall, at: [0, 0, 1], Renderer: {}}");
  Renderer& wall = get<Renderer>("Wall");
  wall.texture = pictureOf(1, {{0.8f, 0.4f, 0}});
  // Stored light is multiplied by storedLightGain when drawn, so dividing by it here makes the
  // light come to 1 and 0.5. The top right is then 0.8 * 0.5 = 0.4 in red and 0.4 * 0.5 = 0.2 in
  // green.
  wall.lightMap = pictureOf(2, {grey(1 / storedLightGain), grey(0.5f / storedLightGain), black, black});
  EXPECT_THAT(seen(5, 5), Looks(Color{0.8f, 0.4f, 0}));
  EXPECT_THAT(seen(95, 5), Looks(Color{0.4f, 0.2f, 0}));
  EXPECT_THAT(seen(5, 95), Looks(black));
}

// At 40 away the wall is only 2.5 pixels wide, so a pixel covers about 100 texels of the larger
// picture and 26 of the smaller, each way. Reading single texels would give black or white; only
// smaller, averaged copies give the grey.
TEST_F(World, AFinePatternFarAwayIsDrawnAsItsAverage) {
  stage("- {name: Wall, at: [0, 0, 40], Renderer: {shader: unlit}}");
  for (const int side : {256, 64}) {
    std::vector<Color> checks;
    for (int i = 0; i < side * side; ++i) checks.push_back((i % side + i / side) % 2 ? white : black);
    get<Renderer>("Wall").texture = pictureOf(side, checks);
    EXPECT_THAT(seen(), Looks(grey(0.5f))) << side;
  }
}

// Draws the same ramp twice, once from a compact picture and once from one kept whole, and
// compares averages instead of pixels, since single pixels of the compact one may differ.
TEST_F(World, AnOpaqueMaterialKeptCompactShowsItsShadesNeitherDarkerNorInSteps) {
  stage("- {name: Wall, at: [0, 0, 1], Renderer: {shader: unlit}}");
  // A dim ramp, across far fewer steps than a compact texel has for red and blue.
  constexpr int texels = 50;
  std::vector<Color> ramp;
  for (int i = 0; i < texels * texels; ++i) {
    const float along = float(i % texels) / texels, down = float(i / texels) / texels;
    ramp.push_back({0.10f + 0.03f * along, 0.06f + 0.02f * down, 0.12f - 0.03f * along * down});
  }
  const auto drawn = [&](const std::vector<Color>& colors) {
    get<Renderer>("Wall").texture = pictureOf(texels, colors);
    pilot().draw();
    return graphics().readScreen();
  };
  const Pixels compact = drawn(ramp);
  // A texel that is not quite opaque keeps the picture whole, as a see-through one must be.
  std::vector<Color> whole = ramp;
  // One texel at 254 of 255 is enough to make the picture count as not opaque, while its colours
  // remain those of the ramp.
  whole.back().a = 254 / 255.0f;
  const Pixels exact = drawn(whole);

  // Each texel covers four pixels of the screen, and each patch below a hundred texels.
  const auto meanOf = [](const Pixels& pixels, int left, int top, int width) {
    // Averaging many pixels brings out differences finer than the 255 steps in which the screen
    // stores a single one.
    Vec3 sum(0);
    for (int y = top; y < top + width; ++y)
      for (int x = left; x < left + width; ++x) {
        const Color color = pixels.at(x, y);
        sum += Vec3(color.r, color.g, color.b);
      }
    return sum / float(width * width);
  };
  constexpr float step = 1 / 255.0f;
  // Over the whole screen the two may differ by no more than half a step, which a general
  // darkening from rounding down would exceed.
  EXPECT_LT(glm::distance(meanOf(compact, 0, 0, side), meanOf(exact, 0, 0, side)), step / 2);
  // Patches of 20 by 20 pixels are held to a looser bound of two steps. Bands that cancel out over
  // the whole screen would still push single patches past it.
  for (int top = 0; top < side; top += side / 5)
    for (int left = 0; left < side; left += side / 5)
      EXPECT_LT(glm::distance(meanOf(compact, left, top, side / 5), meanOf(exact, left, top, side / 5)), 2 * step)
          << left << ", " << top;
}

// Follows one copy on disk through its life: made, read back, made again when damaged, replaced
// when the picture changes, and not made at all without a data folder. The steps build on one
// another, so their order matters.
TEST_F(World, APictureFromAFileIsKeptAsTheDriverHoldsItAndMadeAfreshWhenTheFileChangesOrItsCopyIsCutShort) {
  const ScratchFolder folder;
  host.dataFolder = folder.path() / "data";
  const std::filesystem::path file = folder.path() / "wall.png", kept = host.dataFolder / "pictures";
  // A ramp, opaque, so that it is kept compact and with its mipmaps, seen from far enough to show several of them.
  const auto paint = [&](float red) {
    constexpr int texels = 64;
    Pixels pixels{texels, texels};
    // Red is the same all over and tells one painting from another; green runs from left to right
    // and blue from top to bottom, so that wrongly read rows or mipmaps would change the drawing.
    for (int i = 0; i < texels * texels; ++i)
      for (const float channel : {red, 0.2f + 0.6f * float(i % texels) / texels, float(i / texels) / texels, 1.0f})
        pixels.rgba.push_back(std::uint8_t(std::lround(channel * 255)));
    pixels.writePng(file);
  };
  const auto draw = [&] {
    // The restart comes first so that the picture has to be loaded again from disk; without it a
    // texture still in memory could hide a copy that is never read.
    restart();
    stage("- {name: Wall, at: [0, 0, 3], Renderer: {shader: unlit}}");
    get<Renderer>("Wall").texture = std::make_shared<Texture>(file);
    pilot().draw();
    return graphics().readScreen().rgba;
  };
  const auto keptFiles = [&] {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(kept)) files.push_back(entry.path());
    return files;
  };

  paint(0.1f);
  const std::vector<std::uint8_t> first = draw();
  ASSERT_EQ(keptFiles().size(), 1u);
  const std::filesystem::path copy = keptFiles().front();
  const auto longAgo = std::filesystem::file_time_type::clock::now() - std::chrono::hours(24);
  // Writing the copy again would set its time to now, so a time that stays a day old proves that
  // it was only read. It also makes the copy older than its picture, which must not by itself
  // count as out of date.
  std::filesystem::last_write_time(copy, longAgo);
  EXPECT_EQ(draw(), first) << "read back from its copy";
  EXPECT_EQ(std::filesystem::last_write_time(copy), longAgo) << "the copy is read, not made again";

  // Half a file stands for a write that was broken off. The copy must be noticed as too short and
  // replaced, not drawn from or left beside a second one.
  std::filesystem::resize_file(copy, std::filesystem::file_size(copy) / 2);
  EXPECT_EQ(draw(), first) << "made afresh from a copy cut short";
  EXPECT_EQ(keptFiles().size(), 1u);

  paint(0.9f);
  // Set an hour ahead so that the time surely differs from that of the first painting, even where
  // the file system keeps times coarsely and the two follow within moments.
  std::filesystem::last_write_time(file, std::filesystem::file_time_type::clock::now() + std::chrono::hours(1));
  const std::vector<std::uint8_t> changed = draw();
  EXPECT_NE(changed, first);
  EXPECT_THAT(graphics().readScreen().at(side / 2, side / 2).r, testing::Gt(0.8f)) << "the file as it is now";
  // The same path as before shows that the copy's name does not depend on the contents or time of
  // the picture, so that changed pictures do not pile up old copies.
  EXPECT_EQ(keptFiles(), std::vector{copy}) << "in the place of the old copy";
  // A game with no data folder keeps nothing.
  std::filesystem::remove_all(kept);
  // The old copies are removed first, so that a folder found afterwards could only have been made
  // by this last drawing.
  host.dataFolder.clear();
  EXPECT_EQ(draw(), changed);
  EXPECT_FALSE(std::filesystem::exists(kept));
}

// A scale of -1 reverses the order in which a triangle's corners run on screen, which is how the
// card tells front from back. Unless that is allowed for, the mirrored wall would vanish from the
// front and show from behind.
TEST_F(World, OnlyTheFrontOfAFaceShowsEvenInAMirroredObject) {
  stage("- {name: Wall, at: [0, 0, 2], scale: [-1, 1, 1], Renderer: {shader: unlit}}");
  EXPECT_THAT(seen(), Looks(white));
  object("Wall").setLocalAngles({0, 180, 0});
  EXPECT_THAT(seen(), Looks(black));
  get<Renderer>("Wall").mesh = square({.doubleSided = true});
  EXPECT_THAT(seen(), Looks(white));
}

// A black pixel alone would not tell whether the card dropped the wall or never got it, so the
// triangles are counted too: two for the square when it shows and none when it is left out.
TEST_F(World, WhatTurnsItsBackIsNotSentUnlessItHasTwoSides) {
  struct Case {
    float xScale, turn;
    bool doubleSided, shows;
  };
  // Mirroring never changes the outcome: the wall shows if it is not turned or has two sides.
  const std::vector<Case> cases{{1, 0, false, true},     {1, 180, false, false}, {-1, 0, false, true},
                                {-1, 180, false, false}, {1, 180, true, true},   {-1, 180, true, true}};
  stage("- {name: Wall, at: [0, 0, 2], Renderer: {shader: unlit}}");
  for (const Case& c : cases) {
    object("Wall").setLocalScale({c.xScale, 1, 1});
    object("Wall").setLocalAngles({0, c.turn, 0});
    get<Renderer>("Wall").mesh = square({.doubleSided = c.doubleSided});
    const std::string name = fmt::format("scale {}, turned {}, two sides {}", c.xScale, c.turn, c.doubleSided);
    EXPECT_THAT(seen(), Looks(c.shows ? white : black)) << name;
    EXPECT_EQ(graphics().counts().triangles, c.shows ? 2 : 0) << name;
  }
}

/// One surface of the two-unit square, once for each placement.
Mesh squares(const std::vector<Mat4>& placements) {
  Surface all;
  const Surface square = squareData().surfaces[0];
  for (const Mat4& place : placements) {
    // Read before the copy's own vertices are added, since the square's indices count from 0 and
    // have to be moved up by what is already there.
    const auto first = std::uint32_t(all.vertexCount());
    for (std::size_t v = 0; v < square.vertexCount(); ++v) {
      Vertex vertex = square.vertex(v);
      // Only the position is transformed; whatever else the vertex carries stays as it is in the
      // square.
      vertex.position = place * Vec4(vertex.position, 1);
      all.add(vertex);
    }
    for (const std::uint32_t index : square.indices) all.indices.push_back(first + index);
  }
  // The bounds are fixed at two units a side and not worked out from the placements, so callers
  // must keep every square within them.
  return std::make_shared<const MeshData>(
      MeshData{.name = "squares", .surfaces = {all}, .min = Vec3(-1), .max = Vec3(1)});
}

/// A cube two units a side around the origin, each side facing out and cut into squares.
Mesh box(int cells) {
  std::vector<Mat4> placements;
  // The square faces toward negative z, so a push to z = -1 followed by one of these turns makes
  // it face out on each of the six sides.
  const std::array<std::pair<float, Vec3>, 6> turns{
      {{0, {0, 1, 0}}, {180, {0, 1, 0}}, {90, {0, 1, 0}}, {-90, {0, 1, 0}}, {90, {1, 0, 0}}, {-90, {1, 0, 0}}}};
  // The matrices act from right to left: shrink the square, move it to its cell, push it out to
  // the side, then turn it. With 4 cells the centres lie at -0.75, -0.25, 0.25 and 0.75 and each
  // square reaches 0.25 either way, so they cover -1 to 1 without gaps.
  for (const auto& [degrees, axis] : turns)
    for (int row = 0; row < cells; ++row)
      for (int column = 0; column < cells; ++column)
        placements.push_back(
            glm::rotate(Mat4(1), glm::radians(degrees), axis) * glm::translate(Mat4(1), {0, 0, -1}) *
            glm::translate(Mat4(1), {(2 * column + 1.0f) / cells - 1, (2 * row + 1.0f) / cells - 1, 0}) *
            glm::scale(Mat4(1), Vec3(1.0f / cells)));
  return squares(placements);
}

TEST_F(World, OfABoxTheSidesThatTurnTheirBacksOnTheEyeAreLeftOut) {
  // Two triangles for each of 16 squares make 32 a side and 192 for the whole box. This side hides
  // the fixture's screen size within the test.
  constexpr int cells = 4, side = 2 * cells * cells;
  stage("- {name: Box, at: [0, 0, 5], Renderer: {shader: unlit}}");
  get<Renderer>("Box").mesh = box(cells);
  // In the sky it is drawn behind everything, and in his hand from the camera's own place while the view stands off.
  for (const std::string as : {"standing", "in the sky", "in his hand"}) {
    // All three settings are written on each pass, so that nothing of the previous way of drawing
    // carries over.
    get<Renderer>("Box").sky = as == "in the sky";
    get<Camera>("Eye").inFront = as == "in his hand" ? Ref<Object>(object("Box")) : Ref<Object>();
    get<Camera>("Eye").standOff = as == "in his hand" ? 3 : 0;
    // The pass before left the box turned, and only one side faces the eye when it stands
    // straight.
    object("Box").setLocalAngles({0, 0, 0});
    EXPECT_THAT(seen(), Looks(white)) << as;
    EXPECT_EQ(graphics().counts().triangles, side) << as << ": the side toward the eye alone";
    for (const Vec3 angles : {Vec3(0, 45, 0), Vec3(30, 45, 0)}) {
      object("Box").setLocalAngles(angles);
      EXPECT_THAT(seen(), Looks(white)) << as << ", " << angles.x << ", " << angles.y;
      // At most three sides of a box can be seen at once. The bound of four, 128 triangles, leaves
      // room for leaving out whole patches rather than exact triangles, yet fails if all 192 are
      // sent.
      EXPECT_LE(graphics().counts().triangles, 4 * side) << as << ", " << angles.x << ", " << angles.y;
    }
  }
}

// Guards the test that drops a patch by the general direction of its triangles, which must allow
// for how far they spread from it.
TEST_F(World, AFoldIsSentWhileEitherHalfFacesTheEye) {
  // Two unit squares hinged upright, each turned 30 degrees from the fold's axis: their triangles lean the same way,
  // but seen from far round to the side one half still faces the eye while the axis turns away from it.
  std::vector<Mat4> halves;
  for (const float side : {-1.0f, 1.0f})
    halves.push_back(glm::rotate(Mat4(1), glm::radians(30 * side), {0, 1, 0}) *
                     glm::translate(Mat4(1), {side / 2, 0, 0}) * glm::scale(Mat4(1), Vec3(0.5f)));
  stage("- {name: Fold, at: [0, 0, 6], Renderer: {shader: unlit}}");
  get<Renderer>("Fold").mesh = squares(halves);
  // Turned by 110 degrees the halves stand at 140 and 80. The cosine of 80 is 0.17, so that half
  // still faces the eye, though the axis at 110, with a cosine of -0.34, does not; all 4 triangles
  // must be sent. At 180 the halves stand at 210 and 150, both turned away, and none are.
  for (const auto& [turn, sent] : std::vector<std::pair<float, int>>{{0, 4}, {110, 4}, {-110, 4}, {180, 0}}) {
    object("Fold").setLocalAngles({0, turn, 0});
    pilot().draw();
    EXPECT_EQ(graphics().counts().triangles, sent) << "turned " << turn;
  }
}

// The wall's left edge lies at x = 0.01, which lands at 50.5, the middle of pixel 50. Half of that
// pixel is covered and comes out grey, while its neighbours are wholly outside and wholly inside.
TEST_F(World, FineDrawingSmoothsEdges) {
  stage("- {name: Wall, at: [1.01, 0, 1], Renderer: {shader: unlit}}");
  graphics().fine = true;
  EXPECT_THAT(seen(49, 50), Looks(black));
  EXPECT_THAT(seen(50, 50), Looks(grey(0.5f)));
  EXPECT_THAT(seen(51, 50), Looks(white));
}

TEST_F(World, FogAndTheFarPlaneFadeAllButTheSky) {
  // A light-mapped surface has a shader of its own while it lies short of any haze, and must fade all the same once
  // the haze reaches it.
  for (const bool lightMapped : {false, true}) {
    SCOPED_TRACE(lightMapped ? "light-mapped" : "unlit");
    // Staged again on each pass, because the checks below leave the far plane at 5 and the wall
    // marked as sky.
    stage("- {name: Wall, at: [0, 0, 10], Renderer: {shader: unlit, color: [1, 0, 0]}}");
    if (lightMapped) {
      get<Renderer>("Wall").shader = Shader::material;
      // Light that comes to 1 leaves the wall as red as the unlit one, so the same colours are
      // expected on both passes.
      get<Renderer>("Wall").lightMap = pictureOf(1, {grey(1 / storedLightGain)});
    }
    // With the haze starting at the eye and ending at 20, a wall at 10 is halfway through it: half
    // red, half green. Moving the start to 10.5 puts the wall short of the haze.
    graphics().fog = {.enabled = true, .color = green, .endDistance = 20};
    EXPECT_THAT(seen(), Looks(Color{0.5f, 0.5f, 0}));
    graphics().fog.startDistance = 10.5f;
    EXPECT_THAT(seen(), Looks(red));

    graphics().fog = {};
    EXPECT_THAT(seen(), Looks(red));
    get<Camera>("Eye").background = blue;
    // The wall is still nearer than the far plane, by 0.02, but so close to it that it has faded
    // into the background.
    get<Camera>("Eye").farClipPlane = 10.02f;
    EXPECT_THAT(seen(), Looks(blue));

    graphics().fog.enabled = true;
    // The wall is now twice as far off as the far plane, with fog on as well, and shows its full
    // colour only because it is sky.
    get<Camera>("Eye").farClipPlane = 5;
    get<Renderer>("Wall").sky = true;
    EXPECT_THAT(seen(), Looks(red));
  }
}

// The wall covers pixels 45 to 55, and beyond the far plane it has faded wholly to the black
// background. It must still hide the sky behind it, or a blue hole would appear in its place.
TEST_F(World, TheSkyDoesNotShowThroughAWallBeyondTheFarPlane) {
  stage(R"(
- {name: Sky, at: [0, 0, 2], scale: [2, 2, 2], Renderer: {sky: true, color: [0, 0, 1]}}
- {name: Wall, at: [0, 0, 10], Renderer: {}})");
  get<Camera>("Eye").farClipPlane = 5;
  EXPECT_THAT(seen(), Looks(black));
  EXPECT_THAT(seen(10, 10), Looks(blue));
}

/// Two walls of squares, one ahead of the origin and one behind it, each two patches of triangles.
Mesh wallsAheadAndBehind(float distance) {
  constexpr int cells = 8;
  // At 90 degrees the view reaches as far sideways as it does ahead, so 1.2 times the distance
  // covers it with some to spare.
  const float reach = 1.2f * distance;
  // Both walls are wound the same way, so with one side only, one of them would turn its back on
  // the origin and be dropped for that reason instead of for lying out of view.
  Surface surface{.material = {.doubleSided = true}};
  for (const float z : {distance, -distance})
    for (int row = 0; row < cells; ++row)
      for (int column = 0; column < cells; ++column) {
        const auto first = std::uint32_t(surface.vertexCount());
        for (const Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
          const Vec2 at = ((Vec2(column, row) + corner) / float(cells) * 2.0f - 1.0f) * reach;
          surface.add({.position = {at.x, at.y, z}});
        }
        // Two triangles for each cell, offset by the vertices already added: the first cell uses 0
        // to 3, the second 4 to 7.
        surface.indices.insert(surface.indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
      }
  return std::make_shared<const MeshData>(MeshData{
      .name = "walls", .surfaces = {surface}, .min = {-reach, -reach, -distance}, .max = {reach, reach, distance}});
}

// The sky lies ten times beyond the far plane, so it must not be left out for its distance, but
// the wall behind the eye must be. Of 256 triangles 128 are sent, whichever way the eye turns.
TEST_F(World, TheSkyIsSentOnlyWhereItShowsHoweverFarOffItLies) {
  constexpr int wallTriangles = 2 * 8 * 8;
  stage("- {name: Sky, Renderer: {sky: true, color: [0, 0, 1]}}");
  get<Renderer>("Sky").mesh = wallsAheadAndBehind(10 * get<Camera>("Eye").farClipPlane);
  for (const float turn : {0.0f, 180.0f}) {
    object("Eye").setLocalAngles({0, turn, 0});
    EXPECT_THAT(seen(), Looks(blue)) << turn;
    EXPECT_EQ(graphics().counts().triangles, wallTriangles) << turn;
  }
}

TEST_F(World, AMeshThatTheCardHoldsIsDrawnFromItsCopyAndStillMeetsRays) {
  stage("- {name: Wall, at: [0, 0, 2], Renderer: {shader: unlit, color: [0, 1, 0]}}");
  const Mesh wall = get<Renderer>("Wall").mesh;
  EXPECT_THAT(seen(), Looks(green));
  // Once the card has its copy, the looks of the vertices are dropped from memory. Positions and
  // indices have to stay, for the collider added next is built after that and still has to be hit
  // at z = 2.
  EXPECT_TRUE(wall->surfaces[0].looks.empty());
  object("Wall").add<MeshCollider>();
  const std::optional<RayHit> hit = engine().physics().raycast({Vec3(0.5f, 0.5f, 0), worldForward}, 10);
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->point.z, 2, 0.01f);
  EXPECT_THAT(seen(), Looks(green));
}

// An index cut to sixteen bits would turn 65536 into 0 and so pick a vertex from the heap behind
// the eye, and the wall would not show.
TEST_F(World, AMeshOfMoreVerticesThanSixteenBitsCountIsDrawnFromTheRightOnes) {
  stage("- {name: Wall, at: [0, 0, 2], Renderer: {shader: unlit, color: [0, 1, 0]}}");
  MeshData data = squareData();
  const Surface corners = data.surfaces[0];
  // Starts over with no vertices but the same material; the corners were copied just before, as
  // this overwrites them.
  Surface& surface = data.surfaces[0] = Surface{.material = corners.material};
  // Those that sixteen bits could reach lie in a heap behind the eye; the square's corners come after them.
  constexpr std::uint32_t beyondSixteenBits = 1 << 16;
  for (std::uint32_t i = 0; i < beyondSixteenBits; ++i) surface.add({.position = {0, 0, -5}});
  for (std::size_t i = 0; i < corners.vertexCount(); ++i) surface.add(corners.vertex(i));
  for (const std::uint32_t index : corners.indices) surface.indices.push_back(beyondSixteenBits + index);
  get<Renderer>("Wall").mesh = std::make_shared<const MeshData>(std::move(data));
  EXPECT_THAT(seen(), Looks(green));
}

TEST_F(World, EachSurfaceOfAMeshIsDrawnFromItsOwnVerticesAndTriangles) {
  stage("- {name: Wall, at: [0, 0, 2], Renderer: {shader: unlit, color: [0, 1, 0]}}");
  MeshData data = squareData();
  // The first lies behind the eye, and the card holds the two surfaces' vertices and triangles one after the other.
  Surface behind = data.surfaces[0];
  // With the object at z = 2 this puts the surface at -3, behind the eye. If the second surface
  // were drawn from the first one's place in the buffers, nothing would be seen.
  for (Vec3& position : behind.positions) position.z = -5;
  data.surfaces.insert(data.surfaces.begin(), behind);
  get<Renderer>("Wall").mesh = std::make_shared<const MeshData>(std::move(data));
  EXPECT_THAT(seen(), Looks(green));
}

// The order can be read from the colour: green at half over blue gives 0, 0.5, 0.5, and red at
// half over that gives 0.5, 0.25, 0.25. Laid on the other way round it would be 0.25, 0.5, 0.25.
TEST_F(World, SeeThroughThingsAreLaidOnFromFarToNear) {
  stage(R"(
- {name: Near, at: [0, 0, 2], Renderer: {shader: unlit, color: [1, 0, 0, 0.5]}}
- {name: Far, at: [0, 0, 3], Renderer: {shader: unlit, color: [0, 1, 0, 0.5]}}
- {name: Wall, at: [0, 0, 4], Renderer: {shader: unlit, color: [0, 0, 1]}})");
  EXPECT_THAT(seen(), Looks(Color{0.5f, 0.25f, 0.25f}));
  get<Renderer>("Near").shader = Shader::additive;
  EXPECT_THAT(seen(), Looks(Color{0.5f, 0.5f, 0.5f}));
  get<Renderer>("Near").setEnabled(false);
  get<Renderer>("Far").color = white;
  // The left texel is clear and the right one solid. Their centres land near pixels 42 and 58,
  // where neither is blended with the other.
  get<Renderer>("Far").mesh = square({pictureOf(2, {{1, 0, 0, 0}, red}), white, Material::Alpha::cutOut});
  EXPECT_THAT(seen(42, 50), Looks(blue));
  EXPECT_THAT(seen(58, 50), Looks(red));
}

TEST_F(World, AShaderFirstNeededOnceTheSceneIsCompiledStillDraws) {
  stage(R"(
- {name: Near, at: [0, 0, 2], Renderer: {shader: unlit, color: [1, 0, 0, 0.5]}}
- {name: Wall, at: [0, 0, 4], Renderer: {shader: unlit, color: [0, 0, 1]}})");
  EXPECT_THAT(seen(), Looks(Color{0.5f, 0, 0.5f}));
  // The driver's compiler is let go of once the last of the scene's shaders is compiled, and made again for this one.
  while (graphics().compiling()) pilot().draw();
  // The same half red is now added to the blue instead of laid over it, so the blue stays at 1.
  get<Renderer>("Near").shader = Shader::additive;
  EXPECT_THAT(seen(), Looks(Color{0.5f, 0, 1}));
}

// The object stands 50 behind the eye while its bones are in front, so the skin must be both
// placed and judged in or out of view by the bones.
TEST_F(World, ASkinFollowsItsBonesFarFromItsObject) {
  stage(R"(
- {name: Figure, at: [0, 0, -50], Renderer: {shader: unlit, bones: [Left, Right]}}
- {name: Left, at: [0, 0, 5]}
- {name: Right, at: [0, 0, 5]})");
  MeshData skin = squareData();
  skin.inverseBindPoses = {Mat4(1), Mat4(1)};
  // Each vertex hangs wholly on one bone, the right half on bone 1 and the left on bone 0. As the
  // inverse bind poses change nothing, a vertex ends up at its bone's position plus its own.
  for (const Vec3 position : skin.surfaces[0].positions)
    skin.surfaces[0].bindings.push_back({.bones = {position.x > 0, 0, 0, 0}, .weights = {1, 0, 0, 0}});
  get<Renderer>("Figure").mesh = Mesh(std::make_shared<const MeshData>(skin));
  EXPECT_THAT(seen(), Looks(white));
  EXPECT_THAT(seen(85, 50), Looks(black));
  // The right corners move to x = 4, which is pixel 90, and the left ones stay at 40, so the
  // square is stretched between the bones.
  object("Right").setPosition({3, 0, 5});
  EXPECT_THAT(seen(85, 50), Looks(white));
  EXPECT_THAT(seen(30, 50), Looks(black));
}

// Compares the triangles sent at four distances. Full detail must hold up to 9.5 and be cut by 12,
// and at 30 between a quarter and two thirds must be left: of 9000, more than 2250 and fewer than
// 6000.
TEST_F(World, FarAwaySheIsDrawnLighterButNeverVanishes) {
  build(R"(objects:
- {name: Eye, Camera: {fieldOfView: 90}}
- {name: Her, prefab: vetla_figure, turn: [0, 180, 0]})");
  runFrame();
  const auto trianglesAt = [&](float distance) {
    object("Her").setPosition({0, -1.5f, distance});
    pilot().draw();
    return graphics().counts().triangles;
  };
  const int near = trianglesAt(5), justNear = trianglesAt(9.5f), lighter = trianglesAt(12), far = trianglesAt(30);
  EXPECT_EQ(justNear, near);
  EXPECT_LT(lighter, near);
  EXPECT_LT(far, lighter) << "her teeth go last";
  EXPECT_LT(far, near * 2 / 3);
  EXPECT_GT(far, near / 4);
}

// The key is a child of the hand and stands behind the wall, so naming the hand as in front must
// take its children along and set depth aside.
TEST_F(World, WhatHeHoldsShowsThroughAWall) {
  stage(R"(
- {name: Wall, at: [0, 0, 1], Renderer: {shader: unlit}}
- {name: Hand, children: [{name: Key, at: [0, 0, 3], Renderer: {shader: unlit, color: [1, 0, 0]}}]})");
  EXPECT_THAT(seen(), Looks(white));
  get<Camera>("Eye").inFront = object("Hand");
  EXPECT_THAT(seen(), Looks(red));
  get<Renderer>("Key").color.a = 0.5f;
  EXPECT_THAT(seen(), Looks(Color(1, 0.5f, 0.5f))) << "the wall shows through what lets light through";
}

// The first frame sends no triangles, though the spy has a red square before it, which shows that
// an unused camera costs nothing. Facing backward, the spy has negative x on its right, so the
// square fills the top right quarter of its picture, and a flipped one would fail.
TEST_F(World, ACameraDrawsToItsTextureOnlyWhileThatIsShown) {
  stage(R"(
- {name: Spy, turn: [0, 180, 0], Camera: {fieldOfView: 90, textureSize: [64, 64], background: [0, 0, 1], depth: 9}}
- {name: TopRight, at: [-1, 1, -2], turn: [0, 180, 0], Renderer: {shader: unlit, color: [1, 0, 0]}})");
  EXPECT_THAT(seen(), Looks(black));
  EXPECT_EQ(graphics().counts().triangles, 0);

  graphics().draw([&](Painter& painter) { painter.drawPicture(get<Camera>("Spy").texture(), {0, 0, side, side}); });
  const Pixels screen = graphics().readScreen();
  EXPECT_THAT(screen.at(75, 25), Looks(red));
  EXPECT_THAT(screen.at(75, 75), Looks(blue));
  EXPECT_THAT(screen.at(25, 25), Looks(blue));
}

TEST_F(World, AnOpaquePictureOverTheWholeScreenHidesTheWorld) {
  stage("- {name: Wall, at: [0, 0, 1], Renderer: {shader: unlit, color: [1, 0, 0]}}");
  EXPECT_THAT(seen(), Looks(red));
  const Rect whole{0, 0, side, side};
  struct Case {
    const char* what;
    Rect where;
    PictureStyle style;
    std::optional<Rect> clip;
    bool hides;
  };
  // Only a picture that surely covers each pixel may spare the drawing of the world; each of the
  // last five cases lets some of it through.
  const Case cases[] = {
      {"opaque", whole, {.color = blue}, {}, true},
      {"larger than the screen", {-10, -10, side + 20, side + 20}, {.color = blue}, {}, true},
      {"all but faint", whole, {.color = {0, 0, 1, 0.99f}}, {}, false},
      {"a pixel short", {1, 0, side - 1, side}, {.color = blue}, {}, false},
      {"clipped", whole, {.color = blue}, Rect{0, 0, side, side / 2}, false},
      {"rounded", whole, {.color = blue, .cornerRadius = 10}, {}, false},
      {"turned", whole, {.color = blue, .degrees = 10}, {}, false},
  };
  for (const Case& c : cases) {
    graphics().draw([&](Painter& painter) {
      painter.setClip(c.clip);
      painter.drawPicture({}, c.where, c.style);
    });
    EXPECT_EQ(graphics().counts().triangles == 0, c.hides) << c.what;
    const Pixels screen = graphics().readScreen();
    if (c.hides) {
      EXPECT_THAT(screen.at(50, 50), Looks(blue)) << c.what;
    } else {
      // The top left pixel is left bare by all the cases that do not hide but the faint one. For
      // the clip this means that the painter's heights run up from the bottom, while the rows read
      // back run down from the top.
      EXPECT_THAT(screen.at(0, 0), Looks(c.style.color.a < 1 ? Color{0, 0, 0.99f} : red)) << c.what;
    }
  }
}

TEST_F(World, ACameraThatTheWorldShowsIsDrawnAfreshWhenAFadeLifts) {
  stage(R"(
- {name: Spy, turn: [0, 180, 0], Camera: {fieldOfView: 90, textureSize: [64, 64], background: [0, 0, 1], depth: 9}}
- {name: Seen, at: [0, 0, -2], turn: [0, 180, 0], Renderer: {shader: unlit, color: [1, 0, 0]}}
- {name: Screen, at: [0, 0, 1], Renderer: {shader: unlit}})");
  get<Renderer>("Screen").texture = get<Camera>("Spy").texture();
  seen();  // A picture on a mesh is drawn from the frame after it is first shown.
  EXPECT_THAT(seen(), Looks(red));
  const auto blackOut = [&](Painter& painter) { painter.drawPicture({}, {0, 0, side, side}, {.color = black}); };
  graphics().draw(blackOut);
  // Changed while the screen is covered, so a picture of the spy's kept from before the fade would
  // still be red.
  get<Renderer>("Seen").color = green;
  graphics().draw(blackOut);
  EXPECT_THAT(graphics().readScreen().at(50, 50), Looks(black));
  // One drawing has to be enough here: the first frame after the fade must already show the new
  // colour.
  EXPECT_THAT(seen(), Looks(green));
}

TEST_F(World, APixelsRayLeadsBackToThatPixel) {
  host.screenSize = {200, 100};
  stage("- {name: Side, at: [1, 2, 3], turn: [0, 90, 0], Camera: {fieldOfView: 90}}");
  const Camera& camera = get<Camera>("Side");
  // Turned by 90 degrees, the camera looks along x with negative z to its right, so the point is 4
  // ahead, 4 to the right and 2 up. At that depth the view reaches 4 up and, being twice as wide
  // as high, 8 sideways: 0.5 + 4 / 16 and 0.5 + 2 / 8 are both 0.75, which is pixel 150, 75.
  EXPECT_NEAR_POINT(camera.worldToViewport({5, 4, -1}), Vec3(0.75f, 0.75f, 4), 1e-4f);
  EXPECT_NEAR_POINT(camera.screenPointToRay({150, 75}).direction, glm::normalize(Vec3(4, 2, -4)), 1e-4f);
}

TEST_F(World, ParticlesShowAndDieOutOnceTheEmissionStops) {
  stage(R"(
- name: Sparks
  at: [0, 0, 4]
  ParticleEmitter: {rate: 50, lifetime: 1, velocity: [0, 0, 0], spread: [0, 0, 0], glows: true, color: [1, 0, 0]})");
  run(1s);
  EXPECT_THAT(seen(), Looks(red));
  get<ParticleEmitter>("Sparks").emit = false;
  // Particles younger than 0.7 seconds when emission stopped are still alive now. After 0.8
  // seconds more, 1.1 in all, even the youngest has outlived its second.
  run(0.3s);
  EXPECT_THAT(seen(), Looks(red));
  run(0.8s);
  EXPECT_THAT(seen(), Looks(black));
}

TEST_F(World, HoweverFastAnEmitterIsToldToEmitItKeepsABoundedCrowd) {
  stage("- {name: Sparks, ParticleEmitter: {rate: 1000, burst: 1000, lifetime: 60}}");
  ParticleEmitter& sparks = get<ParticleEmitter>("Sparks");
  sparks.rate = 1e6f;  // As a behaviour may set it.
  runFrame();
  // Exactly the limit, not merely below it, shows that the emitter fills up and then stops.
  EXPECT_EQ(std::ssize(sparks.sprites()), ParticleEmitter::mostParticles);
  sparks.rate = 10;
  run(59s);
  EXPECT_LT(std::ssize(sparks.sprites()), ParticleEmitter::mostParticles);
}

}  // namespace
}  // namespace vetla
