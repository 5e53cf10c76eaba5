/*
 * Runs the built program as a process of its own and judges it from outside, by its screen, its
 * output and its exit code. A test installs a scene in the scratch folder, then starts the program
 * there. Where a picture is needed, a virtual X server comes first and keeps its screen in a file
 * in that folder, so a view is compared as plain bytes.
 */
#include <gmock/gmock.h>

#include <csignal>
#include <fstream>
#include <thread>

#include "support/game_test.h"
#include "support/process.h"

namespace vetla {
namespace {

/// The real program, installed in a scratch folder with a scene of the test's own.
struct RealProgram : GameTest {
  void install(const std::string& scene) {
    folder.write("content/scenes.yaml", "Test: test.yaml");
    folder.write("content/test.yaml", scene);
    // The test's own scenes.yaml is already there, and a link of the same name could not be
    // created.
    for (const auto& entry : std::filesystem::directory_iterator(host.root / "content"))
      if (entry.path().filename() != "scenes.yaml")
        std::filesystem::create_symlink(entry, folder.path() / "content" / entry.path().filename());
    std::filesystem::create_directory_symlink(host.root / "assets", folder.path() / "assets");
    std::filesystem::copy_file(programFolder() / "vetla", folder.path() / "vetla");
  }

  std::string command(const std::string& environment) const {
    // The tester's own display settings are removed first, so the program sees only what the
    // environment argument gives it. Errors join the normal output, where readAll finds them.
    return fmt::format(
        "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER ALSOFT_DRIVERS=null {0} '{1}/vetla' "
        "--size 320x240 --data-dir '{1}/data' 2>&1",
        environment, folder.path().string());
  }

  std::string screen() const {
    std::ostringstream bytes;
    bytes << std::ifstream(folder.path() / "Xvfb_screen0", std::ios::binary).rdbuf();
    return bytes.str();
  }

  /// Waits until much of the screen differs from `before`, and then until it has come to rest.
  bool viewMovesFrom(const std::string& before, float share = 0.25f) const {
    std::string last;
    // Gives up after 150 looks 400 ms apart, at least a minute.
    for (int tries = 0; tries < 150; ++tries) {
      std::this_thread::sleep_for(400ms);
      const std::string now = screen();
      std::size_t changed = 0;
      for (std::size_t i = 0; i < std::min(now.size(), before.size()); ++i) changed += now[i] != before[i];
      // The share is of bytes, not pixels. Two looks in a row must also be identical, so a scene
      // that never stops moving can never pass, and the next snapshot starts from a still picture.
      if (changed > share * now.size() && now == last) return true;
      last = now;
    }
    return false;
  }

  ScratchFolder folder;
};

TEST_F(RealProgram, KeysAndTheMouseMoveTheViewAndASignalEndsItCleanly) {
  install(R"(
stand_ins: true
objects:
  - {name: GameController}
  - {name: Bedroom1, model: rooms/bedroom_1}
include: [scenes/house/player.yaml, scenes/house/controls.yaml]
parts: {Player: {active: true}, JoystickParent: {active: true}}
)");
  Process server(
      fmt::format("Xvfb -displayfd 1 -nolisten tcp -screen 0 320x240x24 -fbdir '{}'", folder.path().string()));
  // The server picks a free display number and writes it once it is ready, so this line also waits
  // for it; the screen must not be read sooner.
  const std::string display = "DISPLAY=:" + server.readLine();
  const auto send = [&](const std::string& events) { return Process("env " + display + " xdotool " + events).wait(); };

  std::string before = screen();
  Process game(command(display));
  ASSERT_TRUE(viewMovesFrom(before));
  // Keys go to the window that has the focus, so without this the steps below would prove nothing.
  ASSERT_EQ(send("search --name Vetla windowfocus --sync sleep 0.5"), 0);

  before = screen();
  send("keydown w sleep 0.6 keyup w");
  EXPECT_TRUE(viewMovesFrom(before));

  before = screen();
  send("mousemove_relative 60 0 sleep 0.1 mousemove_relative 60 10 sleep 0.1 mousemove_relative 60 10");
  EXPECT_TRUE(viewMovesFrom(before));

  // Left to its default, this signal would kill the program; an exit code of 0 means that it shut
  // itself down.
  game.signal(SIGTERM);
  EXPECT_EQ(game.wait(), 0) << game.readAll();
}

TEST_F(RealProgram, TheMouseFindsWhatItPointsAtInAPortraitPicture) {
  install("include: [scenes/fake_call.yaml]\nparts: {AudioCall/Portrait: {active: false}}  # It is never still.");
  Process server(
      fmt::format("Xvfb -displayfd 1 -nolisten tcp -screen 0 320x240x24 -fbdir '{}'", folder.path().string()));
  const std::string display = "DISPLAY=:" + server.readLine();
  std::string before = screen();
  Process game(command(display));
  // The picture fills 135 of 320 columns, about 42% of the screen. The usual quarter of the screen
  // would be some 59% of the picture; 0.15 is about 36% of it.
  ASSERT_TRUE(viewMovesFrom(before, 0.15f));

  // The picture is 135 pixels wide and begins at 92; this is its button for an audio call.
  before = screen();
  Process("env " + display + " xdotool mousemove 196 12 sleep 0.2 click 1").wait();
  EXPECT_TRUE(viewMovesFrom(before, 0.15f));
  game.signal(SIGTERM);
  EXPECT_EQ(game.wait(), 0) << game.readAll();
}

TEST_F(RealProgram, ABrokenSceneOrAMissingDisplayIsOneLineAndAFailure) {
  install("objects:\n  - {name: A, Camara: {}}");
  // Both cases use the same broken scene. The first has a driver that needs no display and so gets
  // as far as the scene's second line; the second has no display to find and must report only
  // that.
  const std::pair<std::string, std::string> cases[] = {
      {"SDL_VIDEODRIVER=offscreen", R"(content/test.yaml:2: there is no component or key "Camara")"},
      {"XDG_RUNTIME_DIR=" + folder.path().string(), "There is no display"},
  };
  for (const auto& [environment, error] : cases) {
    Process game(command(environment));
    const std::string output = game.readAll();
    EXPECT_THAT(output, testing::HasSubstr(error));
    EXPECT_EQ(std::ranges::count(output, '\n'), 1) << output;
    EXPECT_EQ(game.wait(), 1);
  }
}

}  // namespace
}  // namespace vetla
