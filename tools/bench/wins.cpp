/*
 * Plays many seeded games in forked processes and prints how often they were won, by mode and by
 * lock setting. measureWins lists the games, lays out one Outcome per game in shared memory with
 * an atomic counter behind them, and forks the workers. A worker draws an index from the counter,
 * plays that game and writes the result into the slot with the same index, so no two workers write
 * to one slot. The parent waits for the workers before it reads the slots. A game that was not
 * played to its end stays out of the rates.
 */
#include "bench/wins.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstring>
#include <map>
#include <new>
#include <span>
#include <stdexcept>
#include <vector>

#include "bench/stopwatch.h"
#include "enemy/vetla.h"
#include "flow/day_cycle.h"
#include "flow/difficulty.h"
#include "flow/exit_door.h"
#include "pilot/escapist.h"
#include "pilot/senses.h"
#include "platform/app/log.h"
#include "platform/physics/character_controller.h"
#include "platform/render/room.h"
#include "platform/settings/settings.h"
#include "player/controller.h"

namespace vetla {
namespace {

constexpr int framesPerSecond = 30;
constexpr std::array modes{Difficulty::easy, Difficulty::normal, Difficulty::hard, Difficulty::extrem};

std::string_view nameOf(Difficulty mode) {
  // Indexed by the integer value of the mode, so the order here has to follow the enum and not
  // `modes`.
  constexpr std::string_view names[] = {"normal", "easy", "hard", "extrem"};
  return names[int(mode)];
}

// Serves as a map key: the defaulted comparison goes by mode, then group, then locks, which is
// also the order in which the set-ups that were never won are printed.
struct SetUp {
  Difficulty mode;
  int group;
  bool allLocks;

  // NOLINTNEXTLINE(modernize-use-nullptr): clang-tidy 14 mistakes the comparison with 0 that this writes.
  auto operator<=>(const SetUp&) const = default;
  std::string name() const {
    return fmt::format("{} group {} {}", nameOf(mode), group, allLocks ? "every lock" : "its own locks");
  }
};

struct Game {
  SetUp setUp;
  std::uint32_t seed;
};

/// What a game leaves behind, in memory that every process shares.
struct Outcome {
  bool played = false, won = false;
  int days = 0;
  int locksOff = 0;  ///< The most exit-door locks that he had off at once.
  float gameSeconds = 0, realSeconds = 0;
  // A fixed array, because the text of a std::string could lie on the private heap of the process
  // that wrote it, where the parent can't read it.
  char why[160] = {};  ///< How it was lost.
};

/// Lies in memory that every process shares.
struct Board {
  std::atomic<int>* next;  ///< The game that the next free player takes.
  std::span<Outcome> outcomes;
};

std::vector<Difficulty> modesChosen(const std::string& name) {
  if (name.empty()) return {modes.begin(), modes.end()};
  for (const Difficulty mode : modes)
    if (nameOf(mode) == name) return {mode};
  throw std::runtime_error(fmt::format("--mode {} is none of easy, normal, hard and extrem", name));
}

std::vector<bool> locksChosen(const std::string& name) {
  if (name.empty()) return {false, true};
  if (name == "own") return {false};
  if (name == "every") return {true};
  throw std::runtime_error(fmt::format("--locks {} is neither own nor every", name));
}

// Seeds are spread over the placement groups in turn: with 5 groups, seed 7 would get (7 - 1) % 5
// + 1 = 2. Choosing a group therefore filters the seeds and adds none, so 10 seeds would leave
// only 2 and 7 for group 2.
std::vector<Game> gamesFor(WinsChoice choice) {
  if (choice.seed < 0) throw std::runtime_error(fmt::format("--one-seed {} is no seed: 1 or more", choice.seed));
  // A single seed above the number of seeds has to raise the loop's limit, or the loop would end
  // before reaching it.
  choice.seeds = std::max(choice.seeds, choice.seed);
  if (choice.group < 0 || choice.group > placementGroups)
    throw std::runtime_error(fmt::format("--group {} is no placement group: 1 to {}", choice.group, placementGroups));
  std::vector<Game> games;
  for (const bool allLocks : locksChosen(choice.locks))
    for (const Difficulty mode : modesChosen(choice.mode))
      for (int seed = 1; seed <= choice.seeds; ++seed) {
        if (choice.seed > 0 && seed != choice.seed) continue;
        const int group = (seed - 1) % placementGroups + 1;
        if (choice.group == 0 || choice.group == group) games.push_back({{mode, group, allLocks}, std::uint32_t(seed)});
      }
  return games;
}

std::string roomOf(Scene& scene, Vec3 feet) {
  for (const Object* object : scene.allObjects())
    if (const Room* found = object->find<Room>(); found && found->distanceTo(feet) == 0) return object->name();
  return "outside";
}

/// For `--tell`: what each of them was about when she began to hunt him, and what he knew of her then.
class Sightings {
 public:
  explicit Sightings(Pilot& pilot) : pilot_(pilot) {}

  // Reports only the change from not hunting to hunting. What she was doing is recorded only while
  // she isn't hunting, so at that change it still holds her last occupation from before.
  void look() {
    const double now = pilot_.engine().clock().realTime;
    for (int index = 0; index < Senses::enemies; ++index) {
      const Ref<Object> body = pilot_.scene().find(index == 0 ? firstEnemyName : secondEnemyName);
      if (!body) continue;
      const auto& enemy = body->get<EnemyAIVetla>();
      Past& past = past_[index];
      if (enemy.vetlaSeeDoor || enemy.vetlaSeeLockedDoor) past.atDoor = now;
      if (enemy.seeStairs) past.onStair = now;
      if (enemy.huntPlayer && !past.hunting) tell(index, enemy, past, now);
      past.hunting = enemy.huntPlayer;
      if (!enemy.huntPlayer) past.doing = doing(enemy);
    }
  }

 private:
  struct Past {
    bool hunting = false;
    std::string doing;
    // Far enough back that the test for the last 3 seconds fails from the start: at second 1 the
    // difference is already 101.
    double atDoor = -100, onStair = -100;
  };

  // Several of these can hold at once; the first that matches wins, so a search hides a noise and
  // a noise hides a waypoint.
  static std::string doing(const EnemyAIVetla& enemy) {
    if (enemy.startTimerSearch) return "searching";
    if (enemy.vetlaHearObject) return "going to a noise";
    if (enemy.waypointStop) return "waiting at " + (enemy.target ? enemy.target->name() : std::string("?"));
    return "walking to " + (enemy.target ? enemy.target->name() : std::string("?"));
  }

  void tell(int index, const EnemyAIVetla& enemy, const Past& past, double now) {
    Object& player = pilot_.object("Player");
    const Vec3 him = player.get<CharacterController>().feet(), her = enemy.object().position();
    const Vec3 toHim = horizontal(him - her);
    // The cosine of the level angle between her gaze and the way to him: 1 is straight at him, 0
    // is side-on and -1 is turned away.
    const float facing = glm::dot(normalizedOrZero(horizontal(enemy.object().forward())), normalizedOrZero(toHim));
    const float speed = glm::length(horizontal(player.get<CharacterController>().velocity()));
    const bool low = player.get<FPSControllerNEW>().playerCrouch;
    std::string known = "never had an inkling of her today";
    if (const std::optional<Impression>& impression = pilot_.senses().of(index))
      known = fmt::format("{} her {:.1f} s before, {:.0f} from him", impression->seen ? "saw" : "heard",
                          impression->age(now), levelDistance(impression->feet, him));
    std::string noise;
    if (const std::optional<Impression>& last = pilot_.senses().lastNoise(); last && last->age(now) < 30)
      noise = fmt::format("; a noise {:.0f} s before, {}, {:.0f} from him", last->age(now),
                          pilot_.senses().lastNoiseHis() ? "his" : "not his", levelDistance(last->feet, him));
    // The listener in `work` passes on only lines that start with "win, ", so a changed opening
    // here would keep these notes out of the progress output.
    log::info(
        "win, at {:.1f} s: enemy {} hunts him: he in {} at ({:.1f} {:.1f} {:.1f}) {}, {:.1f} a s; she in {} at ({:.1f} "
        "{:.1f} {:.1f}), {:.1f} off, {:.0f} above him, facing {:.2f} toward him, was {}{}{}; he {}{}",
        now, index, roomOf(pilot_.scene(), him), him.x, him.y, him.z, low ? "crouching" : "standing", speed,
        roomOf(pilot_.scene(), her), her.x, her.y, her.z, glm::distance(him, her), her.y - him.y, facing, past.doing,
        now - past.atDoor < 3 ? ", at a door lately" : "", now - past.onStair < 3 ? ", on a stair lately" : "", known,
        noise);
  }

  Pilot& pilot_;
  std::array<Past, Senses::enemies> past_;
};

// Plays one game in a fresh Pilot on its own copy of the host, so the seed and the cleared data
// folder don't carry over into `base`, which serves the worker's next games too.
Outcome play(const Host& base, const Game& game, bool tell) {
  Outcome outcome;
  const Stopwatch stopwatch;
  Host host = base;
  host.seed = game.seed;
  host.dataFolder.clear();
  Pilot pilot(host, framesPerSecond);
  Settings& settings = pilot.engine().settings();
  settings.setInt(difficultyKey, int(game.setUp.mode));
  settings.setInt(placementKey, game.setUp.group);
  settings.setInt("twoLocksOnOff", game.setUp.allLocks);
  // Loaded after the settings are written, so that whatever reads them while the scene loads finds
  // this game's set-up.
  pilot.scene().load("Scene");
  Escapist escapist(pilot);
  std::optional<Sightings> sightings;
  if (tell) sightings.emplace(pilot);
  // How far he got, which a game lost near the end shows as well as one lost at the start.
  pilot.onlooker = [&pilot, &outcome, &sightings, door = Ref<CheckTheExitDoor>()]() mutable {
    if (sightings) sightings->look();
    // The scene is searched only while the reference is empty; the mutable lambda keeps the door
    // it found from one call to the next.
    if (!door) door = pilot.scene().findComponent<CheckTheExitDoor>();
    if (!door) return;
    const int off = door->lampa1ok + door->lampa2ok + door->planka1Bort + door->planka2Bort + door->hangLockBort +
                    door->DpadlockBort + door->batteryLockOk + door->extremeLockOk;
    // Keeps the peak, so a later fall doesn't count against him: 3, then 5, then 2 locks off
    // leaves 5.
    outcome.locksOff = std::max(outcome.locksOff, off);
  };
  // A return from escape() counts as a win, and a standard exception as a loss whose message
  // becomes the reason.
  try {
    escapist.escape();
    outcome.won = true;
  } catch (const std::exception& error) {
    std::string why = error.what();
    if (!escapist.daysLost().empty()) why += "; " + escapist.daysLost().back();
    // Copies at most 159 characters into the zero-filled array, so the last byte stays zero and
    // ends even a reason that was cut short.
    std::strncpy(outcome.why, why.c_str(), sizeof outcome.why - 1);
  }
  // The callback refers to `sightings`, which is destroyed before `pilot`; dropping it here means
  // the pilot can't call it after that.
  pilot.onlooker = nullptr;
  outcome.played = true;
  outcome.days = escapist.daysSeen();
  outcome.gameSeconds = float(pilot.engine().clock().realTime);
  outcome.realSeconds = float(stopwatch.seconds());
  return outcome;
}

/// The game's own diagnostics would bury the progress.
void work(const Host& host, const std::vector<Game>& games, const Board& board, bool tell) {
  // Duplicated before stderr is redirected below, so that progress still reaches the original
  // stream; the other order would send it to /dev/null as well.
  FILE* progress = fdopen(dup(STDERR_FILENO), "w");
  std::setvbuf(progress, nullptr, _IOLBF, 0);
  const int nowhere = open("/dev/null", O_WRONLY);
  dup2(nowhere, STDERR_FILENO);
  // His own notes, among the game's diagnostics; each says which game it comes from, as several games tell at once.
  static std::string label;
  if (tell)
    log::listen([progress](log::Level, std::string_view line) {
      if (line.starts_with("win, ")) fmt::print(progress, "[{}] {}\n", label, line);
    });
  // The atomic increment hands out each index once across all processes, and a quick worker simply
  // takes more games. Every worker that finishes draws one index past the end, so 10 games on 3
  // workers leave the counter at 13.
  for (int index; (index = (*board.next)++) < int(games.size());) {
    const Game& game = games[index];
    label = fmt::format("{} {} {}", nameOf(game.setUp.mode), game.setUp.allLocks ? "every" : "own", game.seed);
    const Outcome outcome = play(host, game, tell);
    // Stored only after play() has returned: if the process dies in mid-game, the slot keeps
    // `played` false and printRates skips it.
    board.outcomes[index] = outcome;
    fmt::print(progress, "{:>4}/{} {} seed {}: {} on day {} with {} locks off, {:.0f} s of play in {:.0f} s{}{}\n",
               index + 1, games.size(), game.setUp.name(), game.seed, outcome.won ? "won" : "lost", outcome.days,
               outcome.locksOff, outcome.gameSeconds, outcome.realSeconds, outcome.won ? "" : ": ", outcome.why);
  }
}

void printRates(const std::vector<Game>& games, const Board& board) {
  struct Tally {
    int won = 0, played = 0, locksOff = 0;
  };
  std::map<std::pair<bool, Difficulty>, Tally> byMode;
  std::map<SetUp, Tally> bySetUp;
  std::map<SetUp, std::map<std::string, int>> whyBySetUp;
  for (std::size_t i = 0; i < games.size(); ++i) {
    const Outcome& outcome = board.outcomes[i];
    if (!outcome.played) continue;
    for (Tally* tally : {&byMode[{games[i].setUp.allLocks, games[i].setUp.mode}], &bySetUp[games[i].setUp]}) {
      ++tally->played;
      tally->won += outcome.won;
      tally->locksOff += outcome.locksOff;
    }
    // Reasons are counted by their exact text, so two losses that differ in a single number count
    // as two reasons.
    if (!outcome.won) ++whyBySetUp[games[i].setUp][outcome.why];
  }
  // After the rate, the exit-door locks that he had off at the most, on average.
  fmt::print("\n{:<8}{:>26}{:>26}\n", "mode", "its own locks", "every lock");
  for (const Difficulty mode : modes) {
    if (std::ranges::none_of(games, [mode](const Game& game) { return game.setUp.mode == mode; })) continue;
    fmt::print("{:<8}", nameOf(mode));
    for (const bool allLocks : {false, true}) {
      const Tally& tally = byMode[{allLocks, mode}];
      // The lookup above creates an empty tally for a pair without games, which gets a dash here
      // instead of a rate of 0 %.
      if (tally.played == 0) {
        fmt::print("{:>26}", "-");
        continue;
      }
      // With 3 wins in 4 games and 10 locks off in total, this gives "75 % of 4, 2.5 off".
      fmt::print("{:>26}", fmt::format("{:.0f} % of {}, {:.1f} off", 100.0 * tally.won / std::max(tally.played, 1),
                                       tally.played, double(tally.locksOff) / std::max(tally.played, 1)));
    }
    fmt::print("\n");
  }
  int neverWon = 0;
  for (const auto& [setUp, tally] : bySetUp) {
    if (tally.won > 0) continue;
    if (neverWon++ == 0) fmt::print("\nnever won:\n");
    const auto& reasons = whyBySetUp[setUp];
    // Can't be empty: a tally exists only for a set-up with a played game, and without a win each
    // of those games left a reason. On a tie the alphabetically first reason is taken.
    const auto commonest = std::ranges::max_element(reasons, {}, [](const auto& entry) { return entry.second; });
    fmt::print("  {} ({} games), most often: {}\n", setUp.name(), tally.played, commonest->first);
  }
  if (neverWon == 0) fmt::print("\nevery set-up was won at least once\n");
}

}  // namespace

// Returns 0 if every worker exited normally with status 0, and otherwise 1; the rates are printed
// either way, from the games that were completed.
int measureWins(const Host& host, const WinsChoice& choice) {
  const int jobs = choice.jobs;
  const std::vector<Game> games = gamesFor(choice);
  // The counter lies right behind the last outcome, and its share keeps the size above zero even
  // without games, as mmap refuses a length of zero.
  const std::size_t bytes = sizeof(Outcome) * games.size() + sizeof(std::atomic<int>);
  // MAP_SHARED keeps parent and children on the same pages after the fork; with a private mapping
  // the children's results would stay in their own copies.
  void* memory = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  if (memory == MAP_FAILED) throw std::runtime_error("no memory to share between the players");
  auto* outcomes = static_cast<Outcome*>(memory);
  for (std::size_t i = 0; i < games.size(); ++i) new (outcomes + i) Outcome;
  const Board board{new (outcomes + games.size()) std::atomic<int>(0), {outcomes, games.size()}};

  const Stopwatch stopwatch;
  std::vector<pid_t> players;
  for (int job = 0; job < jobs; ++job) {
    // Text still buffered at the fork would be copied into the child and printed twice.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child < 0) throw std::runtime_error("can't start another player");
    if (child == 0) {
      work(host, games, board, choice.tell);
      std::fflush(nullptr);
      // Leaves without running the exit handlers and static destructors inherited from the parent.
      // It doesn't flush stdio either, hence the flush just before.
      _exit(0);
    }
    players.push_back(child);
  }
  bool allFinished = true;
  for (const pid_t child : players) {
    int status = 0;
    waitpid(child, &status, 0);
    allFinished &= WIFEXITED(status) && WEXITSTATUS(status) == 0;
  }
  printRates(games, board);
  fmt::print("\n{} games on {} processes in {:.0f} s\n", games.size(), jobs, stopwatch.seconds());
  // Has to come after printRates, since the board only points into this memory.
  munmap(memory, bytes);
  return allFinished ? 0 : 1;
}

}  // namespace vetla
