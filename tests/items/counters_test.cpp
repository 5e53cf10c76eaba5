/*
 * Frames are run after a counter or flag is changed, and the texts, icons and tags that follow
 * from it are compared. The last test rebuilds its scene many times to see how a random choice
 * spreads over the places.
 */
#include "items/counters.h"

#include <fmt/core.h>

#include <set>

#include "items/spawn_places.h"
#include "platform/gui/screen_picture.h"
#include "support/game_test.h"

namespace vetla {
namespace {

using Counters = GameTest;

TEST_F(Counters, TheSignShowsOnceAtEightBooks) {
  build(R"(
objects:
  - {name: Books, ScreenPicture: {}, CountBooks: {books: 7, bookText: ., allaBooksSkylt: Sign}}
  - {name: Sign, active: false, ScreenPicture: {}, TextInactivate: {}}
  - {name: Keys, ScreenPicture: {}, CountKeys: {keyCounterParent: .}}
)");
  // Counting down from nothing gives -1; the count isn't held at zero.
  get<CountKeys>("Keys").countDownkeys();
  runFrame();
  EXPECT_EQ(get<ScreenPicture>("Books").text, "7 / 8");
  EXPECT_EQ(get<ScreenPicture>("Keys").text, "-1");
  // This takes the count from 7 to 8, which is what brings up the sign. The sign then has to go
  // away by itself within 20 seconds.
  get<CountBooks>("Books").countUpBooks();
  runFrame();
  EXPECT_TRUE(object("Sign").active());
  run(20s);
  EXPECT_FALSE(object("Sign").active());
}

TEST_F(Counters, TwoIconsStandApartAndTwoBrokenPlanksFreeTheDoorOnce) {
  build(R"(
objects:
  - name: Pockets
    haveObjects: {handleOK: true, brakedPlanka1: true, handleBild: Handle, ironKlumpBild: Lump, plankaDoorHolder: Door,
                  crowbarBild: Crowbar}
  - {name: Handle}
  - {name: Lump}
  - {name: Door}
  - {name: Crowbar}
)");
  runFrame();
  // A lone icon stands in the middle, at 0.5. When the second appears below, the two must part,
  // with the lump to the left.
  EXPECT_EQ(object("Handle").position().x, 0.5f);
  EXPECT_EQ(object("Door").tag(), untagged);

  auto& pockets = get<haveObjects>("Pockets");
  pockets.ironKlumpOK = pockets.brakedPlanka2 = true;
  runFrame();
  EXPECT_LT(object("Lump").position().x, object("Handle").position().x);
  EXPECT_EQ(object("Door").tag(), "doorClosed");
  // The tag is changed by hand after the planks have freed the door. If the component set its tag
  // again on every frame, an opened door would turn back to doorClosed.
  object("Door").setTag("doorOpen");
  runFrame();
  EXPECT_EQ(object("Door").tag(), "doorOpen");
}

using SpawnPlace = GameTest;

TEST_F(SpawnPlace, ExactlyOneIsUsedAndEachGetsItsTurn) {
  const std::tuple<const char*, const char*, int> kinds[] = {
      {"RandomDunkPlace", "dunkPlace", 4}, {"RandomKeyPlace", "keyPlace", 3}, {"RandomKofotPlace", "kofotPlace", 3}};
  for (const auto& [component, field, places] : kinds) {
    std::string fields, children;
    for (int place = 1; place <= places; ++place) {
      // For the first kind and place 1 this gives "dunkPlace1: Place1, ". Places count from 1, as
      // does the spawner's number.
      fields += fmt::format("{0}{1}: Place{1}, ", field, place);
      children += fmt::format("{{name: Place{}, active: false}}, ", place);
    }
    std::set<int> used;
    for (int game = 0; game < 30; ++game) {
      build(fmt::format("objects: [{{name: Spawner, {}: {{{}}}, children: [{}]}}]", component, fields, children));
      runFrame();
      const int number = get<SpawnPlaces>("Spawner").number;
      for (int place = 1; place <= places; ++place)
        EXPECT_EQ(object(fmt::format("Place{}", place)).active(), place == number);
      used.insert(number);
    }
    // With even draws, one given place out of four stays unused through 30 games with a chance of
    // 0.75 to the 30th, about 1 in 5600, so a failure here almost surely means a place is never
    // drawn.
    EXPECT_EQ(used.size(), places) << component;
  }
}

}  // namespace
}  // namespace vetla
