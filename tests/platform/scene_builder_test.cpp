/*
 * Builds small YAML scenes and checks both the objects that come of them and the messages of the
 * errors they raise. SetUp fills a scratch folder with prefabs, a sound and a scene to include,
 * and makes it the host's root before a test builds its text. The two tests of mistakes walk
 * through tables: each row is built inside a lambda, the ContentError it throws is searched for
 * the expected words, and the engine is restarted before the next row.
 */
#include <gmock/gmock.h>

#include "support/game_test.h"
#include "support/probe.h"

namespace vetla {
namespace {

struct SceneFiles : GameTest {
  void SetUp() override {
    host.root = folder.path();
    folder.write("content/prefabs/lamp.yaml", R"(
tag: lamp
Probe: {other: Shade, count: 1}
children: [{name: Shade, at: [0, 1, 0]}]
)");
    folder.write("content/prefabs/loop.yaml", "children: [{name: Again, prefab: loop}]");
    // The file exists but holds plain text, so the row with `noise` gets past the look-up and
    // fails on the content, while the row with `nothing` fails because no file is there.
    folder.write("assets/sounds/noise.ogg", "not a sound");
    folder.write("content/scenes/more.yaml", "parts: {Left: {Probe: {count: 3}}}");
  }

  ScratchFolder folder;
};

TEST_F(SceneFiles, AnObjectIsAppliedOverItsPrefabAndANameMeansTheNearest) {
  build(R"(
include: [more.yaml]
objects:
  - {name: Left, prefab: lamp}
  - {name: Right, prefab: lamp, at: [5, 0, 0], turn: [0, 90, 0], tag: lit, parts: {Shade: {at: [0, 0, 2]}}}
)");
  EXPECT_EQ(object("Left").tag(), "lamp");
  EXPECT_EQ(object("Right").tag(), "lit");
  // The prefab says 1 and the object sets nothing, so the 3 can only come from `parts` in
  // more.yaml. Right, which that file doesn't mention, keeps the 1.
  EXPECT_EQ(get<Probe>("Left").count, 3);
  EXPECT_EQ(get<Probe>("Right").count, 1);
  EXPECT_NEAR_POINT(get<Probe>("Left").other->position(), Vec3(0, 1, 0), 1e-5);
  // The part's place replaces the prefab's (0, 1, 0). A turn of 90 about Y carries the local (0,
  // 0, 2) to (2, 0, 0), and Right's own (5, 0, 0) makes it (7, 0, 0).
  EXPECT_NEAR_POINT(get<Probe>("Right").other->position(), Vec3(7, 0, 0), 1e-5);
}

TEST_F(SceneFiles, AMistakeNamesItsFileItsLineAndARemedy) {
  const std::pair<std::string, std::string> mistakes[] = {
      {"{name: A, Prob: {}}", R"(test.yaml:3: there is no component or key "Prob"; did you mean "Probe"?)"},
      {"{name: A, Probe: {cuont: 1}}", R"(test.yaml:3: there is no field "cuont"; did you mean "count"?)"},
      {"{name: A, Probe: {count: many}}", "test.yaml:3: expected a number"},
      {"{name: A, at: [1, 2]}", "test.yaml:3: expected a list of 3 numbers"},
      {"{name: Abel, Probe: {other: Abe}}", R"(test.yaml:3: there is no object "Abe"; did you mean "Abel"?)"},
      {"{name: A, Probe: {other: B}, children: [{name: B}, {name: B}]}", "test.yaml:3: this could be"},
      {"{name: A, Probe: {original: A}}", "add it under `templates:`"},
      {"{name: A, TouchStick: {}}", R"(test.yaml:3: TouchStick on "A": set its field "ring")"},
      {"{name: A, TouchStick: {ring: A}}", R"(test.yaml:3: "A" has no ScreenPicture)"},
      {"{name: A, Probe: {sound: nothing}}", "nothing.ogg; check the name"},
      {"{name: A, Probe: {sound: noise}}", "noise.ogg: this is not a sound"},
      {"{name: A, model: nothing}", "test.yaml:3: there is no file"},
      {"{name: A, prefab: nothing}", "test.yaml:3: there is no file content/prefabs/nothing.yaml"},
      {"{name: A, prefab: loop}", "contains itself"},
      {"{name: A, Animation: {play: Spin}}", R"(there is no clip "Spin")"},
      {"{name: A, Probe: {}, Animation: {clips: {C: {events: {1: ad}}}}}", R"("ad"; did you mean "add"?)"},
      {"{name: A, name: B}", "test.yaml:3: \"name\" is written twice"},
      {"{name: A, ParticleEmitter: {rate: 1e9}}", R"(test.yaml:3: "rate" must be from 0 to 1000)"},
      {"{name: A, ParticleEmitter: {rate: -30}}", R"(test.yaml:3: "rate" must be from 0 to 1000)"},
      {"{name: A, ParticleEmitter: {lifetime: 1e23}}", R"(test.yaml:3: "lifetime" must be from 0 to 60)"},
      {"{name: A, ParticleEmitter: {fade: [0, 2]}}", R"(test.yaml:3: "fade" must be from 0 to 1)"},
      {"{name: A, at: [1e39, 0, 0]}", R"(test.yaml:3: "at" must be from -10000 to 10000)"},
      {"{name: A, Probe: {count: 1e7}}", R"(test.yaml:3: "count" must be from -1000000 to 1000000)"},
      {"{name: A", "test.yaml:"},
  };
  for (const auto& [object, error] : mistakes) {
    // The two lines put before the object make it the third, which is why the table expects
    // test.yaml:3. The matcher calls the lambda itself, so the throw happens inside its check.
    const auto loading = [this, text = object] { build("stand_ins: false\nobjects:\n  - " + text); };
    EXPECT_THAT(loading, testing::ThrowsMessage<ContentError>(testing::HasSubstr(error))) << object;
    restart();
  }
}

// Included files, prefabs and models are read ahead on other threads; what fails there must still be told as above.
TEST_F(SceneFiles, AFileReadAheadThatIsBrokenIsNamedAsWhenReadInTurn) {
  folder.write("content/scenes/torn.yaml", "objects: [{name: A");
  folder.write("content/prefabs/torn.yaml", "tag: [lamp");
  folder.write("assets/models/bent.glb", "not a model");
  const std::pair<std::string, std::string> mistakes[] = {
      {"include: [torn.yaml]", "scenes/torn.yaml:1: end of map flow not found"},
      {"objects: [{name: A, prefab: torn}]", "prefabs/torn.yaml:1:"},
      {"objects: [{name: A, model: bent}]", "test.yaml:1:"},
      {"objects: [{name: A, children: [{name: B, prefab: lamp}, {name: C, model: bent}]}]", "bent.glb"},
  };
  for (const auto& [scene, error] : mistakes) {
    const auto loading = [this, text = scene] { build(text); };
    EXPECT_THAT(loading, testing::ThrowsMessage<ContentError>(testing::HasSubstr(error))) << scene;
    restart();
  }
}

}  // namespace
}  // namespace vetla
