#include <fmt/core.h>

#include <bit>
#include <cstdint>

#include "enemy/vetla.h"
#include "pilot/pilot.h"
#include "platform/app/program.h"
#include "platform/scene/component.h"

namespace vetla {
namespace {

constexpr float longestWakeUp = 60;
constexpr float gameMinute = 60;

/// Lets the first day's wake-up play to its end; false if an enemy did not wake.
bool wakeEnemies(Pilot& pilot) {
  for (const std::string_view name : {firstEnemyName, secondEnemyName}) {
    auto& enemy = pilot.object(name).get<EnemyAIVetla>();
    if (!pilot.waitUntil([&] { return enemy.live(); }, longestWakeUp)) return false;
  }
  return true;
}

/// What the game has come to, in one number: where everything is, what it is called and whether it is on. Any change
/// to what the game does shows in it.
std::uint64_t fingerprint(Scene& scene) {
  std::uint64_t hash = 14695981039346656037u;
  const auto mix = [&](std::uint64_t value) { hash = (hash ^ value) * 1099511628211u; };
  for (const Object* object : scene.allObjects()) {
    mix(std::hash<std::string>{}(object->path()));
    mix(std::hash<std::string>{}(object->tag()));
    mix(object->active());
    if (!object->active()) continue;
    const Vec3 position = object->position();
    const Quat rotation = object->rotation();
    for (const float value : {position.x, position.y, position.z, rotation.w, rotation.x, rotation.y, rotation.z})
      mix(std::bit_cast<std::uint32_t>(value));
  }
  return hash;
}

/// The minute whose cost is counted. Kept out of line, so that a counter can be told to count it alone.
[[gnu::noinline]] void playGameMinute(Pilot& pilot) { pilot.wait(gameMinute); }

}  // namespace
}  // namespace vetla

int main(int argumentCount, char** arguments) {
  using namespace vetla;
  Host host;
  CommandLine commandLine(
      "Plays one game minute in the house with both enemies awake, without drawing, and prints what it came to.", host);

  return commandLine.run(argumentCount, arguments, [&] {
    host.root = findGameRoot();
    Pilot pilot(host);
    pilot.scene().load("Scene");
    if (!wakeEnemies(pilot)) throw PilotError("the enemies did not wake");
    const double woke = pilot.engine().clock().time;
    playGameMinute(pilot);
    const auto& first = pilot.object(firstEnemyName).get<EnemyAIVetla>();
    fmt::print("{:.2f} s of game time from {:.2f} s; caught: {}; fingerprint {:016x}\n",
               pilot.engine().clock().time - woke, woke, first.playerGetCaught, fingerprint(pilot.scene()));
    return 0;
  });
}
