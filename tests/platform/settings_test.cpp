/*
 * Checks that settings keep their values through restarts, damaged files, unwritable folders and a
 * kill in the middle of a save. The fixture points the host's data folder at a scratch folder
 * before settings() is first used, so the tests can plant files there and look at what was saved.
 * Most tests change the live store and compare it with the disk or with the log; the last one
 * forks a second process that does nothing but save.
 */
#include <signal.h>
#include <sys/wait.h>

#include <fstream>
#include <sstream>
#include <thread>

#include "support/game_test.h"

namespace vetla {
namespace {

struct Store : GameTest {
  void SetUp() override { host.dataFolder = folder.path(); }
  // Makes a new Settings on each call, so it reads what has been saved and not what the live store
  // holds. A key that isn't there gives 0, which is why the tests save other numbers.
  int onDisk(std::string_view key) const { return Settings(folder.path()).getInt(key); }

  ScratchFolder folder;
};

TEST_F(Store, ValuesKeepTheirTypesFromRunToRun) {
  settings().setInt("int", -3);
  // A whole number on purpose: it must come back as a float, so getInt on the same key gives 0
  // after the restart.
  settings().setFloat("float", 2);
  settings().setText("text", "638 \"åäö\"\n");
  restart();
  EXPECT_EQ(settings().getInt("int"), -3);
  EXPECT_EQ(settings().getFloat("float"), 2);
  EXPECT_EQ(settings().getText("text"), "638 \"åäö\"\n");
  EXPECT_EQ(settings().getInt("float"), 0);
  EXPECT_FALSE(settings().has("never"));
}

TEST_F(Store, IsSavedShortlyAfterAChangeAtASceneChangeAndInTheBackgroundButNotAtEveryWrite) {
  settings().setInt("key", 1);
  run(0.5s);
  // Saved by 2.5 s but not yet at 0.5 s. The two later changes are checked without running any
  // time, so the scene change and the background must save by themselves.
  EXPECT_EQ(onDisk("key"), 0);
  run(2s);
  EXPECT_EQ(onDisk("key"), 1);

  settings().setInt("key", 2);
  build("objects: []");
  EXPECT_EQ(onDisk("key"), 2);

  settings().setInt("key", 3);
  engine().goToBackground();
  EXPECT_EQ(onDisk("key"), 3);
}

TEST_F(Store, OneBadValueCostsOnlyItsOwnKey) {
  const std::string longText(Settings::longestText + 1, 'x');
  // The brace within a string must not end the nested object early, 1e39 is beyond a float and
  // 4294967296 is 2^32, beyond 32 bits. The raw literal is broken off in the middle because bytes
  // such as \xff need an ordinary one.
  folder.write("settings.json", R"({
  "UserConsent": 1, "DiffData": 2, "CountdownTime0": 1234.5, "FirstOpenTime": "1798000000", "characterChoosed": 3,
  "yes": true, "none": null, "object": {"a": [1, {"b": "}"}]}, "list": [1, 2], "huge": 1e39, "wide": 4294967296,
  )"
                                "\"broken\": \"\xff\xfe\", \"\xc3\": 1, \"long\": \"" +
                                    longText + R"(", "escaped \"}\"": "a, b"
})");
  EXPECT_EQ(settings().getInt("UserConsent"), 1);
  EXPECT_EQ(settings().getInt("DiffData"), 2);
  EXPECT_EQ(settings().getFloat("CountdownTime0"), 1234.5f);
  EXPECT_EQ(settings().getText("FirstOpenTime"), "1798000000");
  EXPECT_EQ(settings().getInt("characterChoosed"), 3);
  EXPECT_EQ(settings().getText("escaped \"}\""), "a, b");
  for (const char* bad : {"yes", "none", "object", "list", "huge", "wide", "broken", "long"}) {
    EXPECT_FALSE(settings().has(bad)) << bad;
    EXPECT_TRUE(logged(fmt::format("The setting \"{}\" is left out", bad))) << bad;
  }
  EXPECT_TRUE(logged(R"(The setting "\ufffd" is left out)"));
  EXPECT_FALSE(logged("can't be read"));
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "settings.unreadable.json"));
}

TEST_F(Store, EachUnreadableFileIsKeptAsideAndNoneOverwritesAnEarlierOne) {
  for (const char* text : {"[1, 2]", R"({"key": 1, "cut sho)"}) {
    restart();
    folder.write("settings.json", text);
    EXPECT_FALSE(settings().has("key"));
    EXPECT_TRUE(logged("can't be read"));
    settings().setInt("after", 1);
    settings().save();
  }
  std::ostringstream first, second;
  first << std::ifstream(folder.path() / "settings.unreadable.json").rdbuf();
  second << std::ifstream(folder.path() / "settings.unreadable-2.json").rdbuf();
  EXPECT_EQ(first.str(), "[1, 2]");
  EXPECT_EQ(second.str(), R"({"key": 1, "cut sho)");
}

TEST_F(Store, ATextLongerThanAnAddressIsRefused) {
  settings().setText("GameUrl", "https://example.org/a");
  settings().setText("GameUrl", std::string(Settings::longestText + 1, 'a'));
  EXPECT_EQ(settings().getText("GameUrl"), "https://example.org/a");
  EXPECT_TRUE(logged("The setting \"GameUrl\" is not kept"));
  settings().setText("GameUrl", std::string(Settings::longestText, 'a'));
  EXPECT_EQ(settings().getText("GameUrl").size(), Settings::longestText);
}

TEST_F(Store, AFolderThatCannotBeWrittenIsReportedAndPlayGoesOn) {
  // The parent of this path is a plain file, so the folder can't be created.
  host.dataFolder = folder.write("file", "") / "folder";
  settings().setInt("key", 1);
  run(5s);
  EXPECT_TRUE(logged("can't be saved"));
  EXPECT_EQ(settings().getInt("key"), 1);
}

TEST_F(Store, KilledWhileSavingItHoldsTheOldValuesOrTheNew) {
  for (int kills = 0; kills < 200; ++kills) {
    const pid_t saver = fork();
    if (saver == 0) {
      Settings store(folder.path());
      // Goes on from the stored number, so the values keep growing from one kill to the next and
      // both keys are equal in every save.
      for (int value = store.getInt("first") + 1;; ++value) {
        store.setInt("first", value);
        store.setInt("last", value);
        store.save();
      }
    }
    // However slow the machine is, there are old values to keep.
    while (onDisk("first") == 0) std::this_thread::sleep_for(1ms);
    // The wait grows from 1 ms to about 8.4 ms over the 200 rounds, so the kill falls at different
    // points of a save.
    std::this_thread::sleep_for(1ms + 37us * kills);
    kill(saver, SIGKILL);
    // Once the saver is reaped nothing writes any more, so the two reads below see the same file.
    waitpid(saver, nullptr, 0);
    ASSERT_EQ(onDisk("first"), onDisk("last"));
  }
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "settings.unreadable.json"));
}

}  // namespace
}  // namespace vetla
