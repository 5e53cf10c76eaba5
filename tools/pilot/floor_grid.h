#pragma once

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "platform/navigation/nav_mesh.h"

namespace vetla {

/// The floor as a lattice of points, a unit apart. On it he can ask how far away everything is at once, which a
/// navigation mesh can't tell him.
class FloorGrid {
 public:
  using Cell = int;
  static constexpr Cell none = -1;

  struct Start {
    Cell cell;
    float distance = 0;
  };
  /// By cell: how far it is, or infinity, and the cell before it on the way there.
  struct Distances {
    std::vector<float> to;
    std::vector<Cell> before;
  };
  /// What the step from one cell to the next costs, or nothing if it is not to be taken. `distance` is that of the
  /// first.
  using Toll = std::function<std::optional<float>(Cell from, Cell to, float distance)>;

  /// Covers all that hangs together with `seed`, whatever stands on it now, and that `wanted` accepts.
  FloorGrid(const NavMesh& mesh, Vec3 seed, const std::function<bool(Vec3)>& wanted);

  int size() const { return int(points_.size()); }
  Vec3 pointOf(Cell cell) const { return points_[cell].position; }
  /// The open cells within that distance of a point, walls or no walls.
  std::vector<Cell> around(Vec3 feet, float radius);
  /// The open cell that he stands on or beside.
  Cell at(Vec3 feet);
  /// From now on, cells are open as they are on this mesh.
  void follow(const NavMesh& mesh);
  Distances spread(const std::vector<Start>& starts, float farthest, const Toll& toll);

 private:
  using Column = std::pair<int, int>;
  struct Point {
    Vec3 position;
    std::array<Cell, 4> neighbours{none, none, none, none};  ///< In order round the compass.
    std::optional<bool> open;                                ///< Found out when first asked.
  };

  Cell cellFor(Vec3 position);
  bool isOpen(Cell cell);

  const NavMesh* mesh_;
  int meshVersion_;
  std::vector<Point> points_;
  std::multimap<Column, Cell> columns_;
};

}  // namespace vetla
