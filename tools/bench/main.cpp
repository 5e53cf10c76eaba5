#include <fmt/core.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <map>

#include "bench/stopwatch.h"
#include "bench/tour.h"
#include "bench/wins.h"
#include "enemy/vetla.h"
#include "flow/day_cycle.h"
#include "flow/end_of_day.h"
#include "pilot/walker.h"
#include "platform/app/program.h"
#include "platform/audio/audio.h"
#include "platform/render/gl.h"
#include "platform/render/graphics.h"
#include "platform/scene/component.h"

namespace vetla {
namespace {

/// From asking for the house to its first picture; and the slowest frame of the seconds after it, which compile what
/// the first picture did not need.
struct Load {
  double seconds = 0, worstFrameMilliseconds = 0;
};

struct Figures {
  Load coldLoad, warmLoad;
  double gameMegabytes = 0;  ///< At most, over the load, the wake-up, a chase, a capture and the night.
  double simulationSpeedup = 0;
  int enemyCount = 0;
  Tour tour;
};

template <class Range, class Measure = std::identity>
double percentile(const Range& samples, double percent, Measure measure = {}) {
  std::vector<double> sorted;
  sorted.reserve(samples.size());
  for (const auto& sample : samples) sorted.push_back(std::invoke(measure, sample));
  std::ranges::sort(sorted);
  return sorted[std::lround(double(sorted.size() - 1) * percent / 100)];
}

double peakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return double(usage.ru_maxrss) / 1024;
}

/// Lets the first day's wake-up play to its end, and sets going any that it has not.
std::vector<Object*> wakeEnemies(Pilot& pilot) {
  constexpr float longestWakeUp = 60;
  std::vector<Object*> enemies;
  for (const std::string_view name : {firstEnemyName, secondEnemyName}) {
    auto& enemy = pilot.object(name).get<EnemyAIVetla>();
    if (!pilot.waitUntil([&] { return enemy.live(); }, longestWakeUp)) enemy.setEnabled(true);
    enemies.push_back(&enemy.object());
  }
  return enemies;
}

/// Sound goes through the real mixer, as fast as the frames come.
void hearEverything(Pilot& pilot) {
  Audio& audio = pilot.engine().audio();
  pilot.afterFrame = [&audio, seconds = pilot.frameSeconds()] { audio.mix(seconds); };
}

/// As `hearEverything`, and a frame of what he sees is drawn once a second. A game draws every frame, and the memory
/// holds what drawing makes (the driver's own, the pictures of the cameras, what is seen first); drawing every frame
/// held no more by the day's end, and made the bench take half as long again.
void hearAndSeeEverything(Pilot& pilot) {
  Audio& audio = pilot.engine().audio();
  const long framesASecond = std::lround(1 / pilot.frameSeconds());
  pilot.afterFrame = [&pilot, &audio, framesASecond, frames = 0L]() mutable {
    audio.mix(pilot.frameSeconds());
    if (++frames % framesASecond == 0) pilot.draw();
  };
}

double loadHouse(Pilot& pilot) {
  pilot.draw();  // The window is open long before the house loads.
  const Stopwatch loading;
  pilot.scene().load("Scene");
  pilot.runFrame();
  pilot.draw();
  glFinish();
  return loading.seconds();
}

/// The first seconds of the game after its first picture, while the day's title is still up.
constexpr float watchedSeconds = 5;

double worstFrameMilliseconds(Pilot& pilot, float seconds) {
  double worst = 0;
  for (float played = 0; played < seconds; played += pilot.frameSeconds()) {
    const Stopwatch frame;
    pilot.runFrame();
    pilot.draw();
    glFinish();
    worst = std::max(worst, frame.milliseconds());
  }
  return worst;
}

/// In a program of its own, which finds the driver's shader cache and the game's data folder as `cache` leaves them.
Load loadHouseAfresh(const std::filesystem::path& cache) {
  const std::string command =
      fmt::format("MESA_SHADER_CACHE_DIR='{0}/driver' exec '{1}' --load-only --data-dir '{0}/data'", cache.string(),
                  std::filesystem::read_symlink("/proc/self/exe").string());
  std::FILE* child = popen(command.c_str(), "r");
  Load load;
  const bool read = child && std::fscanf(child, "%lf %lf", &load.seconds, &load.worstFrameMilliseconds) == 2;
  if (!child || pclose(child) != 0 || !read) throw PilotError("the house would not load by itself");
  return load;
}

/// Captured, the night, and the next morning: all that a long game does again and again.
void loseADay(Pilot& pilot, float day) {
  constexpr float longestWait = 20, longestNight = 60;
  constexpr int mostTries = 30;
  auto& ending = pilot.object("GameController").get<theEndOfDay>();
  auto& days = pilot.object("GameController").get<startADay>();
  const auto caught = [&] { return ending.enDayStart || days.daysCounter > day; };
  // He walks to where they pass, until they have him.
  for (int tries = 0; tries < mostTries && !caught(); ++tries) {
    try {
      pilot.walker().walkTo(pilot.object("Nav1"));
    } catch (const PilotError&) {
      // They met on the way.
    }
    pilot.liftFingers();
    pilot.waitUntil(caught, longestWait);
  }
  if (!caught()) throw PilotError("no one caught him");
  if (!pilot.waitUntil([&] { return days.daysCounter > day && !ending.enDayStart; }, longestNight))
    throw PilotError(fmt::format("the night never ended: day {}", days.daysCounter));
}

Figures measure(const Host& host, const std::string& shots) {
  constexpr float simulatedSeconds = 30;
  Figures figures;
  const std::filesystem::path cache = std::filesystem::temp_directory_path() / fmt::format("vetla-bench-{}", getpid());
  std::filesystem::remove_all(cache);
  std::filesystem::create_directories(cache / "driver");
  figures.coldLoad = loadHouseAfresh(cache);
  figures.warmLoad = loadHouseAfresh(cache);
  std::filesystem::remove_all(cache);

  Pilot pilot(host);
  hearEverything(pilot);
  loadHouse(pilot);
  // A game has compiled all that the house shows within its first seconds, so its memory holds all of that too.
  while (pilot.engine().graphics().compiling()) pilot.draw();

  const float firstDay = pilot.object("GameController").get<startADay>().daysCounter;
  const std::vector<Object*> enemies = wakeEnemies(pilot);
  figures.enemyCount = enemies.size();
  // A game mixes as fast as its speakers play, on a thread of its own, so the mixer is left out of the game's speed.
  pilot.afterFrame = nullptr;
  const Stopwatch simulating;
  pilot.wait(simulatedSeconds);
  figures.simulationSpeedup = simulatedSeconds / simulating.seconds();
  hearAndSeeEverything(pilot);
  loseADay(pilot, firstDay);
  figures.gameMegabytes = peakMegabytes();

  // Afresh, so that the tour finds the house as a day begins.
  pilot.scene().load("Scene");
  const std::vector<Object*> freshEnemies = wakeEnemies(pilot);
  // The first picture counts as loading, and so do the shaders that it left to the frames after it.
  pilot.draw();
  while (pilot.engine().graphics().compiling()) pilot.draw();
  figures.tour = tourRooms(pilot, freshEnemies, shots);
  return figures;
}

void printJson(const Figures& figures) {
  const Tour& tour = figures.tour;
  const double floor = percentile(tour.floorMilliseconds, 50);
  const double median = percentile(tour.frames, 50, &TourFrame::milliseconds);
  const double p99 = percentile(tour.frames, 99, &TourFrame::milliseconds);
  fmt::print(R"({{"floor_ms": {:.2f}, "frame_median_ms": {:.2f}, "frame_p99_ms": {:.2f}, "sim_speedup": {:.1f}, )"
             R"("house_load_cold_s": {:.3f}, "house_load_warm_s": {:.3f}, "house_load_cold_worst_frame_ms": {:.1f}, )"
             R"("house_load_warm_worst_frame_ms": {:.1f}, "peak_rss_mb": {:.0f}, )"
             R"("peak_rss_with_tour_mb": {:.0f}, )"
             R"("frame_median_floors": {:.2f}, "frame_p99_floors": {:.2f}, "worst_view_floors": {:.2f}, )"
             R"("worst_view_main_thread_ms": {:.2f}, "worst_view": "{}"}})"
             "\n",
             floor, median, p99, figures.simulationSpeedup, figures.coldLoad.seconds, figures.warmLoad.seconds,
             figures.coldLoad.worstFrameMilliseconds, figures.warmLoad.worstFrameMilliseconds, figures.gameMegabytes,
             peakMegabytes(), median / floor, p99 / floor, tour.worstView.milliseconds / floor,
             tour.worstView.mainThreadMilliseconds, tour.worstView.view);
}

void printRooms(const Tour& tour) {
  std::map<std::string, std::vector<TourFrame>> byRoom;
  for (const TourFrame& frame : tour.frames) byRoom[frame.room].push_back(frame);
  fmt::print("{:<14}{:>11}{:>10}{:>12}{:>12}{:>16}\n", "room", "median ms", "worst ms", "most rooms", "most draws",
             "most triangles");
  for (const auto& [room, frames] : byRoom) {
    const auto most = [&frames = frames](int DrawCounts::*count) {
      return percentile(frames, 100, [count](const TourFrame& frame) { return frame.counts.*count; });
    };
    fmt::print("{:<14}{:>11.1f}{:>10.1f}{:>12}{:>12}{:>16}\n", room, percentile(frames, 50, &TourFrame::milliseconds),
               percentile(frames, 100, &TourFrame::milliseconds), most(&DrawCounts::rooms),
               most(&DrawCounts::drawCalls), most(&DrawCounts::triangles));
  }
}

void printReport(const Figures& figures) {
  const Tour& tour = figures.tour;
  printRooms(tour);
  const double floor = percentile(tour.floorMilliseconds, 50);
  fmt::print("\nfloor            {:.2f} ms\n", floor);
  for (const auto& [label, percent] : {std::pair("median frame", 50), std::pair("99th percentile", 99)}) {
    const double milliseconds = percentile(tour.frames, percent, &TourFrame::milliseconds);
    fmt::print("{:<17}{:.2f} ms, {:.1f} floors ({:.1f} ms of CPU)\n", label, milliseconds, milliseconds / floor,
               percentile(tour.frames, percent, &TourFrame::cpuMilliseconds));
  }
  const double p99 = percentile(tour.frames, 99, &TourFrame::milliseconds);
  fmt::print("at or above it:\n");
  for (const TourFrame& frame : tour.frames)
    if (frame.milliseconds >= p99)
      fmt::print("  {:.2f} ms: {} ({} rooms, {} draws, {} triangles)\n", frame.milliseconds, frame.view,
                 frame.counts.rooms, frame.counts.drawCalls, frame.counts.triangles);
  const TourFrame& worst = tour.worstView;
  fmt::print(
      "worst view       {:.2f} ms, {:.1f} floors, {:.2f} ms of the main thread: {} ({} rooms, {} draws, {} "
      "triangles)\n",
      worst.milliseconds, worst.milliseconds / floor, worst.mainThreadMilliseconds, worst.view, worst.counts.rooms,
      worst.counts.drawCalls, worst.counts.triangles);
  fmt::print("without drawing  {:.0f} times real time, with {} enemies\n", figures.simulationSpeedup,
             figures.enemyCount);
  fmt::print(
      "loading          {:.2f} s to the first picture, {:.2f} s with the shaders compiled before; the slowest frame\n"
      "                 of the {:.0f} s after it {:.0f} ms, and {:.0f} ms\n",
      figures.coldLoad.seconds, figures.warmLoad.seconds, watchedSeconds, figures.coldLoad.worstFrameMilliseconds,
      figures.warmLoad.worstFrameMilliseconds);
  fmt::print(
      "memory           {:.0f} MB at most over a day of the game, with sound; {:.0f} MB by the end of the tour,\n"
      "                 which loads the house again over the first\n",
      figures.gameMegabytes, peakMegabytes());
}

}  // namespace
}  // namespace vetla

int main(int argumentCount, char** arguments) {
  using namespace vetla;
  Host host;
  bool json = false, wins = false, loadOnly = false;
  WinsChoice choice;
  std::string shots;
  CommandLine commandLine("Measures how fast the house loads, runs and draws, or how often a careful player wins.",
                          host);
  commandLine.flag("--json", json, "Print the main figures alone, as one JSON object");
  commandLine.flag("--wins", wins, "Play whole games with both enemies awake, and print how often each mode is won");
  commandLine.option("--seeds", choice.seeds,
                     "With --wins: games for each mode, with its own locks and with every lock (20)");
  commandLine.option("--jobs", choice.jobs, "With --wins: games played at once, each in a process of its own (4)");
  commandLine.option("--mode", choice.mode, "With --wins: play this mode alone: easy, normal, hard or extrem");
  commandLine.option("--locks", choice.locks,
                     "With --wins: own (each mode's own locks) or every (every lock) alone; both when left out");
  commandLine.option("--group", choice.group, "With --wins: the seeds of this placement group alone (1 to 5)");
  commandLine.option("--one-seed", choice.seed, "With --wins: play this seed alone, in its own placement group");
  commandLine.flag("--tell", choice.tell, "With --wins: print what the player is about as he goes");
  commandLine.option("--shots", shots, "Keep a picture of each of the tour's views in this folder, to compare builds");
  commandLine.flag("--load-only", loadOnly,
                   "Print the seconds that the house takes to load, and the milliseconds of the slowest frame after");

  return commandLine.run(argumentCount, arguments, [&] {
    host.root = findGameRoot();
    if (wins) return measureWins(host, choice);
    host.sound = SoundOutput::loopback;
    if (loadOnly) {
      Pilot pilot(host);
      const double seconds = loadHouse(pilot);
      fmt::print("{:.4f} {:.1f}\n", seconds, worstFrameMilliseconds(pilot, watchedSeconds));
      return 0;
    }
    const Figures figures = measure(host, shots);
    json ? printJson(figures) : printReport(figures);
    return 0;
  });
}
