/*
 * Starts the game and keeps it running. playGame() reads the command line, opens the window,
 * completes the host with what only then is known, and builds the engine from it. runFrames() then
 * polls, advances, draws and presents until a quit is requested, and hands over to
 * waitInBackground() while the window is out of sight.
 */
#include "platform/app/program.h"

#include <SDL.h>

#include <chrono>
#include <random>
#include <thread>

#include "platform/app/events.h"
#include "platform/app/log.h"
#include "platform/app/window.h"
#include "platform/audio/audio.h"
#include "platform/media/device_camera.h"
#include "platform/scene/scene.h"

namespace vetla {
namespace {

using namespace std::chrono_literals;

std::filesystem::path takePath(char* fromSdl) {
  // SDL hands over the string, which must go back through SDL_free. Null becomes an empty path.
  const std::unique_ptr<char, decltype(&SDL_free)> path(fromSdl, &SDL_free);
  return path ? path.get() : "";
}

void openInBrowser(const std::string& address) {
  if (SDL_OpenURL(address.c_str()) != 0) log::warning("A link could not be opened.");
}

void waitInBackground(Events& events, Engine& engine) {
  constexpr auto nap = 50ms;
  // Remembered, so that a listener paused before stays paused afterwards.
  const bool wasPaused = std::exchange(engine.audio().listenerPaused, true);
  // The quit is checked too, or a game closed while minimised would wait on.
  while (events.inBackground() && !engine.quitRequested()) {
    // Sound is still updated, about 20 times a second, though nothing is drawn.
    engine.audio().update(std::chrono::duration<float>(nap).count());
    std::this_thread::sleep_for(nap);
    events.poll();
  }
  engine.audio().listenerPaused = wasPaused;
}

void runFrames(Window& window, Engine& engine) {
  // Where the screen does not set the pace, this does.
  constexpr auto shortestFrame = 4ms;
  Events events(window, engine);
  auto lastFrame = std::chrono::steady_clock::now();
  while (!engine.quitRequested()) {
    // At most 250 frames a second. After a longer frame the moment has passed and there is no
    // sleep.
    std::this_thread::sleep_until(lastFrame + shortestFrame);
    events.poll();
    if (events.inBackground()) waitInBackground(events, engine);
    const auto now = std::chrono::steady_clock::now();
    engine.runFrame(std::chrono::duration<float>(now - std::exchange(lastFrame, now)).count());
    engine.draw();
    window.present();
  }
}

}  // namespace

std::filesystem::path findGameRoot() {
  // Climbs until just the root is left. From /usr/bin it comes to /usr, where share/vetla is tried
  // as well. An unknown program path is empty and goes straight to the error.
  for (auto folder = takePath(SDL_GetBasePath()); folder.has_relative_path(); folder = folder.parent_path())
    for (const std::filesystem::path& root : {folder, folder / "share/vetla"})
      if (std::filesystem::exists(root / "content/scenes.yaml")) return root;
  throw std::runtime_error("The game's content/ folder is not above the program, nor in share/vetla beside it.");
}

int playGame(int argumentCount, char** arguments) {
  Host host{.seed = std::random_device()(), .sound = SoundOutput::speakers, .openLink = openInBrowser};
  bool fullScreen = false;
  std::string firstScene;
  CommandLine commandLine("Vetla: five days to get out of the house.", host);
  commandLine.flag("--full-screen", fullScreen, "Fill the screen");
  commandLine.option("--scene", firstScene, "Begin in this scene, such as Scene for the house");

  // The function runs once the arguments are parsed, so the variables it captures by reference
  // hold the player's choices.
  return commandLine.run(argumentCount, arguments, [&] {
    // Declared before the engine, so the window and its context outlive it.
    Window window(host.screenSize, fullScreen ? Window::Mode::fullScreen : Window::Mode::windowed);
    host.root = findGameRoot();
    // The size asked for may not be the size given, as in full screen.
    host.screenSize = window.pixelSize();
    // A folder from the command line comes first.
    if (host.dataFolder.empty()) host.dataFolder = takePath(SDL_GetPrefPath("", "vetla"));
    if (host.dataFolder.empty()) log::warning("There is no data folder, so no setting is kept: {}", SDL_GetError());
    host.cameras = [] { return findDeviceCameras("/dev"); };
    Engine engine(host);
    if (firstScene.empty())
      engine.scene().loadFirst();
    else
      engine.scene().load(firstScene);
    runFrames(window, engine);
    return 0;
  });
}

}  // namespace vetla
