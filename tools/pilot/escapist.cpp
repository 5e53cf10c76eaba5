#include "pilot/escapist.h"

#include <fmt/core.h>

#include <algorithm>
#include <tuple>

#include "enemy/vetla.h"
#include "flow/day_cycle.h"
#include "house/traps/bear_trap.h"
#include "items/hand_slot.h"
#include "items/item_kinds.h"
#include "pilot/deeds.h"
#include "pilot/senses.h"
#include "pilot/walker.h"
#include "platform/adverts/adverts.h"
#include "platform/app/log.h"
#include "platform/render/room.h"
#include "player/hiding_places.h"

namespace vetla {
namespace {

constexpr std::string_view houseScene = "Scene", escapeScene = "EndScene";
constexpr double longestGameSeconds = 7200;
constexpr int mostTries = 8;
/// After this long at one thing he thinks again.
constexpr double patienceSeconds = 90;
constexpr float pauseSeconds = 0.25f;

/// The buttons that lead into the house or back to the game. One that can lie over another comes before it.
constexpr std::string_view onwardButtons[] = {"AdvertClose",    "AcceptButton", "ContinueButton",
                                              "NoThanksButton", "PromoClose",   "BeginButton",
                                              "PlayButton",     "ResumeButton", "WardrobeButton"};

/// Unwinds whatever he was doing.
struct Interruption {};

/// Has the pilot make a check after each frame, for as long as it lives.
class Watch {
 public:
  Watch(Pilot& pilot, std::function<void()> check) : pilot_(pilot) { pilot.afterFrame = std::move(check); }
  Watch(const Watch&) = delete;
  ~Watch() { pilot_.afterFrame = nullptr; }

 private:
  Pilot& pilot_;
};

/// A rough length of the walk: the stairs are seldom where he wants them.
float walkBetween(Vec3 a, Vec3 b) {
  constexpr float climbCost = 4;
  return levelDistance(a, b) + climbCost * std::abs(a.y - b.y);
}

}  // namespace

void Escapist::escape() {
  const Clock& clock = pilot_.engine().clock();
  const double deadline = clock.realTime + longestGameSeconds;
  bool beenInTheHouse = false;
  while (pilot_.scene().name() != escapeScene) {
    const bool inTheHouse = pilot_.scene().name() == houseScene;
    if (beenInTheHouse && !inTheHouse) throw PilotError("he has run out of days");
    if (clock.realTime > deadline) throw PilotError("he has not got out in two hours");
    beenInTheHouse = inTheHouse;
    if (inTheHouse) {
      keepDiary();
      pilot_.walker().planner().mindCartons(!lookout_.outwaitsHerRounds());
    }
    takeTurn();
  }
}

void Escapist::takeTurn() {
  if (tapOnward() || comeOutOfHiding() || !hasTheControls())
    pilot_.wait(pauseSeconds);
  else if (const Ref<Object> trap = trapHoldingHim())
    attempt([&] { deeds::pryOpen(pilot_, *trap); });
  else if (!armoury_.hasTarget()) {
    if (!lookout_.waitInHole()) runErrand(chooseErrand());
  } else
    attempt([&] { armoury_.fight(); });
}

bool Escapist::tapOnward() {
  const auto* button = std::ranges::find_if(
      onwardButtons, [&](std::string_view name) { return pilot_.scene().find(name) && pilot_.showing(name); });
  if (button == std::end(onwardButtons)) return false;
  pilot_.tap(*button);
  return true;
}

bool Escapist::comeOutOfHiding() {
  // Whatever made him go in, he gives it the time of a search before he looks again.
  constexpr double longestHiding = 90, shortestHiding = 8;
  // While he hears her close on her rounds he stays in for longer, but not for ever; and when he has waited that long,
  // he still comes out only in a lull of her steps, not while they sound beside him.
  constexpr double longestOutwaiting = 300, longestForALull = 600;
  constexpr float lull = 6;
  const Ref<Object> buttons = pilot_.scene().find("AllBedButtons");
  if (!buttons) return false;
  for (const HideToggle* toggle : buttons->findAllBelow<HideToggle>()) {
    if (!toggle->PlayerHiding || !pilot_.showing(toggle->object().name())) continue;
    const double now = pilot_.engine().clock().realTime;
    // Going in takes his controls away at once, so he tells of it here.
    if (hidSince_ < 0) {
      hidSince_ = now;
      note("hides: " + toggle->object().name() +
           (pilot_.senses().hunted() ? ", out of the sight of her who hunts him" : ""));
    }
    // He waits until he has heard nothing of them for a while.
    const double hidden = now - hidSince_;
    if (hidden < shortestHiding || (hidden < longestHiding && lookout_.betterStayHidden()) ||
        (hidden < longestOutwaiting && lookout_.hearsHerClose()) ||
        (hidden < longestForALull && lookout_.hearsHerClose(lull)))
      return true;
    if (now - hidSince_ >= longestHiding && !pilot_.senses().hunted()) lookout_.waitedOutASearch();
    hidSince_ = -1;
    note("comes out");
    pilot_.tap(toggle->object().name());
    return true;
  }
  return false;
}

void Escapist::runErrand(const Errand& errand) {
  tries_ = errand.thing == lastTried_ ? tries_ + 1 : 1;
  if (tries_ > mostTries)
    throw PilotError(fmt::format("he gets nowhere with \"{}\": {}", errand.thing->path(), lastSetback_));
  if (std::exchange(lastTried_, errand.thing) != errand.thing) note("goes for " + errand.thing->name());

  const auto doTheDeed = [&] {
    if (errand.thing) errand.deed(pilot_, *errand.thing);
  };
  // A noise there would call them at a run to where he stands: he makes it only where he can hide before they come.
  if (!lookout_.mayMakeANoiseAt(*errand.thing, errand.loud)) {
    note("leaves " + errand.thing->name() + " until he can hide after its noise");
    tries_ = 0;
    postponed_ = errand.thing;
    if (sneakUpTo(*errand.thing)) pilot_.wait(2 * pauseSeconds);
    return;
  }
  // A board that creaks on his way he crosses only once her steps have passed and faded: he waits a little short of
  // it, and goes on with his errand until he is there.
  constexpr float waitWithin = 6, boardReach = 4.5f;
  const std::optional<Lookout::Board> board = lookout_.boardToWaitAt(*errand.thing);
  if (board && board->ahead < waitWithin && !(lookout_.atRisk() && lookout_.inDanger())) {
    if (waitingAt_ != board->at) note("waits before a creaking board until her steps fade");
    waitingAt_ = board->at;
    tries_ = 0;
    attempt([&] { lookout_.waitBefore(*board); }, [&] { return lookout_.inDanger(); });
    return;
  }
  waitingAt_.reset();
  const auto atTheBoard = [&] {
    return board && !pilot_.senses().hunted() &&
           glm::distance(pilot_.object("Player").position(), board->at) < boardReach;
  };
  if (!lookout_.atRisk())
    attempt(doTheDeed, [&] { return lookout_.atRisk() || atTheBoard(); });
  else if (sneakUpTo(*errand.thing, atTheBoard))
    attempt(doTheDeed, [&] { return lookout_.inDanger() || armoury_.hasTarget() || atTheBoard(); });
}

bool Escapist::sneakUpTo(Object& thing, const std::function<bool()>& alarm) {
  bool arrived = false;
  attempt(
      [&, goal = Ref(thing)] {
        arrived = lookout_.sneakUpTo(thing);
        // Someone else may have moved it, or it was used up while he waited.
        if (arrived || !goal) return;
        tries_ = 0;
        // He has crawled in where she can't follow, and waits there.
        if (lookout_.waitInHole()) return;
        // Called away, she leaves the way to it free for a while.
        if (decoy_.lureAwayFrom(*goal, holdsSomethingOfUse_)) {
          note("makes a noise to call them away from " + goal->name());
          postponed_ = {};
          return;
        }
        postponed_ = goal;
      },
      alarm);
  return arrived;
}

// He uses what he holds before he takes anything else, since what he lets go of clatters.
Errand Escapist::chooseErrand() {
  const std::vector<Errand> errands = errandsToEscape(pilot_.scene());
  if (errands.empty()) throw PilotError("something that he needs is not in the house");
  const Vec3 here = pilot_.object("Player").position();
  const bool holdsSomethingOfUse = holdsSomethingOfUse_ = std::ranges::any_of(errands, &Errand::usesItem);
  const Errand next = std::ranges::min(errands, {}, [&](const Errand& errand) {
    return std::tuple(errand.takesItem && holdsSomethingOfUse, errand.thing == postponed_,
                      walkBetween(here, errand.thing->position()));
  });
  return armoury_.errandBefore(next).value_or(next);
}

void Escapist::attempt(const std::function<void()>& action, const std::function<bool()>& alarm) {
  const Clock& clock = pilot_.engine().clock();
  const double deadline = clock.realTime + patienceSeconds;
  const bool trapped = bool(trapHoldingHim());
  try {
    const Watch watch(pilot_, [&] {
      followWhereabouts();
      if (!hasTheControls() || (!trapped && trapHoldingHim()) || (alarm && alarm()) || clock.realTime > deadline)
        throw Interruption();
    });
    action();
  } catch (const Interruption&) {
    tries_ = 0;
  } catch (const PilotError& error) {
    shrugOff(error.what());
  } catch (const AbsentReference& absent) {
    shrugOff(absent.problem);
  }
  pilot_.liftFingers();
}

// Most setbacks come of something that was still moving.
void Escapist::shrugOff(std::string setback) {
  note(lastSetback_ = std::move(setback));
  pilot_.liftFingers();
  pilot_.wait(2 * pauseSeconds);
}

bool Escapist::hasTheControls() {
  Engine& engine = pilot_.engine();
  if (pilot_.scene().name() != houseScene || engine.adverts().fillsScreen() || engine.clock().timeScale == 0)
    return false;
  const startADay& days = pilot_.object("GameController").get<startADay>();
  return days.mittPrick->active() && !pilot_.object("Player").get<pickUp>().playerTaken &&
         (days.joystick->active() || trapHoldingHim());
}

void Escapist::keepDiary() {
  const int today = int(pilot_.object("GameController").get<startADay>().daysCounter);
  if (today > day_) lookout_.dayBegins(howItEnded_.starts_with("caught"));
  if (today > day_ && day_ > 0) {
    daysLost_.push_back(fmt::format("day {} ended {}", day_, lastWhereabouts_));
    note(daysLost_.back());
    // They are back where they start, and he has not seen where that is.
    pilot_.senses().forget();
    hidSince_ = -1;
  }
  day_ = std::max(day_, today);
  if (hasTheControls()) {
    lastWhereabouts_ = whereHeIs();
    howItEnded_.clear();
  } else if (howItEnded_.empty()) {
    for (const std::string_view name : {firstEnemyName, secondEnemyName}) {
      const auto& enemy = pilot_.object(name).get<EnemyAIVetla>();
      if (enemy.playerFallDeath)
        howItEnded_ = "by a fall";
      else if (enemy.vetlaLookUnderBed)
        howItEnded_ = "under a bed";
      else if (enemy.playerGetCaught)
        howItEnded_ = fmt::format("caught, {} hunting him", enemy.vetlaIsFollow ? "she was" : "not");
      if (!howItEnded_.empty()) {
        lastWhereabouts_ += ", " + howItEnded_;
        break;
      }
    }
  }
}

// A day may end in the middle of an errand, far from where it began.
void Escapist::followWhereabouts() {
  constexpr double every = 0.5;
  const double now = pilot_.engine().clock().realTime;
  if (now - lastLookRound_ < every || !hasTheControls()) return;
  lastLookRound_ = now;
  lastWhereabouts_ = whereHeIs();
}

std::string Escapist::whereHeIs() {
  const Vec3 feet = pilot_.object("Player").position();
  std::string room = "outside every room";
  for (const Object* object : pilot_.scene().allObjects())
    if (const Room* found = object->find<Room>(); found && found->distanceTo(feet) == 0) room = "in " + object->name();
  // Whether a weapon was of any use to him when it ended.
  const pickUp& hand = pilot_.object("Player").get<pickUp>();
  if (const ItemKind* held = hand.held()) {
    const bool loaded = hand.armborstArrowOK || (hand.haveoldShotgun && hand.oldShotgunLoaded);
    room += fmt::format(", holding {}{}", held->tag, loaded ? ", loaded" : "");
  }
  return lastTried_ ? fmt::format("{}, going for {}", room, lastTried_->name()) : room;
}

void Escapist::note(std::string_view what) {
  log::info("win, at {:.1f} s: {}", pilot_.engine().clock().realTime, what);
}

Ref<Object> Escapist::trapHoldingHim() { return deeds::trapHoldingHim(pilot_); }

}  // namespace vetla
