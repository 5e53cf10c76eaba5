/*
 * Tests small components that show, move, fade or remove things after a set time. Most tests build
 * a tiny scene from YAML, then run simulated time to just before a deadline and just past it.
 */
#include "ui/timed_texts.h"

#include "support/game_test.h"

namespace vetla {
namespace {

using TimedTexts = GameTest;

// The second request comes at 4.9 s and the text must be gone by 5.1 s. A request that started the
// time anew would keep it up for far longer.
TEST_F(TimedTexts, ASecondRequestDoesNotMakeATextStayLonger) {
  build("objects: [{name: Text, ScreenPicture: {enabled: false}, VetlaGoneText: {text: .}}]");
  get<VetlaGoneText>("Text").textOnOff = true;
  run(4.9s);
  get<VetlaGoneText>("Text").textOnOff = true;
  EXPECT_TRUE(pilot().showing("Text"));
  run(0.2s);
  EXPECT_FALSE(pilot().showing("Text"));
}

TEST_F(TimedTexts, AZoneShowsItsSinkingTextOnce) {
  build(R"(
objects:
  - {name: Text, active: false, TextInactivate: {}}
  - {name: Zone, BoxCollider: {isTrigger: true}, NeedToGetOuttrigger: {needToGetOutText: Text}}
  - {name: Player, tag: Player, CharacterController: {}}
)");
  run(2.9s);
  // In 2.9 s the text has sunk by 0.174, which is 0.06 a second. The zone is gone by now, so it
  // cannot show the text again.
  EXPECT_NEAR(object("Text").localPosition().y, 14.15 - 0.174, 0.005);
  EXPECT_FALSE(scene().find("Zone"));
  run(0.2s);
  EXPECT_FALSE(object("Text").active());
  // Once hidden, the text is back at its starting height.
  EXPECT_EQ(object("Text").localPosition().y, 14.15f);
}

TEST_F(TimedTexts, WhatIsUnwantedInTheStartSceneGoesOnlyThere) {
  const Value notice = Value::parseYaml("objects: [{name: Notice, DestroyInMainScene: {}}]", "test.yaml");
  // Both rounds load the same content, so the scene's name alone decides whether the notice stays.
  for (const std::string name : {"first", "Menu"}) {
    scene().load(name, notice, host.root / "content/scenes");
    runFrame();
    EXPECT_EQ(bool(scene().find("Notice")), name == "Menu");
  }
}

TEST_F(TimedTexts, EachHelperKeepsItsOwnTime) {
  build(R"(
objects:
  - {name: Brief, destroyInSeconds: {}}
  - {name: Longer, DestroyText: {}}
  - {name: Fading, ScreenPicture: {}, fadeText1: {text: ., fadeTextSpeed: 0.5}}
  - {name: Head, ScreenPicture: {}, movHead: {head: ., headR: vetla/head_right, headL: vetla/head_left}}
)");
  run(1.4s);
  EXPECT_TRUE(!scene().find("Brief") && scene().find("Longer"));
  // Now 3.1 s in all: the longer one outlived the check at 1.4 s but not this one.
  run(1.7s);
  EXPECT_FALSE(scene().find("Longer"));
  EXPECT_NEAR(get<ScreenPicture>("Fading").color.a, 0.45, 0.02);

  const Picture right = get<ScreenPicture>("Head").picture;
  for (int turn = 1; turn <= 4; ++turn) {
    run(10s);
    // One change falls into each ten seconds, so the first picture is back after an even number of
    // turns.
    EXPECT_EQ(get<ScreenPicture>("Head").picture == right, turn % 2 == 0);
  }
}

}  // namespace
}  // namespace vetla
