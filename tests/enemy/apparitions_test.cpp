/*
 * Checks two trigger zones that switch a thing on or off when a collider with the right tag is
 * inside.
 */
#include "support/game_test.h"

namespace vetla {
namespace {

using ApparitionZones = GameTest;

TEST_F(ApparitionZones, EachAnswersItsOwnTagOnceAndIsGone) {
  struct Case {
    const char *zone, *tag;
    bool shownBefore;
  };
  for (const auto& [zone, tag, shownBefore] : {Case{"TriggerBats: {bats: Thing, triggerHolder: .}", "floor", false},
                                               Case{"deactivateOssmira: {ossmira: Thing}", "Player", true}}) {
    restart();
    // The format call turns doubled braces into single ones and fills the single pairs with
    // shownBefore, zone and tag.
    build(fmt::format(R"(
objects:
  - {{name: Thing, active: {}}}
  - {{name: Zone, BoxCollider: {{isTrigger: true}}, RigidBody: {{isKinematic: true}}, {}}}
  - {{name: Stranger, BoxCollider: {{}}}}
  - {{name: Visitor, tag: {}, active: false, BoxCollider: {{}}}}
)",
                      shownBefore, zone, tag));
    // Only the untagged stranger is active so far, so nothing may change yet.
    run(0.1s);
    EXPECT_EQ(object("Thing").active(), shownBefore) << zone;
    object("Visitor").setActive(true);
    run(0.1s);
    EXPECT_NE(object("Thing").active(), shownBefore) << zone;
    EXPECT_FALSE(scene().find("Zone")) << zone;
  }
}

}  // namespace
}  // namespace vetla
