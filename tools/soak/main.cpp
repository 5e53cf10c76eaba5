/*
 * Plays the game over and over on one data folder until the minutes are used up or a Fault comes.
 * The frame rate, the screen and the player's choices draw on one Random, started from the host's
 * seed. main() sets up the folder and turns the result into the exit code: 0 for a sound run, 1
 * for a fault.
 */
#include <fmt/core.h>
#include <unistd.h>

#include "platform/app/program.h"
#include "soak/fault.h"
#include "soak/random_player.h"

namespace vetla {
namespace {

struct Options {
  Host host;
  int minutes = 20;
  bool talkative = false;
  std::string shot;
};

/// Each seed has a device of its own. When he quits, the game is started again on what it has stored.
bool soak(Options options) {
  constexpr double firstStart = 1.8e9, secondsPerHour = 3600;
  Host& host = options.host;
  // Copied because the loop raises host.seed at each start, while the reports must name the seed
  // that the run began with.
  const std::uint32_t seed = host.seed;
  Random random(seed);
  const int framesPerSecond = random.oneOf<int>({15, 20, 30, 30, 60, 60, 60, 144});
  host.screenSize = random.oneOf<Vec2>({{320, 180}, {320, 240}, {400, 180}});
  Tally tally;
  double wallClock = firstStart;
  host.wallClock = [&] { return wallClock; };
  host.hasNetwork = [] { return true; };

  for (double secondsLeft = options.minutes * 60.0; secondsLeft > 0; ++host.seed) {
    // The clock is captured by reference, so the game finds up to 100 hours gone by at each start.
    wallClock += random.between(0, 100) * secondsPerHour;
    // Made anew in each round and destroyed at its end, so only what was stored carries over.
    Pilot pilot(host, framesPerSecond);
    const Clock& clock = pilot.engine().clock();
    pilot.scene().loadFirst();
    RandomPlayer player(pilot, random, tally);
    player.talkative = options.talkative;
    try {
      player.playUntil(secondsLeft);
    } catch (const Fault& fault) {
      fmt::print("seed {}: FAULT after {:.1f} s: {}\n", seed, clock.realTime, fault.what());
      if (!options.shot.empty()) pilot.saveShot(options.shot);
      return false;
    }
    // Each pilot has its own clock, so this is the time that one start has used.
    secondsLeft -= clock.realTime;
  }

  std::string summary;
  for (const auto& [what, count] : tally) summary += fmt::format("; {} x{}", what, count);
  fmt::print("seed {}: {} minutes at {} frames a second{}\n", seed, options.minutes, framesPerSecond, summary);
  return true;
}

}  // namespace
}  // namespace vetla

int main(int argumentCount, char** arguments) {
  using namespace vetla;
  Options options;
  CommandLine commandLine("Plays Vetla by random touches, and stops at the first fault.", options.host);
  commandLine.option("--minutes", options.minutes, "Of game time (20)");
  commandLine.flag("--tell", options.talkative, "Say what he does");
  commandLine.option("--shot", options.shot, "Save the frame of a fault in this PNG file");

  return commandLine.run(argumentCount, arguments, [&] {
    options.host.root = findGameRoot();
    const bool ownFolder = options.host.dataFolder.empty();
    if (ownFolder)
      options.host.dataFolder = std::filesystem::temp_directory_path() / fmt::format("vetla-soak-{}", getpid());
    const bool sound = soak(options);
    // A folder that the caller named is kept; only the one made up here, with the process id in
    // its name, is removed.
    if (ownFolder) std::filesystem::remove_all(options.host.dataFolder);
    std::fflush(stdout);  // A sanitizer that finds a leak ends the program without this.
    return sound ? 0 : 1;
  });
}
