#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "pilot/pilot.h"
#include "platform/render/graphics.h"

namespace vetla {

struct TourFrame {
  std::string room;            ///< Where the view is, or what plays in it.
  std::string view;            ///< Enough to find the view again.
  double milliseconds = 0;     ///< To simulate it and draw it to the end.
  double cpuMilliseconds = 0;  ///< Of all cores together.
  double mainThreadMilliseconds = 0;
  DrawCounts counts;
};

struct Tour {
  std::vector<TourFrame> frames;
  std::vector<double> floorMilliseconds;  ///< Taken between the frames, under the same load.
  /// The slowest view, timed again a few times while the house stands still: the middle of those times.
  TourFrame worstView;
};

/// Takes the view round every room while the game runs on: one lap as the house stands, and one that sees through
/// every door. The enemies pose in every fourth view, from near to far, and he holds something in every other one. Then
/// they pose in the heaviest views that they missed, he looks out of every hiding place, and she catches him and the
/// next day wakes him. With `shots`, each view's picture is kept there too, numbered in the order taken.
Tour tourRooms(Pilot& pilot, const std::vector<Object*>& enemies, const std::filesystem::path& shots = {});

}  // namespace vetla
