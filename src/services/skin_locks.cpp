/*
 * Keeps skins locked until a wait is over, by two separate clocks. CountdownButton takes frame
 * time off a stored remainder for each skin; one copy lives on across scenes, and each time the
 * menu loads it takes over the buttons of the new copy. DailyButtonActivation compares the wall
 * clock with the stored time of the first opening, and runs a routine for each skin that still has
 * to wait. Both store the choice under chosenSkinKey. The loops index the lists unchecked and rely
 * on the sizes that validate() demands.
 */
#include "services/skin_locks.h"

#include <fmt/core.h>

#include <charconv>
#include <chrono>
#include <cmath>
#include <ctime>

#include "platform/app/log.h"
#include "platform/gui/widgets.h"
#include "platform/settings/settings.h"
#include "services/persistent.h"

namespace vetla {

namespace {

constexpr std::string_view firstOpenKey = "FirstOpenTime";
constexpr int minute = 60, hour = 60 * minute, day = 24 * hour;

struct TimeLeft {
  explicit TimeLeft(double total) {
    // A negative time counts as zero, and fractions of a second are dropped. 93784 seconds become
    // 1 day, 2 hours, 3 minutes and 4 seconds.
    const auto whole = std::int64_t(std::max(total, 0.0));
    days = whole / day;
    hours = whole % day / hour;
    minutes = whole % hour / minute;
    seconds = whole % minute;
  }

  std::int64_t days, hours, minutes, seconds;
};

/// The first opening is stored in these, counted in local time from the beginning of the year 1.
using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

// Adding the zone's offset turns the count into local time: with an offset of 3600, second 0
// becomes one o'clock on the first day of 1970.
Ticks localTicks(double secondsSince1970) {
  constexpr std::chrono::days before1970{719'162};
  const auto whole = std::time_t(secondsSince1970);
  std::tm local{};
  localtime_r(&whole, &local);
  return before1970 + std::chrono::round<Ticks>(std::chrono::duration<double>(secondsSince1970 + local.tm_gmtoff));
}

std::optional<Ticks> readTicks(std::string_view text) {
  constexpr std::chrono::days beforeTheYear10000{3'652'059};
  std::int64_t count = 0;
  const auto [end, error] = std::from_chars(text.begin(), text.end(), count);
  // The whole text must be one number in range. Trailing characters, a sign that makes it negative
  // or an overflow give nothing, and the caller then starts the wait afresh.
  if (error != std::errc() || end != text.end() || count < 0 || Ticks(count) >= beforeTheYear10000) return std::nullopt;
  return Ticks(count);
}

}  // namespace

Ref<CountdownButton> CountdownButton::instance(Engine& engine) { return instanceOf<CountdownButton>(engine); }

void CountdownButton::validate() {
  const std::size_t shortest = std::min(
      {button.size(), buttonID.size(), totalDays.size(), totalHours.size(), totalMinutes.size(), totalSeconds.size()});
  // A negative totalCharacters turns into a huge unsigned number here, and so is refused too.
  if (std::size_t(totalCharacters) > shortest) throw ContentError("each of its lists needs `totalCharacters` entries");
}

void CountdownButton::start() {
  object().setParent(nullptr);
  // A later copy is already marked for removal after this call, but must still go through the
  // loop: it looks up the texts that the first copy takes from it at the end.
  const bool isFirst = keepFirstCopy(*this);
  countdownText.resize(totalCharacters);
  totalTimeInSeconds.resize(totalCharacters);
  currentTimeInSeconds.resize(totalCharacters);
  for (int i = 0; i < totalCharacters; ++i) {
    countdownText[i] = button[i]->object().child(0).child(0).get<Text>();
    totalTimeInSeconds[i] =
        float(totalDays[i] * day + totalHours[i] * hour + totalMinutes[i] * minute + totalSeconds[i]);
    // A stored remainder wins over the full wait, which serves only a skin that has none yet.
    currentTimeInSeconds[i] = settings().has(keyOf(i)) ? settings().getFloat(keyOf(i)) : totalTimeInSeconds[i];
    // Locked even if no time is left; the next update in the menu unlocks it.
    button[i]->interactable = false;
    UpdateCountdownText(i);
  }
  if (!isFirst) instance(engine())->takeButtonsOf(*this);
}

/// The menu has been loaded anew, and the copy that came with it is about to go.
void CountdownButton::takeButtonsOf(const CountdownButton& copy) {
  // Only the buttons and texts change hands. The times stay, because this copy has counted on
  // while the other read older ones. The clicks are then turned to this object, as their target is
  // about to vanish.
  button = copy.button;
  countdownText = copy.countdownText;
  for (const Ref<Button>& skin : button)
    for (Call& call : skin->onClick)
      if (call.target.get() == &copy) call.target = this;
}

void CountdownButton::update() {
  if (instance(engine()).get() != this) return;
  for (int i = 0; i < totalCharacters; ++i) {
    // Time runs in every scene, but buttons and texts are touched only in the menu, where they
    // exist. Elsewhere the remainder may fall below zero.
    currentTimeInSeconds[i] -= deltaTime();
    if (scene().name() != "Menu") continue;
    if (currentTimeInSeconds[i] <= 0)
      unlock(i);
    else
      UpdateCountdownText(i);
  }
}

void CountdownButton::unlock(int i) {
  // Runs in each menu frame once the time is up, and so keeps the remainder from sinking further.
  currentTimeInSeconds[i] = 0;
  countdownText[i]->text = "Ok!";
  button[i]->object().child(0).setActive(false);
  button[i]->interactable = true;
}

void CountdownButton::UpdateCountdownText(int i) {
  // The scene can call this with any number, so the index is checked here.
  if (i < 0 || i >= std::ssize(countdownText)) return;
  // Parts that are zero are left out: 3605 seconds read "1h : 5s".
  const auto part = [](std::int64_t count, const char* unit) { return count > 0 ? std::to_string(count) + unit : ""; };
  const TimeLeft left(currentTimeInSeconds[i]);
  countdownText[i]->text =
      part(left.days, "d ") + part(left.hours, "h : ") + part(left.minutes, "m : ") + part(left.seconds, "s");
}

void CountdownButton::characterChoosed(int i) {
  settings().setInt(chosenSkinKey, i);
  settings().save();
}

void CountdownButton::storeTimes() {
  // A later copy has only the old times that it read.
  if (instance(engine()).get() != this) return;
  for (int i = 0; i < totalCharacters; ++i) settings().setFloat(keyOf(i), currentTimeInSeconds[i]);
  settings().save();
}

// Built on the ID and not the position, so reordering the buttons keeps their times. IDs must
// differ, or skins would share one.
std::string CountdownButton::keyOf(int i) const { return fmt::format("CountdownTime{}", buttonID[i]); }

void DailyButtonActivation::validate() {
  if (buttonDataArray.size() < skinCount)
    throw ContentError("`buttonDataArray` needs an entry for each of the 5 skins");
}

void DailyButtonActivation::start() {
  const double elapsed = secondsSinceFirstOpen();
  for (int index = 0; index < std::ssize(buttonDataArray); ++index) {
    const ButtonData& entry = buttonDataArray[index];
    // A skin without a wait is free even if the clock has been set back.
    if (std::max(elapsed, 0.0) >= entry.timeThresholdSeconds) {
      unlock(index);
    } else {
      entry.button->interactable = false;
      StartUpdatingUI(index, entry.timeThresholdSeconds - elapsed);
    }
  }
  mark(settings().getInt(chosenSkinKey));
}

double DailyButtonActivation::secondsSinceFirstOpen() {
  const Ticks now = localTicks(engine().wallClock());
  if (const std::optional<Ticks> first = readTicks(settings().getText(firstOpenKey)))
    return std::chrono::duration<double>(now - *first).count();
  // With no readable first opening, this moment becomes it, and the waits begin in full.
  settings().setText(firstOpenKey, std::to_string(now.count()));
  settings().save();
  return 0;
}

void DailyButtonActivation::StartUpdatingUI(int index, double remainingTime) {
  log::info("Counting down skin {}", index);
  countdowns_.resize(buttonDataArray.size());
  // Ends an earlier countdown for the same skin, so that two routines never write to one text.
  countdowns_[index].stop();
  countdowns_[index] = startRoutine(UpdateUI(index, remainingTime));
}

Routine DailyButtonActivation::UpdateUI(int index, double remainingTime) {
  log::info("Counting down skin {}", index);
  // Takes off a second for each wait of a second. 90061 shows as 01:01:01:01, and a remainder of
  // 2.5 takes three waits, so the unlocking comes up to a second late, never early.
  for (; remainingTime > 0; --remainingTime) {
    const TimeLeft left(remainingTime);
    buttonDataArray[index].remainingTimeText->text =
        fmt::format("{:02}:{:02}:{:02}:{:02}", left.days, left.hours, left.minutes, left.seconds);
    co_await seconds(1);
  }
  unlock(index);
}

void DailyButtonActivation::unlock(int index) {
  const ButtonData& entry = buttonDataArray[index];
  entry.button->interactable = true;
  entry.remainingTimeText->text.clear();
  entry.button->object().child(0).child(0).setActive(false);
}

void DailyButtonActivation::characterChoosed(int i) {
  // Comes before the range check, so a number outside the range clears every mark but is not
  // stored.
  mark(i);
  if (i < 0 || i >= skinCount) return;
  settings().setInt(chosenSkinKey, i);
  object().child(0).child(0).child(0).setActive(true);
}

void DailyButtonActivation::mark(int chosen) {
  for (int i = 0; i < skinCount; ++i) buttonDataArray[i].button->object().child(1).setActive(i == chosen);
}

REGISTER_COMPONENTS(CountdownButton, DailyButtonActivation)

}  // namespace vetla
