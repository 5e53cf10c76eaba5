/*
 * Compares the running game with what it remembers of it, and throws a Fault when the two can't be
 * squared. Recorded scene faults and the day counter are looked at on every call; the store, the
 * figures and the items once a second of real time. The memory begins when the house is first seen
 * with a day under way, and is dropped when the house is left. The limits on days, standstill and
 * being outside are counted in the clock's game time, not its real time.
 */
#include "soak/inspector.h"

#include <fmt/core.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "enemy/vetla.h"
#include "flow/day_cycle.h"
#include "items/item_kinds.h"
#include "platform/physics/rigid_body.h"
#include "platform/render/room.h"
#include "platform/settings/settings.h"
#include "soak/fault.h"

namespace vetla {
namespace {

constexpr double secondsBetweenRounds = 1;
/// No day can be won or lost in less.
constexpr double shortestDaySeconds = 10;
/// Longer than any knock-out, with the respite after it.
constexpr double longestStandstillSeconds = 240;
/// Long enough to fall to the floor that brings things back.
constexpr double longestOutsideSeconds = 8;
// A thing that sits in a wall between two rooms is this near to one of them, and so still counts
// as inside.
constexpr float thickestWall = 0.6f;

std::string describe(const Object& thing) {
  const Vec3 at = thing.position();
  return fmt::format("\"{}\" at ({:.1f}, {:.1f}, {:.1f})", thing.name(), at.x, at.y, at.z);
}

}  // namespace

void Inspector::inspect() {
  if (const auto& faults = pilot_.scene().faults(); !faults.empty()) throw Fault(*faults.begin());
  // The remembered rooms are plain pointers into the scene, so they must go before anything uses
  // them again.
  if (game_ && !game_->house) game_.reset();
  if (game_) checkDayCounter();

  const double realTime = pilot_.engine().clock().realTime;
  if (realTime < nextRound_) return;
  nextRound_ = realTime + secondsBetweenRounds;
  checkStore();
  if (!game_) return beginGame();
  checkInsideTheWorld(game_->house.player(), &game_->house.player());
  for (std::size_t i = 0; i < game_->enemies.size(); ++i) checkEnemy(*game_->house.enemies()[i], game_->enemies[i]);
  checkItems();
}

void Inspector::beginGame() {
  const HouseView house(pilot_);
  if (!house || house.day() == 0) return;
  // The first day is taken to be 1. A game first seen on a later day would fail the day check on
  // the next call.
  game_.emplace(Game{.house = house, .day = 1, .dayBegan = now()});
  for (const Object* object : pilot_.scene().allObjects())
    if (const Room* room = object->find<Room>()) game_->rooms.push_back(room);
}

void Inspector::checkStore() {
  const std::ifstream file(pilot_.engine().host().dataFolder / "settings.json");
  // No file means that nothing has been stored yet, which is no fault.
  if (!file) return;
  std::ostringstream text;
  text << file.rdbuf();
  if (!Settings({}).parse(text.str())) throw Fault("the store can't be read");
}

void Inspector::checkDayCounter() {
  const int day = game_->house.day();
  if (day == game_->day) return;
  // After day 2 only day 3 may come, and no sooner than 10 s after day 2 was noticed.
  if (day != game_->day + 1 || now() - game_->dayBegan < shortestDaySeconds)
    throw Fault(fmt::format("day {} came {:.1f} s after day {}", day, now() - game_->dayBegan, game_->day));
  game_->day = day;
  game_->dayBegan = now();
}

void Inspector::checkEnemy(EnemyAIVetla& enemy, Sighting& last) {
  const Object& body = enemy.object();
  checkInsideTheWorld(body, &body);
  const bool watchesHim = enemy.vetlaIsFollow && !enemy.knockedOut() && !enemy.playerGetCaught;
  const bool fit = enemy.enabled() && !enemy.knockedOut();
  // The distance is taken from the last noted place, not from the previous round, so slow steps
  // add up until they pass 1. A change of fitness, or any state in which he may rightly stand
  // still, also restarts the count.
  if (game_->house.betweenDays() || watchesHim || oversleeping || fit != last.fit ||
      glm::distance(body.position(), last.place) > 1)
    last = {body.position(), fit, now()};
  else if (now() - last.time > longestStandstillSeconds)
    throw Fault(describe(body) + " has frozen");
}

void Inspector::checkItems() {
  for (const ItemKind& kind : itemKinds()) {
    const bool held = game_->house.hand().*kind.have;
    const Ref<Object> item = pilot_.scene().findWithTag(kind.tag);
    // The kind, not the object, is the key, so the time outside runs on if another object takes
    // over the tag.
    if (item && item->find<RigidBody>()) checkInsideTheWorld(*item, &kind);
    // Only an item that has been seen before can be missed; one that has yet to appear is no
    // fault.
    if (item || held)
      game_->itemsSeen.insert(&kind);
    else if (game_->itemsSeen.contains(&kind) && !hasBeenUsedUp(kind))
      throw Fault(fmt::format("the item \"{}\" is gone", kind.tag));
  }
}

bool Inspector::hasBeenUsedUp(const ItemKind& kind) {
  const pickUp& hand = game_->house.hand();
  const startADay& days = game_->house.days();
  const bool gunPart = kind.tag.starts_with("shotgunp");
  const std::pair<std::string_view, bool> uses[] = {
      {"battery", hand.batteryOnPlace->activeSelf()},
      // The cage takes the attic's planks away, but one that is still nailed up will do.
      {"plankawalk", hand.plankaHole->activeSelf() || pilot_.scene().findWithTag("plankavind")},
      {"melon", !hand.giljoCutArea->activeSelf()},
      {"brunnsvevpickup", hand.brunnsvevInPlace->activeSelf()},
      {"kugg1", hand.kugg1OK},
      {"kugg2", hand.kugg2OK},
      {"tb1", days.tavelbit1},
      {"tb2", days.tavelbit2},
      {"tb3", days.tavelbit3},
      {"tb4", days.tavelbit4},
      {"teddy", days.ossmiraAppeard},
  };
  // Counts the entries that have both this tag and a true flag. A tag that is not in the table
  // finds none, so such an item may not vanish unless it is a gun part.
  return gunPart || std::ranges::count(uses, std::pair(kind.tag, true)) > 0;
}

void Inspector::checkInsideTheWorld(const Object& thing, const void* identity) {
  const auto holdsIt = [&](const Room* room) { return room->distanceTo(thing.position()) < thickestWall; };
  // The first time outside is kept until the thing is back or excused: out since 100, it is a
  // fault at the first round after 108.
  if (!thing.active() || game_->house.betweenDays() || std::ranges::any_of(game_->rooms, holdsIt))
    game_->outsideSince.erase(identity);
  else if (now() - game_->outsideSince.try_emplace(identity, now()).first->second > longestOutsideSeconds)
    throw Fault(describe(thing) + " is out of the world");
}

}  // namespace vetla
