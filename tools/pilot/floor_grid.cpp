/*
 * Floods out from a seed point over a navigation mesh to lay a lattice of floor points, then
 * measures walking distances on it with Dijkstra's algorithm. The constructor fixes the points and
 * their links; whether a point is open is looked up on the mesh last given to `follow`, and kept
 * until that changes. So the current mesh must be handed over before the open cells or distances
 * are asked for.
 */
#include "pilot/floor_grid.h"

#include <algorithm>
#include <numbers>
#include <queue>

namespace vetla {
namespace {

// `spread` needs each direction to be a quarter turn from the one before, the last wrapping round
// to the first.
constexpr Vec3 compass[] = {{0, 0, 1}, {1, 0, 0}, {0, 0, -1}, {-1, 0, 0}};
/// Points in one column that are nearer in height than this are on the same floor.
constexpr float sameFloor = 1.5f;

int nearestLine(float coordinate) { return int(std::lround(coordinate)); }

}  // namespace

FloorGrid::FloorGrid(const NavMesh& mesh, Vec3 seed, const std::function<bool(Vec3)>& wanted)
    : mesh_(&mesh), meshVersion_(mesh.version()) {
  cellFor({std::round(seed.x), seed.y, std::round(seed.z)});
  // `cellFor` appends while this runs, so the list is its own queue, and the flood ends when no
  // new cell turns up.
  for (Cell cell = 0; cell < size(); ++cell) {
    const NavSpot here = mesh.spotUnder(pointOf(cell));
    for (std::size_t side = 0; here && side < std::size(compass); ++side) {
      const Vec3 next = pointOf(cell) + compass[side];
      if (!mesh.clearLine(here, next, NavMesh::Ground::any) || !wanted(next)) continue;
      const NavSpot there = mesh.spotUnder(next);
      const Cell neighbour = there ? cellFor({next.x, there.point.y, next.z}) : none;
      // Indexed afresh, since `cellFor` may have moved the elements of `points_`.
      points_[cell].neighbours[side] = neighbour;
    }
  }
}

FloorGrid::Cell FloorGrid::cellFor(Vec3 position) {
  const Column column{nearestLine(position.x), nearestLine(position.z)};
  // Heights 0 and 3 in one column become two cells; 0 and 1.2 share one.
  for (auto [entry, end] = columns_.equal_range(column); entry != end; ++entry)
    if (std::abs(pointOf(entry->second).y - position.y) < sameFloor) return entry->second;
  points_.push_back({position});
  return columns_.emplace(column, size() - 1)->second;
}

void FloorGrid::follow(const NavMesh& mesh) {
  if (&mesh == mesh_ && mesh.version() == meshVersion_) return;
  mesh_ = &mesh;
  meshVersion_ = mesh.version();
  // Links stay as they were laid; only openness is forgotten.
  for (Point& point : points_) point.open.reset();
}

bool FloorGrid::isOpen(Cell cell) {
  if (cell == none) return false;
  Point& point = points_[cell];
  if (!point.open) point.open = mesh_->isRoomy(mesh_->spotUnder(point.position).polygon);
  return *point.open;
}

std::vector<FloorGrid::Cell> FloorGrid::around(Vec3 feet, float radius) {
  std::vector<Cell> cells;
  for (int x = nearestLine(feet.x - radius); x <= nearestLine(feet.x + radius); ++x) {
    // Columns sort by x, then z, so one range holds the whole z span for this x.
    const auto end = columns_.upper_bound({x, nearestLine(feet.z + radius)});
    for (auto entry = columns_.lower_bound({x, nearestLine(feet.z - radius)}); entry != end; ++entry)
      if (glm::distance(pointOf(entry->second), feet) <= radius && isOpen(entry->second))
        cells.push_back(entry->second);
  }
  return cells;
}

FloorGrid::Cell FloorGrid::at(Vec3 feet) {
  constexpr float beside = 1.8f;
  const NavSpot spot = mesh_->nearestRoomy(feet);
  if (!spot || levelDistance(spot.point, feet) > 1) return none;
  std::vector<Cell> cells = around(spot.point, beside);
  std::ranges::sort(cells, {}, [&](Cell cell) { return std::pair(levelDistance(pointOf(cell), feet), cell); });
  // The nearest point may lie behind a wall, so the first with a clear line wins.
  const auto found = std::ranges::find_if(cells, [&](Cell cell) { return mesh_->clearLine(spot, pointOf(cell)); });
  return found == cells.end() ? none : *found;
}

FloorGrid::Distances FloorGrid::spread(const std::vector<Start>& starts, float farthest, const Toll& toll) {
  Distances distances{std::vector<float>(size(), INFINITY), std::vector<Cell>(size(), none)};
  using Entry = std::pair<float, Cell>;
  std::priority_queue<Entry, std::vector<Entry>, std::greater<>> frontier;
  for (const auto& [cell, distance] : starts) frontier.emplace(distances.to[cell] = distance, cell);

  // Cells this far off are not expanded, yet may have a distance: with 12 as the limit, 11.5 still
  // passes on 12.5.
  while (!frontier.empty() && frontier.top().first < farthest) {
    const float distance = frontier.top().first;
    const auto cell = frontier.top().second;
    frontier.pop();
    // A shorter way was found after this entry was queued.
    if (distance > distances.to[cell]) continue;

    const auto step = [&](Cell next, float length) {
      // Spares a toll call that can't help, as long as tolls are not negative.
      if (distance + length >= distances.to[next]) return;
      const std::optional<float> extra = toll(cell, next, distance);
      if (!extra || distance + length + *extra >= distances.to[next]) return;
      frontier.emplace(distances.to[next] = distance + length + *extra, next);
      distances.before[next] = cell;
    };
    const auto& neighbours = points_[cell].neighbours;
    for (std::size_t side = 0; side < neighbours.size(); ++side) {
      if (!isOpen(neighbours[side])) continue;
      step(neighbours[side], 1);
      const std::size_t nextSide = (side + 1) % neighbours.size();
      const Cell corner = points_[neighbours[side]].neighbours[nextSide];
      // A diagonal needs both cells beside it open, so that he cuts no corner.
      if (isOpen(neighbours[nextSide]) && isOpen(corner)) step(corner, std::numbers::sqrt2_v<float>);
    }
  }
  return distances;
}

}  // namespace vetla
