#pragma once

#include <array>
#include <cmath>
#include <span>

#include "platform/scene/fields.h"
#include "platform/scene/math.h"

namespace vetla {

/// A box along the axes. It starts out empty.
struct Bounds {
  Vec3 min{INFINITY}, max{-INFINITY};

  SCENE_FIELDS(min, max)

  bool empty() const { return min.x > max.x || min.y > max.y || min.z > max.z; }
  Vec3 center() const { return (min + max) / 2.0f; }
  Vec3 size() const { return max - min; }
  float distanceTo(Vec3 point) const { return glm::distance(point, glm::clamp(point, min, max)); }
  bool overlaps(const Bounds& other) const {
    return glm::all(glm::lessThanEqual(min, other.max)) && glm::all(glm::lessThanEqual(other.min, max));
  }
  Bounds grown(float margin) const { return {min - margin, max + margin}; }
  Bounds transformed(const Mat4& matrix) const;

  void include(Vec3 point) { include({point, point}); }
  void include(const Bounds& other) {
    min = glm::min(min, other.min);
    max = glm::max(max, other.max);
  }
};

/// A part of the view, which runs from -1 to 1 both ways. It starts out empty.
struct ViewArea {
  Vec2 min{INFINITY}, max{-INFINITY};

  static ViewArea whole() { return {Vec2(-1), Vec2(1)}; }
  bool empty() const { return min.x >= max.x || min.y >= max.y; }
  ViewArea joined(const ViewArea& other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; }
  ViewArea cutTo(const ViewArea& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
  bool operator==(const ViewArea&) const = default;
};

/// The planes through the eye and the edges of the doorways through which a room is seen, each facing into the space
/// between them: the walls around the doorways hide all of the room that lies outside them. A doorway seen aslant
/// lets through far less than the part of the view that it covers.
struct Sightlines {
  static constexpr int most = 8;
  std::array<Vec4, most> planes{};
  int count = 0;

  /// As many of them as there is room for.
  void add(Vec4 plane) {
    if (count < most) planes[count++] = plane;
  }
};

/// The space that shows in an area of the view, in the coordinates that `toClip` takes.
class Frustum {
 public:
  Frustum(const Mat4& toClip, const ViewArea& area);
  /// The same, at any depth: for the sky, which shows behind everything however far off it lies.
  static Frustum atAnyDepth(const Mat4& toClip, const ViewArea& area);

  /// The most runs of doorways, each with its own sightlines, that `narrow` keeps apart.
  static constexpr int mostWays = 4;

  /// Leaves out what the sightlines, in world space, leave out; `toWorld` takes this frustum's coordinates there.
  void narrow(const Sightlines& sightlines, const Mat4& toWorld);
  /// Leaves out what lies outside the sightlines of every one of these ways, but nothing when there are none.
  void narrow(std::span<const Sightlines> ways, const Mat4& toWorld);
  /// May say yes to a box just outside a corner.
  bool touches(const Bounds& box) const;

 private:
  static constexpr int sides = 6;
  std::array<Vec4, sides + Sightlines::most> planes_;
  int count_ = sides;
  /// Of a room seen through more than one run of doorways: a box shows if it is between the sightlines of any.
  std::array<Sightlines, mostWays> ways_;
  int wayCount_ = 0;
};

}  // namespace vetla
