#pragma once

#include <vector>

#include "platform/render/room.h"

namespace vetla {

/// A room that can be seen, and the part of the view that it may fill.
struct SeenRoom {
  const Room* room;
  ViewArea area;
  /// Those of each run of doorways through which it is seen, while they are few: it shows only between the sightlines
  /// of one of them. None where it may show anywhere in its part of the view.
  std::vector<Sightlines> ways;
};

/// The rooms and the doors between them: what can be seen from where, and the light there.
class FloorPlan {
 public:
  std::vector<const Room*> rooms;
  std::vector<const DoorLeaf*> doors;

  /// The nearest, for a point that is in none. Null if there are no rooms.
  const Room* roomAt(Vec3 point) const;
  /// The room that the object is a part of, if any.
  const Room* ownerOf(const Object& object) const;
  /// Each comes after the room through which it is first seen.
  std::vector<SeenRoom> seenFrom(Vec3 eye, const Mat4& worldToClip) const;
  /// In a doorway, each side has the light of the room that it faces.
  AmbientCube lightAt(Vec3 point) const;
  bool isShut(const Portal& portal) const;
  /// Shut, but by a leaf that stands off its wall: what is seen round its edges is not drawn.
  bool leavesGaps(const Portal& portal) const;

 private:
  /// A room as seen through one run of doorways.
  struct Way {
    const Room* room;
    ViewArea area;
    Sightlines sightlines;
  };

  ViewArea areaSeenThrough(const Portal& portal, const Way& from, Vec3 eye, const Mat4& worldToClip) const;
  Sightlines sightlinesThrough(const Portal& portal, const Way& from, Vec3 eye) const;
};

}  // namespace vetla
