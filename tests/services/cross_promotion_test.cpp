/*
 * Checks the list of other games from its JSON text to the tiles, icons and links on the screen. A
 * test points the list at an address, mostly on a local test server, waits for the downloads,
 * opens the panel and reads the active tiles. Failures are part of the cases: unreadable text,
 * error replies, local file addresses and oversized icons must lead to a default icon, no link or
 * the empty panel.
 */
#include "services/cross_promotion.h"

#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include <cmath>

#include <fstream>
#include <sstream>

#include "platform/assets/texture.h"
#include "platform/gui/widgets.h"
#include "platform/input/desktop.h"
#include "platform/net/net.h"
#include "services/durl.h"
#include "support/launch_test.h"
#include "support/test_server.h"

namespace vetla {
namespace {

using testing::ElementsAre;

TEST(GamesFile, IsAnArrayOfRecordsWithAnyFieldsLeftOut) {
  // The unknown Price is skipped, a number where text belongs reads as empty, and a null entry
  // still counts as a record, so three come back.
  const auto games = JsonHelper::GetArray<PromotedGame>(R"([{"Name": "Å", "Price": 3, "GameUrl": 7}, {}, null])");
  ASSERT_EQ(games.value().size(), 3u);
  EXPECT_EQ(games->front().Name, "Å");
  EXPECT_EQ(games->front().GameUrl + games->back().Name, "");

  // A reader that recursed once for each bracket could exhaust the stack here; the text must be
  // refused instead.
  const std::string tooDeep = std::string(100'000, '[') + std::string(100'000, ']');
  for (const std::string text : {"", "{}", "3", "[{}", "<html>", "[\"\xff\"]", tooDeep.c_str()})
    EXPECT_FALSE(JsonHelper::GetArray<PromotedGame>(text)) << text.substr(0, 20);
}

class OtherGames : public LaunchTest {
 protected:
  void openList() {
    load("Menu");
    awaitDownloads();
    tap("GamesButton");
  }

  void openListFrom(const std::string& address) {
    load("Menu");
    // Replaced once the scene is loaded but before the downloads are waited for, so that the list
    // comes from this address.
    list().urlData = address;
    awaitDownloads();
    tap("GamesButton");
  }

  CrossPromotion& list() { return get<CrossPromotion>("Games"); }
  Object& tile(int index) { return object("GameList").child(index); }
  bool hasDefaultIcon(int index) { return tile(index).child(0).get<Image>().sprite == list().defaultIcon; }
  void press(int index) { pilot().tapAt(placementOf(tile(index)).rect.center()); }

  std::vector<std::string> namesShown() {
    std::vector<std::string> names;
    for (const Object* each : object("GameList").children())
      if (each->active()) names.push_back(each->child(1).get<Text>().text);
    return names;
  }

  TestServer server;
};

TEST_F(OtherGames, TheShippedListHasAnIconForEachAndScrollsToItsEnd) {
  openList();
  ASSERT_GE(namesShown().size(), 4u);
  EXPECT_FALSE(showing("NoGames"));
  const int last = int(namesShown().size()) - 1;
  for (int index = 0; index <= last; ++index) EXPECT_FALSE(hasDefaultIcon(index)) << index;

  Desktop desktop(engine());
  // The pointer has to be over the list for the wheel to scroll it, and the last tile has to be in
  // view before it can be pressed.
  desktop.mouseMove(placementOf(tile(0)).rect.center(), Vec2(0));
  desktop.mouseWheel(-20);
  press(last);
  EXPECT_TRUE(logged("name " + namesShown().back()));
  tap("GamesClose");
  EXPECT_FALSE(showing("GameList"));
}

TEST_F(OtherGames, TilesComeInOrderAndAServerCanNameNoLocalFile) {
  const std::string file = host.root / "assets/pictures/games/sock.jpg";
  std::stringstream picture;
  picture << std::ifstream(file, std::ios::binary).rdbuf();
  launch();
  // Lost serves the very same picture with status 404, so it is the status that makes it fall back
  // on the default icon. Prying names a picture that does exist, so its default icon is a refusal
  // and not a failed read.
  openListFrom(server.serve(
      "/games", fmt::format(R"([
    {{"Name": "Fine", "IconUrl": "{0}", "GameUrl": "https://example.org/fine"}},
    {{"Name": "Lost", "IconUrl": "{1}", "GameUrl": "https://example.org/lost"}},
    {{"Name": "Prying", "IconUrl": "file://{2}", "GameUrl": "file://{2}"}}])",
                            server.serve("/icon", picture.str()), server.serve("/lost", picture.str(), 404), file)));
  EXPECT_TRUE(DURL::instance(engine())->isCrossPromoDownloaded);
  ASSERT_THAT(namesShown(), ElementsAre("Fine", "Lost", "Prying"));
  EXPECT_THAT((std::vector{hasDefaultIcon(0), hasDefaultIcon(1), hasDefaultIcon(2)}), ElementsAre(false, true, true));
  press(1);
  // Opens nothing, as its address is a local file; the links expected below hold no trace of it.
  press(2);

  tap("GamesClose");
  object("LoadingPanel").setActive(true);
  runFrame();
  tap("FeaturedGame");
  EXPECT_THAT(openedLinks, ElementsAre("https://example.org/lost", "https://example.org/fine"));
}

TEST_F(OtherGames, OfAListOfManyLargeIconsAsManyAsThePanelHoldsAreTakenEachAsLargeAsItIsDrawn) {
  constexpr int side = Net::longestPictureSide, named = 40;
  const ScratchFolder folder;
  Pixels{side, side, std::vector<std::uint8_t>(std::size_t(side) * side * 4, 90)}.writePng(folder.path() / "large.png");
  std::stringstream picture;
  picture << std::ifstream(folder.path() / "large.png", std::ios::binary).rdbuf();
  const std::string icon = server.serve("/large.png", picture.str());
  std::vector<std::string> games;
  for (int i = 0; i < named; ++i) games.push_back(fmt::format(R"({{"Name": "Game {}", "IconUrl": "{}"}})", i, icon));
  launch();
  openListFrom(server.serve("/many", fmt::format("[{}]", fmt::join(games, ","))));

  ASSERT_EQ(namesShown().size(), CrossPromotion::mostGames);
  EXPECT_EQ(namesShown().back(), fmt::format("Game {}", CrossPromotion::mostGames - 1));
  // The icon is fetched once for each tile, though the address is the same, and the named games
  // beyond the limit cost no request.
  EXPECT_EQ(server.requestsFor("/large.png"), int(CrossPromotion::mostGames));
  for (std::size_t index = 0; index < CrossPromotion::mostGames; ++index) {
    const Object& drawn = tile(int(index)).child(0);
    const Vec2 size = drawn.get<Image>().sprite->size();
    // The picture is scaled to the width at which it is drawn, within rounding: drawn at 90.5 it
    // may be 90 or 91 wide.
    EXPECT_LE(size.x, std::ceil(placementOf(drawn).rect.width)) << index;
    EXPECT_GE(size.x, std::floor(placementOf(drawn).rect.width)) << index;
  }
}

TEST_F(OtherGames, WithoutAListThereAreNoTilesAndAnErrorIsNoDownload) {
  // The flag tells whether the transfer worked and not whether the text was a list, so an
  // unreadable page counts as downloaded. Its value alternates within one launch, which shows it
  // being cleared as well as set.
  const std::pair<std::string, bool> cases[] = {{server.serve("/empty", "[]"), true},
                                                {server.serve("/error", R"([{"Name": "Sorry"}])", 500), false},
                                                {server.serve("/page", "<html>"), true},
                                                {TestServer::deadAddress(), false}};
  launch();
  for (const auto& [address, downloaded] : cases) {
    SCOPED_TRACE(address);
    openListFrom(address);
    EXPECT_EQ(DURL::instance(engine())->isCrossPromoDownloaded, downloaded);
    EXPECT_THAT(namesShown(), ElementsAre());
    EXPECT_TRUE(showing("NoGames"));
    object("LoadingPanel").setActive(true);
    runFrame();
    EXPECT_FALSE(showing("FeaturedGame"));
  }
}

}  // namespace
}  // namespace vetla
