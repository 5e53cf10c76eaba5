/*
 * Runs downloads against a server inside the test and checks which addresses may be fetched, how
 * failures are told apart, and how pictures, links and JSON from outside are judged. A fetch
 * returns at once with a shared record that frames fill in later, so the helpers wait for it and
 * hand back a copy of the finished reply. Who named an address matters as much as the address
 * itself, so each fetch carries an origin.
 */
#include "platform/net/net.h"

#include <fstream>
#include <sstream>

#include "platform/assets/texture.h"
#include "platform/net/json.h"
#include "support/launch_test.h"
#include "support/test_server.h"

namespace vetla {
namespace {

class Downloads : public LaunchTest {
 protected:
  Reply outcomeOf(const Download& download) {
    // The record is complete only once this returns; reading it earlier would show a download
    // still under way.
    awaitDownloads();
    EXPECT_TRUE(download->done);
    return *download;
  }
  Reply text(const std::string& address, Origin namedBy = Origin::thisMachine) {
    return outcomeOf(engine().net().fetchText(address, namedBy));
  }
  Reply picture(std::string bytes) {
    return outcomeOf(engine().net().fetchPicture(server.serve("/picture", std::move(bytes)), Origin::network));
  }
  std::string png(int width, int height) {
    const std::filesystem::path file = folder.path() / "picture.png";
    Pixels{width, height, std::vector<std::uint8_t>(width * height * 4, 255)}.writePng(file);
    return (std::ostringstream() << std::ifstream(file).rdbuf()).str();
  }

  TestServer server;
  ScratchFolder folder;
};

TEST_F(Downloads, TellAnAnswerFromAnHttpErrorAndFromNoAnswer) {
  const Reply moved = text(server.redirect("/old", server.serve("/new", "hello")));
  EXPECT_FALSE(moved.failed());
  EXPECT_EQ(moved.text, "hello");
  // The address was named by this machine, but the answer came from the server, so that is the
  // origin it gets.
  EXPECT_EQ(moved.origin, Origin::network);

  const Reply refused = text(server.serve("/busy", "later", 503));
  EXPECT_EQ(refused.failure, Reply::Failure::http);
  // An HTTP error keeps the body that came with it, unlike the cases below, which have only an
  // error message.
  EXPECT_EQ(refused.text, "later");

  for (const std::string& address : {TestServer::deadAddress(), server.address("/endless"), std::string("gopher://x"),
                                     server.redirect("/loop", "/loop"), std::string()}) {
    const Reply reply = text(address);
    EXPECT_EQ(reply.failure, Reply::Failure::network) << address;
    EXPECT_FALSE(reply.error.empty());
  }
}

TEST_F(Downloads, FramesGoOnUntilASilentServerIsGivenUpOn) {
  // Set before the fetch, so that the server's silence ends in a failure after half a second and
  // not in a long wait.
  host.downloadSeconds = 0.5f;
  const Download download = engine().net().fetchText(server.address("/silent"));
  runFrame();
  runFrame();
  EXPECT_FALSE(download->done);
  EXPECT_EQ(outcomeOf(download).failure, Reply::Failure::network);
}

TEST_F(Downloads, OnlyThisMachineCanNameALocalFile) {
  const std::string secret = "file://" + folder.write("secret.txt", "secret").string();
  EXPECT_EQ(text(secret).text, "secret");
  EXPECT_EQ(text(secret).origin, Origin::thisMachine);
  // The rule holds for a scheme in capitals and for a file reached by redirect, even when this
  // machine named the first address. A device such as /dev/zero is refused whoever names it.
  for (const Reply& reply : {text(secret, Origin::network), text("FILE:content/scenes.yaml", Origin::network),
                             text(server.redirect("/trick", secret)), text("file:///dev/zero")}) {
    EXPECT_TRUE(reply.failed());
    EXPECT_EQ(reply.text, "");
  }
}

TEST_F(Downloads, APictureMustBeWholeAndOfASaneSize) {
  const std::string small = png(4, 2);
  const Reply reply = picture(small);
  ASSERT_TRUE(reply.picture);
  EXPECT_EQ(reply.picture->size(), Vec2(4, 2));
  // One pixel too long is enough, even at a height of 1.
  EXPECT_TRUE(picture(png(Net::longestPictureSide + 1, 1)).failed());
  EXPECT_TRUE(picture(small.substr(0, 40)).failed());
  EXPECT_TRUE(picture("<html>").failed());
}

TEST_F(Downloads, OnlyWebAndStoreLinksOpen) {
  for (const char* link :
       {"", "file:///etc/passwd", "javascript:alert(1)", "/bin/sh", "--help", "http://a b", "https://a/`id`",
        "https://a/\nb", " https://example.org/a?b=c&d\n", "market://details?id=x"})
    engine().net().openLink(link);
  // Blanks around a link are trimmed, while a space or line break within one gets it refused.
  // Refused links leave no trace here, and the log does not repeat them.
  EXPECT_EQ(openedLinks, (std::vector<std::string>{"https://example.org/a?b=c&d", "market://details?id=x"}));
  EXPECT_FALSE(logged("passwd"));
}

TEST_F(Downloads, AConfigurationOnThisMachineNeedsNoNetwork) {
  host.hasNetwork = [] { return false; };
  const std::pair<const char*, bool> cases[] = {{"", true},
                                                {"http://127.0.0.1:8080/a", true},
                                                {"http://localhost/a", true},
                                                {"http://[::1]/a", true},
                                                {"https://example.org/a", false},
                                                {"http://127.0.0.1@example.org/", false},
                                                {"http://127.0.0.1.example.org/", false}};
  for (const auto& [address, reachable] : cases) {
    host.configUrl = address;
    EXPECT_EQ(engine().net().reachable(), reachable) << address;
    restart();
  }
}

TEST(OutsideJson, ReadsWhatIsWrongAsEmptyAndRefusesWhatIsBottomless) {
  const std::optional<Json> json = Json::parse(R"({"text": 5, "number": 1e99, "list": {"a": 1}})");
  ASSERT_TRUE(json);
  // A value of the wrong kind reads as empty, a number too large stops at INT_MAX, and a missing
  // key can be looked into further without failing.
  EXPECT_EQ((*json)["text"].text(), "");
  EXPECT_EQ((*json)["number"].integer(), INT_MAX);
  EXPECT_TRUE((*json)["list"].items().empty());
  EXPECT_EQ((*json)["absent"]["too"].integer(), 0);
  // Nesting this deep must give no value; following it by recursion could exhaust the stack.
  EXPECT_FALSE(Json::parse(std::string(200'000, '[') + std::string(200'000, ']')));
  // The byte 0xff never occurs in valid UTF-8.
  EXPECT_FALSE(Json::parse("{\"a\": \"\xff\"}"));
}

}  // namespace
}  // namespace vetla
