#include <signal.h>
#include <sys/wait.h>

#include <thread>

#include "support/game_test.h"

namespace vetla {
namespace {

struct Store : GameTest {
  void SetUp() override { host.dataFolder = folder.path(); }
  int onDisk(std::string_view key) const { return Settings(folder.path()).getInt(key); }

  ScratchFolder folder;
};

TEST_F(Store, ValuesKeepTheirTypesFromRunToRun) {
  settings().setInt("int", -3);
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

TEST_F(Store, AnUnreadableFileIsKeptAsideAndReported) {
  folder.write("settings.json", R"({"key": 1, "cut sho)");
  EXPECT_FALSE(settings().has("key"));
  EXPECT_TRUE(logged("can't be read"));
  EXPECT_TRUE(std::filesystem::exists(folder.path() / "settings.unreadable.json"));
}

TEST_F(Store, AFolderThatCannotBeWrittenIsReportedAndPlayGoesOn) {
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
      for (int value = store.getInt("first") + 1;; ++value) {
        store.setInt("first", value);
        store.setInt("last", value);
        store.save();
      }
    }
    // However slow the machine is, there are old values to keep.
    while (onDisk("first") == 0) std::this_thread::sleep_for(1ms);
    std::this_thread::sleep_for(1ms + 37us * kills);
    kill(saver, SIGKILL);
    waitpid(saver, nullptr, 0);
    ASSERT_EQ(onDisk("first"), onDisk("last"));
  }
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "settings.unreadable.json"));
}

}  // namespace
}  // namespace vetla
