#pragma once

#include "pilot/armoury.h"
#include "pilot/chores.h"
#include "pilot/decoy.h"
#include "pilot/lookout.h"

namespace vetla {

/// Plays the game to the escape, from wherever it is: the start scene, the menu or any moment in the house. He may
/// know anything about the scene, but he acts by touches only.
class Escapist {
 public:
  explicit Escapist(Pilot& pilot)
      : pilot_(pilot), armoury_(pilot), lookout_(pilot, armoury_), decoy_(pilot, lookout_) {}

  /// Returns as the ending begins. It is a PilotError if he runs out of days, or can't get on.
  void escape();
  /// The day he has come to in the house.
  int daysSeen() const { return day_; }
  /// How each lost day ended: where he was, and what he was about.
  const std::vector<std::string>& daysLost() const { return daysLost_; }

 private:
  void takeTurn();
  // These two are false if there was nothing to tap.
  bool tapOnward();
  bool comeOutOfHiding();
  Errand chooseErrand();
  void runErrand(const Errand& errand);
  /// False if he did not get there.
  bool sneakUpTo(Object& thing, const std::function<bool()>& alarm = {});
  /// Runs `action`, but breaks it off when he loses the controls, steps in a trap, or `alarm` says so.
  void attempt(const std::function<void()>& action, const std::function<bool()>& alarm = {});
  void shrugOff(std::string setback);
  bool hasTheControls();
  Ref<Object> trapHoldingHim();
  void note(std::string_view what);
  void keepDiary();
  void followWhereabouts();
  std::string whereHeIs();

  Pilot& pilot_;
  Armoury armoury_;
  Lookout lookout_;
  Decoy decoy_;
  bool holdsSomethingOfUse_ = false;
  Ref<Object> postponed_;  ///< An enemy was in the way.
  Ref<Object> lastTried_;
  int tries_ = 0;  ///< At `lastTried_`, undisturbed.
  std::string lastSetback_;
  int day_ = 0;
  double hidSince_ = -1;
  std::optional<Vec3> waitingAt_;  ///< The board before which he waits.
  std::string lastWhereabouts_, howItEnded_;
  double lastLookRound_ = -1;
  std::vector<std::string> daysLost_;
};

}  // namespace vetla
