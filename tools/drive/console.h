#pragma once

#include <string>
#include <vector>

#include "pilot/pilot.h"

namespace vetla {

/// Answers each command with one line of JSON.
class Console {
 public:
  explicit Console(Pilot& pilot) : pilot_(pilot) {}

  /// Empty for a line without a command.
  std::string answer(const std::string& line);
  bool anyFailed() const { return anyFailed_; }

 private:
  Pilot& pilot_;
  bool anyFailed_ = false;
};

}  // namespace vetla
