#pragma once

#include <string>
#include <vector>

#include "pilot/pilot.h"
#include "platform/render/graphics.h"

namespace vetla {

struct TourFrame {
  std::string room;
  double milliseconds;     ///< To simulate it and draw it to the end.
  double cpuMilliseconds;  ///< Of all cores together.
  DrawCounts counts;
};

struct Tour {
  std::vector<TourFrame> frames;
  std::vector<double> floorMilliseconds;  ///< Taken between the frames, under the same load.
};

/// Takes the view round every room while the game runs on: one lap as the house stands, and one that sees through
/// every door. The enemies pose in every fourth frame.
Tour tourRooms(Pilot& pilot, const std::vector<Object*>& enemies);

}  // namespace vetla
