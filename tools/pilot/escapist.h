#pragma once

#include "pilot/chores.h"

namespace vetla {

/// Plays the game to the escape, from wherever it is: the start scene, the menu or any moment in the house. He may
/// know anything about the scene, but he acts by touches only.
class Escapist {
 public:
  explicit Escapist(Pilot& pilot) : pilot_(pilot) {}

  /// Returns as the ending begins. It is a PilotError if he runs out of days, or can't get on.
  void escape();

 private:
  void takeTurn();
  /// What he does while the controls are not his.
  void tapOnward();
  void runErrand();
  Errand chooseErrand();
  /// Runs `action`, but breaks it off as soon as something needs his attention more.
  void attempt(const std::function<void()>& action);
  bool hasTheControls();
  Ref<Object> trapHoldingHim();
  void note(std::string_view what);

  Pilot& pilot_;
  bool beenInTheHouse_ = false;
  Ref<Object> lastTried_;
  int tries_ = 0;  ///< At `lastTried_`, undisturbed.
  std::string lastSetback_;
};

}  // namespace vetla
