#include "pilot/escapist.h"

#include <fmt/core.h>

#include <algorithm>
#include <tuple>

#include "flow/day_cycle.h"
#include "house/traps/bear_trap.h"
#include "items/hand_slot.h"
#include "pilot/deeds.h"
#include "platform/adverts/adverts.h"
#include "platform/app/log.h"

namespace vetla {
namespace {

constexpr std::string_view houseScene = "Scene", escapeScene = "EndScene";
constexpr double longestGameSeconds = 3600;
constexpr int mostTries = 8;

/// The buttons that lead into the house or back to the game. One that can lie over another comes before it.
constexpr std::string_view onwardButtons[] = {"AdvertClose", "AcceptButton", "ContinueButton", "NoThanksButton",
                                              "PromoClose",  "BeginButton",  "PlayButton",     "ResumeButton"};

/// Unwinds whatever he was doing.
struct Interruption {};

/// A rough length of the walk: the stairs are seldom where he wants them.
float walkBetween(Vec3 a, Vec3 b) {
  constexpr float climbCost = 4;
  return glm::length(horizontal(a - b)) + climbCost * std::abs(a.y - b.y);
}

}  // namespace

void Escapist::escape() {
  const Clock& clock = pilot_.engine().clock();
  const double deadline = clock.realTime + longestGameSeconds;
  while (pilot_.scene().name() != escapeScene) {
    const bool inTheHouse = pilot_.scene().name() == houseScene;
    if (beenInTheHouse_ && !inTheHouse) throw PilotError("he has run out of days");
    if (clock.realTime > deadline) throw PilotError("he has not got out in an hour");
    beenInTheHouse_ = inTheHouse;
    takeTurn();
  }
}

void Escapist::takeTurn() {
  if (!hasTheControls())
    tapOnward();
  else if (const Ref<Object> trap = trapHoldingHim())
    attempt([&] { deeds::pryOpen(pilot_, *trap); });
  else
    runErrand();
}

void Escapist::tapOnward() {
  constexpr float glanceSeconds = 0.25f;
  const auto* button = std::ranges::find_if(
      onwardButtons, [&](std::string_view name) { return pilot_.scene().find(name) && pilot_.showing(name); });
  if (button != std::end(onwardButtons)) pilot_.tap(*button);
  pilot_.wait(glanceSeconds);
}

void Escapist::runErrand() {
  const Errand errand = chooseErrand();
  tries_ = errand.thing == lastTried_ ? tries_ + 1 : 1;
  lastTried_ = errand.thing;
  if (tries_ > mostTries)
    throw PilotError(fmt::format("he gets nowhere with \"{}\": {}", errand.thing->path(), lastSetback_));
  note("goes for " + errand.thing->name());
  attempt([&] { errand.deed(pilot_, *errand.thing); });
}

// He uses what he holds before he takes anything else, since what he lets go of clatters.
Errand Escapist::chooseErrand() {
  const std::vector<Errand> errands = errandsToEscape(pilot_.scene());
  if (errands.empty()) throw PilotError("something that he needs is not in the house");
  const Vec3 here = pilot_.object("Player").position();
  const bool holdsSomethingOfUse = std::ranges::any_of(errands, &Errand::usesItem);
  return std::ranges::min(errands, {}, [&](const Errand& errand) {
    return std::tuple(errand.takesItem && holdsSomethingOfUse, walkBetween(here, errand.thing->position()));
  });
}

void Escapist::attempt(const std::function<void()>& action) {
  constexpr float pauseSeconds = 1;
  const bool trapped = bool(trapHoldingHim());
  pilot_.afterFrame = [&] {
    if (!hasTheControls() || (!trapped && trapHoldingHim())) throw Interruption();
  };
  try {
    try {
      action();
    } catch (const PilotError& error) {
      lastSetback_ = error.what();
      note(lastSetback_);
      pilot_.liftFingers();
      pilot_.wait(pauseSeconds);
    }
  } catch (const Interruption&) {
    tries_ = 0;
  } catch (const AbsentReference& absent) {
    lastSetback_ = absent.problem;
    note(lastSetback_);
  }
  pilot_.afterFrame = nullptr;
  pilot_.liftFingers();
}

bool Escapist::hasTheControls() {
  Engine& engine = pilot_.engine();
  if (pilot_.scene().name() != houseScene || engine.adverts().fillsScreen() || engine.clock().timeScale == 0)
    return false;
  const startADay& days = pilot_.object("GameController").get<startADay>();
  return days.mittPrick->active() && !pilot_.object("Player").get<pickUp>().playerTaken &&
         (days.joystick->active() || trapHoldingHim());
}

void Escapist::note(std::string_view what) {
  log::info("win, at {:.1f} s: {}", pilot_.engine().clock().realTime, what);
}

Ref<Object> Escapist::trapHoldingHim() { return pilot_.scene().findWithTag(sprungTrapTag); }

}  // namespace vetla
