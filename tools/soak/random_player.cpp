/*
 * Plays at random until the engine's clock reaches a given time or the engine is asked to quit.
 * The loop in playUntil draws one whim after another, each a plain method that waits through
 * frames. Meanwhile lookOn, hung on the pilot as its onlooker, keeps the scene, the house view and
 * the time limits up to date, and throws Interruption to end a whim from outside. That exception
 * is caught in playUntil, which tidies up and draws again.
 */
#include "soak/random_player.h"

#include "enemy/vetla.h"
#include "platform/app/log.h"
#include "platform/gui/gui.h"
#include "platform/input/input.h"
#include "soak/fault.h"

namespace vetla {
namespace {

constexpr double longestWhimSeconds = 90;
constexpr double longestWayToTheHouseSeconds = 180;
constexpr double secondsBetweenDrawings = 15;

/// Ends whatever he was doing.
struct Interruption {};

}  // namespace

RandomPlayer::RandomPlayer(Pilot& pilot, Random& random, Tally& tally)
    : pilot_(pilot), random_(random), tally_(tally), inspector_(pilot), strays_(pilot, random) {
  // The callback holds this, so the destructor has to unhook it before the player is gone.
  pilot_.onlooker = [this] { lookOn(); };
}

RandomPlayer::~RandomPlayer() { pilot_.onlooker = nullptr; }

void RandomPlayer::playUntil(double realTime) {
  static constexpr Whim whims[] = {
      {"fidget", 3, &RandomPlayer::fidget},
      {"tap", 8, &RandomPlayer::tapSomething},
      {"idle", 1, &RandomPlayer::idle},
      {"background", 1, &RandomPlayer::goToBackground},
      {"head for the house", 2, &RandomPlayer::headForTheHouse},
  };
  endTime_ = realTime;
  while (pilot_.engine().clock().realTime < endTime_ && !pilot_.engine().quitRequested()) {
    try {
      // Replaces the limit of the last whim. Were it left in the past, lookOn would throw again
      // during letGo.
      whimEndTime_ = endTime_;
      // A whim cut short in comeNear leaves its callback here, with references to locals that no
      // longer exist.
      pilot_.afterFrame = nullptr;
      letGo();
      house_ ? actInTheHouse() : followOneOf(whims);
    } catch (const Interruption&) {
    } catch (const PilotError& error) {
      if (talkative) log::info("  {}", error.what());
    } catch (const AbsentReference&) {
      // The thing that he was after has gone.
    }
  }
}

void RandomPlayer::lookOn() {
  inspector_.oversleeping = enemiesWakeAt_.has_value();
  inspector_.inspect();
  strays_.move();
  const Clock& clock = pilot_.engine().clock();
  if (clock.realTime >= nextDrawing_) {
    // Counted from now, not from the time it was due, so a long gap brings one drawing and not
    // several.
    nextDrawing_ = clock.realTime + secondsBetweenDrawings;
    pilot_.draw();
  }

  // The second test catches a house view that has turned false while the scene's name stayed the
  // same.
  if (pilot_.scene().name() != scene_ || (house_ && !*house_)) {
    scene_ = pilot_.scene().name();
    note("scene " + scene_);
    house_.reset();
    if (const HouseView house(pilot_); house) house_.emplace(house);
    enemiesWakeAt_.reset();
    determined_ = chance(0.25f);
    day_ = 0;
    // Makes the first day look like a change from night to day, so noteProgress draws for
    // oversleeping then too.
    betweenDays_ = true;
    throw Interruption();
  }
  if (house_) noteProgress();
  if (clock.realTime >= whimEndTime_ || pilot_.engine().quitRequested()) throw Interruption();
}

void RandomPlayer::noteProgress() {
  if (std::exchange(day_, house_->day()) != day_) note(fmt::format("day {}", day_));
  // The waking hour is in game time, while the limits on whims are in real time.
  if (enemiesWakeAt_ && (house_->betweenDays() || pilot_.engine().clock().time > *enemiesWakeAt_)) {
    enemiesWakeAt_.reset();
    for (EnemyAIVetla* enemy : house_->enemies()) enemy->setEnabled(true);
  }
  // True once per day: exchange gives the old value, and the next test reads the new one.
  if (std::exchange(betweenDays_, house_->betweenDays()) && !betweenDays_ && (determined_ || chance(0.4f)))
    letThemOversleep();
}

void RandomPlayer::followOneOf(std::span<const Whim> whims) {
  int total = 0;
  for (const Whim& whim : whims) total += whim.weight;
  auto drawn = whims.begin();
  // With weights 3, 8, 1, 1, 2 the total is 15. A lot of 3 drops to 0 and stays on the first whim;
  // a lot of 4 leaves 1, moves on, drops to -7 and stays on the second.
  for (int lot = random_.between(1, total); (lot -= drawn->weight) > 0;) ++drawn;

  if (talkative) log::info("{:.1f} s: {}", pilot_.engine().clock().realTime, drawn->name);
  whimEndTime_ = std::min(endTime_, pilot_.engine().clock().realTime + longestWhimSeconds);
  (this->*drawn->follow)();
}

void RandomPlayer::note(std::string_view what) {
  ++tally_[std::string(what)];
  if (talkative) log::info("{:.1f} s: {}", pilot_.engine().clock().realTime, what);
}

void RandomPlayer::letGo() {
  strays_.liftAll();
  pilot_.liftFingers();
  pilot_.runFrame();
}

// The rate outlasts the whim: it holds until another is drawn, here or in actInTheHouse.
void RandomPlayer::fidget() {
  strays_.touchesPerSecond = random_.oneOf<float>({3, 10, 60});
  pilot_.wait(random_.between(0.5f, 4.0f));
}

void RandomPlayer::idle() { pilot_.wait(random_.between(1.0f, 20.0f)); }

void RandomPlayer::tapSomething() {
  const std::vector<Object*> buttons = showingButtons(pilot_);
  if (!buttons.empty()) pilot_.tapAt(pilot_.engine().gui().rectOf(*random_.oneOf(buttons))->center());
  pilot_.wait(random_.between(0.0f, 1.5f));
}

void RandomPlayer::goToBackground() {
  fidget();
  pilot_.engine().input().cancelTouches();
  pilot_.engine().goToBackground();
}

// Every other scene leads there, and a change of scene is what ends this.
void RandomPlayer::headForTheHouse() {
  // Lifts the usual 90 seconds, which would end this before the 180 were up and the Fault could be
  // thrown.
  whimEndTime_ = endTime_;
  const double deadline = pilot_.engine().clock().realTime + longestWayToTheHouseSeconds;
  while (pilot_.engine().clock().realTime < deadline) {
    if (!tapFirstShowing({"AdvertClose", "PromoClose", "AcceptButton", "NoThanksButton", "ContinueButton",
                          "BeginButton", "PlayButton"})) {
      const std::vector<KeyTarget> waysBack = pilot_.engine().gui().targetsOfKey("Esc");
      waysBack.empty() ? tapSomething() : pilot_.tapAt(waysBack.front().point);
    }
    pilot_.wait(0.5f);
  }
  throw Fault(fmt::format("there is no way out of \"{}\"", scene_));
}

// The order of names is the order of preference. At most one button is tapped, and true means that
// it was tapped, not that it had any effect.
bool RandomPlayer::tapFirstShowing(std::initializer_list<std::string_view> names) {
  const Gui& gui = pilot_.engine().gui();
  for (const std::string_view name : names) {
    const Ref<Object> button = pilot_.scene().find(name);
    const std::optional<Rect> rect = button && !gui.covers(*button) ? gui.rectOf(*button) : std::nullopt;
    if (!rect) continue;
    pilot_.tapAt(rect->center());
    return true;
  }
  return false;
}

}  // namespace vetla
