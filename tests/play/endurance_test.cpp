/*
 * Two long-running checks that a short play would not catch. The first plays round after round of
 * the scene and the menu inside the test process, and compares the heap after the warm-up with the
 * heap at the end. The second uses nothing of the fixture's own game: it starts vetla-drive as a
 * child process, kills it during a save, and reads what is left on disk through Settings.
 */
#include <malloc.h>

#include <csignal>

#include "support/launch_test.h"
#include "support/process.h"

#ifdef __SANITIZE_ADDRESS__
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace vetla {
namespace {

double megabytesInUse() {
#ifdef __SANITIZE_ADDRESS__
  // AddressSanitizer puts its own allocator in place of malloc, so its own counter is asked in
  // such a build.
  return double(__sanitizer_get_current_allocated_bytes()) / 1e6;
#else
  const auto heap = mallinfo2();
  // Large blocks that malloc maps on their own are counted in hblkhd and not in uordblks, so both
  // are needed for the whole.
  return double(heap.uordblks + heap.hblkhd) / 1e6;
#endif
}

struct LongEndurance : LaunchTest {
  // An advert goes before the condition, so true also means that none was showing at that moment.
  // A hundred tries of half a second give about 50 s before it gives up.
  [[nodiscard]] bool closeAdvertsUntil(const std::function<bool()>& done) {
    for (int tries = 0; tries < 100; ++tries) {
      if (showing("AdvertClose"))
        tap("AdvertClose");
      else if (done())
        return true;
      run(0.5s);
    }
    return false;
  }
};

TEST_F(LongEndurance, MemoryIsLevelOverTwentyRoundsOfMenuAndHouse) {
  // By then every placement group has been seen, and the caches are full.
  constexpr int warmRounds = 5;
  host.screenSize = {320, 180};
  framesPerSecond = 20;
  launch();
  openMenu();
  double warm = 0;
  for (int round = 1; round <= warmRounds + 20; ++round) {
    load("Scene");
    ASSERT_TRUE(closeAdvertsUntil([&] { return hasTheControls(); }));
    pilot().stick({0, 1}, 1);
    pilot().draw();
    tap("OptionButton");
    tap("BackToMenuButton");
    ASSERT_TRUE(closeAdvertsUntil([&] { return scene().name() == "Menu"; }));
    run(1s);
    pilot().draw();
    // The baseline is taken at the same point of the round as the final reading, which follows
    // round 25: in the menu, a second after it came up.
    if (round == warmRounds) warm = megabytesInUse();
  }
  fmt::print("The heap went from {:.2f} to {:.2f} MB\n", warm, megabytesInUse());
  // One megabyte over twenty rounds lets through a leak of less than about 50 kB a round.
  EXPECT_LT(megabytesInUse(), warm + 1);
}

// The game stores a number under two keys, lets the store be saved, and goes on to the next number.
TEST_F(LongEndurance, TheGameKilledWhileItSavesKeepsAWholeStore) {
  // The folder outlives all the kills, so each game after the first starts on the store that the
  // one before it left behind.
  const ScratchFolder folder;
  std::string script = "wait 0.1\n";
  for (int value = 1; value < 5000; ++value)
    script += fmt::format("store first {0}\nstore last {0}\nwait 2.2\n", value);
  const std::string command =
      fmt::format("'{}/vetla-drive' --fps 10 --data-dir '{}' '{}' 2>/dev/null", programFolder().string(),
                  folder.path().string(), folder.write("script", script).string());
  int draftsLeft = 0;
  for (int kills = 0; kills < 200; ++kills) {
    const std::filesystem::path draft = folder.path() / "settings.json.new";
    // A draft left by the last kill would end the wait below at once, before this game had begun
    // to save.
    std::filesystem::remove(draft);
    Process game(command);
    for (int answers = 0; answers < 4; ++answers) ASSERT_EQ(game.readLine(), "null");
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (!std::filesystem::exists(draft)) ASSERT_LT(std::chrono::steady_clock::now(), deadline);
    game.signal(SIGKILL);
    ASSERT_EQ(game.wait(), -1);
    // Counts the kills that came while the draft still lay there; at least one must, or the equal
    // numbers would prove nothing.
    draftsLeft += std::filesystem::exists(draft);

    const Settings store(folder.path());
    ASSERT_GT(store.getInt("first"), 0);
    ASSERT_EQ(store.getInt("first"), store.getInt("last"));
  }
  EXPECT_GT(draftsLeft, 0) << "no kill came in the middle of a save";
}

}  // namespace
}  // namespace vetla
