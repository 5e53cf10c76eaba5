#include <fmt/core.h>
#include <sys/resource.h>

#include <algorithm>
#include <map>

#include "bench/stopwatch.h"
#include "bench/tour.h"
#include "bench/wins.h"
#include "enemy/vetla.h"
#include "platform/app/program.h"
#include "platform/render/gl.h"
#include "platform/scene/component.h"

namespace vetla {
namespace {

struct Figures {
  double houseLoadSeconds = 0;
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

Figures measure(const Host& host) {
  constexpr float simulatedSeconds = 30;
  Figures figures;
  Pilot pilot(host);
  pilot.draw();  // The window is open long before the house loads.

  const Stopwatch loading;
  pilot.scene().load("Scene");
  pilot.runFrame();
  pilot.draw();
  glFinish();
  figures.houseLoadSeconds = loading.seconds();

  const std::vector<Object*> enemies = wakeEnemies(pilot);
  figures.enemyCount = enemies.size();
  const Stopwatch simulating;
  pilot.wait(simulatedSeconds);
  figures.simulationSpeedup = simulatedSeconds / simulating.seconds();

  // Afresh, since he has stood still for long enough to be caught.
  pilot.scene().load("Scene");
  const std::vector<Object*> freshEnemies = wakeEnemies(pilot);
  pilot.draw();  // The first picture counts as loading.
  figures.tour = tourRooms(pilot, freshEnemies);
  return figures;
}

void printJson(const Figures& figures) {
  const Tour& tour = figures.tour;
  const double floor = percentile(tour.floorMilliseconds, 50);
  const double median = percentile(tour.frames, 50, &TourFrame::milliseconds);
  const double p99 = percentile(tour.frames, 99, &TourFrame::milliseconds);
  fmt::print(R"({{"floor_ms": {:.2f}, "frame_median_ms": {:.2f}, "frame_p99_ms": {:.2f}, "sim_speedup": {:.1f}, )"
             R"("house_load_s": {:.3f}, "peak_rss_mb": {:.0f}, )"
             R"("frame_median_floors": {:.2f}, "frame_p99_floors": {:.2f}, "worst_view_floors": {:.2f}}})"
             "\n",
             floor, median, p99, figures.simulationSpeedup, figures.houseLoadSeconds, peakMegabytes(), median / floor,
             p99 / floor, tour.worstView.milliseconds / floor);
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
  const TourFrame& worst = tour.worstView;
  fmt::print("worst view       {:.2f} ms, {:.1f} floors: {} ({} rooms, {} draws, {} triangles)\n", worst.milliseconds,
             worst.milliseconds / floor, worst.view, worst.counts.rooms, worst.counts.drawCalls,
             worst.counts.triangles);
  fmt::print("without drawing  {:.0f} times real time, with {} enemies\n", figures.simulationSpeedup,
             figures.enemyCount);
  fmt::print("loading          {:.2f} s to the first picture\n", figures.houseLoadSeconds);
  fmt::print("memory           {:.0f} MB at most\n", peakMegabytes());
}

}  // namespace
}  // namespace vetla

int main(int argumentCount, char** arguments) {
  using namespace vetla;
  Host host;
  bool json = false, wins = false;
  int seeds = 20, jobs = 4;
  CommandLine commandLine("Measures how fast the house loads, runs and draws, or how often a careful player wins.",
                          host);
  commandLine.flag("--json", json, "Print the main figures alone, as one JSON object");
  commandLine.flag("--wins", wins, "Play whole games with both enemies awake, and print how often each mode is won");
  commandLine.option("--seeds", seeds, "With --wins: games for each mode, with its own locks and with every lock (20)");
  commandLine.option("--jobs", jobs, "With --wins: games played at once, each in a process of its own (4)");

  return commandLine.run(argumentCount, arguments, [&] {
    host.root = findGameRoot();
    if (wins) return measureWins(host, seeds, jobs);
    const Figures figures = measure(host);
    json ? printJson(figures) : printReport(figures);
    return 0;
  });
}
