#pragma once

#include <vector>

#include "platform/scene/math.h"

namespace vetla {

class FloorPlan;
class Room;

/// How sound finds its way through the rooms to one listener, with the doors as they stand now.
class Acoustics {
 public:
  Acoustics(const FloorPlan& plan, Vec3 ears);

  /// 0 in the open, about a half behind a shut door, 1 where it can only come through a wall or a floor.
  float mufflingAt(Vec3 point) const;

 private:
  /// A place from which a room is heard: the ears themselves, or one of its openings.
  struct Mouth {
    const Room* room;
    Vec3 point;
    float wayToEars;

    float wayFrom(Vec3 source) const { return wayToEars + glm::distance(source, point); }
  };

  bool isShortCut(const Mouth& mouth) const;

  const FloorPlan& plan_;
  Vec3 ears_;
  std::vector<Mouth> mouths_;
};

}  // namespace vetla
