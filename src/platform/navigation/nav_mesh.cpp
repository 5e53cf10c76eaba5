/*
 * Keeps the walkable ground as a Detour mesh, with a place for one tile per layer, and answers
 * questions about it. The constructor and carve trace layers into tiles, then findIslands numbers
 * the stretches of connected open ground, and the searches compare those numbers to tell what can
 * be reached. Whatever changes the tiles must therefore call findIslands before the next search,
 * and polygon ids from before the change must not be used after it.
 */
#include "platform/navigation/nav_mesh.h"

#include <DetourCommon.h>
#include <DetourNavMeshQuery.h>

#include <algorithm>
#include <limits>

#include "platform/navigation/layers.h"

namespace vetla {
namespace {

constexpr int noIsland = -1;
constexpr float leastRoomyArea = 4;
constexpr int polygonsPerTile = 256, searchNodes = 8192;
/// A point up to this high over the floor, as a character's middle is, counts as on it.
constexpr float standingReach = 2.5f;

// Adds up a fan of triangles as seen from above, so a ramp counts by its level extent.
float areaOf(const dtMeshTile& tile, const dtPoly& polygon) {
  const auto corner = [&](int i) { return tile.verts + 3 * polygon.verts[i]; };
  float doubled = 0;
  for (int i = 2; i < polygon.vertCount; ++i) doubled += dtTriArea2D(corner(0), corner(i - 1), corner(i));
  return std::abs(doubled) / 2;
}

float remoteness(Vec3 point, Vec3 ground) {
  constexpr float weightWithinReach = 0.1f;
  Vec3 offset = point - ground;
  offset.y -= std::clamp(offset.y, 0.0f, standingReach) * (1 - weightWithinReach);
  return glm::length(offset);
}

struct PolygonVisitor : dtPolyQuery {
  std::function<void(PolygonId)> visit;

  void process(const dtMeshTile*, dtPoly**, dtPolyRef* polygons, int count) override {
    std::for_each_n(polygons, count, std::ref(visit));
  }
};

}  // namespace

struct NavMesh::Detour {
  dtNavMesh mesh;
  dtNavMeshQuery query;
  dtQueryFilter open, any;
};

NavMesh::NavMesh(std::span<const Collider* const> colliders, const AgentSize& size)
    : size_(size), layers_(findLayers(colliders, size)), detour_(std::make_unique<Detour>()) {
  const dtNavMeshParams params{
      {gridOrigin, 0, gridOrigin}, tileSize, tileSize, int(layers_.size()) + 1, polygonsPerTile};
  // A polygon's id has 32 bits: 8 go to the polygon and Detour wants at least 10 for a tile's
  // salt. That leaves 14 for the tile, so init fails above 16384 tiles.
  if (dtStatusFailed(detour_->mesh.init(&params)))
    throw ContentError("the scene is too large for a navigation mesh: leave its outskirts out with a NavModifier");
  detour_->query.init(&detour_->mesh, searchNodes);
  detour_->open.setIncludeFlags(openGround);
  for (const Layer& layer : layers_) trace(layer);
  findIslands();
}

NavMesh::~NavMesh() = default;

void NavMesh::carve(std::vector<Footprint> obstacles) {
  std::vector<Footprint> changed;
  // Compares both ways: the first round finds the new ones, the second those that are gone. One
  // that moved is listed twice, so that the layers at its old place are traced as well as those at
  // its new one.
  for (const auto& [these, those] : {std::pair(&obstacles, &obstacles_), std::pair(&obstacles_, &obstacles)})
    for (const Footprint& obstacle : *these)
      if (std::ranges::count(*those, obstacle) == 0) changed.push_back(obstacle);
  if (changed.empty()) return;

  // Comes before the tracing, since trace reads the obstacles from here.
  obstacles_ = std::move(obstacles);
  for (const Layer& layer : layers_)
    if (std::ranges::any_of(changed, [&](const Footprint& obstacle) { return carves(obstacle, layer, size_); }))
      trace(layer);
  findIslands();
  ++version_;
}

void NavMesh::trace(const Layer& layer) {
  std::vector<Footprint> obstacles = obstacles_;
  std::erase_if(obstacles, [&](const Footprint& obstacle) { return !carves(obstacle, layer, size_); });
  dtNavMesh& mesh = detour_->mesh;
  // The old tile has to go first, as Detour refuses a second one in the same place. If there is
  // none, nothing is removed.
  mesh.removeTile(mesh.getTileRefAt(layer.header.tx, layer.header.ty, layer.header.tlayer), nullptr, nullptr);
  const TileData data = traceLayer(layer, obstacles, size_);
  // The mesh owns the bytes once it has taken them; if it refuses, they are freed here.
  if (data.bytes && dtStatusFailed(mesh.addTile(data.bytes, data.size, DT_TILE_FREE_DATA, 0, nullptr)))
    dtFree(data.bytes);
}

// Floods outwards from each open polygon that has no number yet. Carved ones keep noIsland and are
// not crossed, so a carved doorway can split the ground in two.
void NavMesh::findIslands() {
  const dtNavMesh& mesh = detour_->mesh;
  islands_.resize(mesh.getMaxTiles());
  for (int i = 0; i < mesh.getMaxTiles(); ++i)
    islands_[i].assign(mesh.getTile(i)->header ? mesh.getTile(i)->header->polyCount : 0, noIsland);
  islandAreas_.clear();

  std::vector<PolygonId> frontier;
  for (int tileIndex = 0; tileIndex < mesh.getMaxTiles(); ++tileIndex)
    for (unsigned index = 0; index < islands_[tileIndex].size(); ++index) {
      float area = 0;
      frontier.push_back(mesh.getPolyRefBase(mesh.getTile(tileIndex)) | index);
      while (!frontier.empty()) {
        const PolygonId id = frontier.back();
        frontier.pop_back();
        const dtMeshTile* tile;
        const dtPoly* polygon;
        mesh.getTileAndPolyByRefUnsafe(id, &tile, &polygon);
        int& island = islands_[mesh.decodePolyIdTile(id)][mesh.decodePolyIdPoly(id)];
        if (island != noIsland || polygon->flags != openGround) continue;
        island = int(islandAreas_.size());
        area += areaOf(*tile, *polygon);
        for (unsigned link = polygon->firstLink; link != DT_NULL_LINK; link = tile->links[link].next)
          frontier.push_back(tile->links[link].ref);
      }
      // A start that was carved or already numbered has made no island, and its area of 0 must not
      // be added.
      if (islands_[tileIndex][index] == int(islandAreas_.size())) islandAreas_.push_back(area);
    }
}

int NavMesh::islandOf(PolygonId polygon) const {
  if (!polygon) return noIsland;
  return islands_[detour_->mesh.decodePolyIdTile(polygon)][detour_->mesh.decodePolyIdPoly(polygon)];
}

bool NavMesh::isRoomy(PolygonId polygon) const {
  const int island = islandOf(polygon);
  return island != noIsland && islandAreas_[island] >= leastRoomyArea;
}

NavSpot NavMesh::spotUnder(Vec3 point) const {
  const Vec3 reach(2 * cellSize, size_.height / 2, 2 * cellSize);
  NavSpot spot;
  query().findNearestPoly(&point.x, &reach.x, &detour_->any, &spot.polygon, &spot.point.x);
  return spot;
}

NavSpot NavMesh::nearestRoomy(Vec3 point) const {
  return nearest(point, [&](const NavSpot& spot) { return isRoomy(spot.polygon); });
}

// Keeps to spots less than the agent's height above or below, and lets the line cross carved
// ground, where the agent may be standing. The line stops at 95% of the way, short of the
// polygon's edge, where the nearest point often lies.
NavSpot NavMesh::wayOut(const NavSpot& from) const {
  return nearest(from.point, [&](const NavSpot& spot) {
    return isRoomy(spot.polygon) && std::abs(spot.point.y - from.point.y) < size_.height &&
           clearLine(from, glm::mix(from.point, spot.point, 0.95f), Ground::any);
  });
}

// If `from` is on carved ground, it has no island to match and the result is empty.
NavSpot NavMesh::nearestReachable(const NavSpot& from, Vec3 point, const Condition& suits) const {
  const int island = islandOf(from.polygon);
  return nearest(point,
                 [&](const NavSpot& spot) { return islandOf(spot.polygon) == island && (!suits || suits(spot)); });
}

NavSpot NavMesh::nearest(Vec3 point, const Condition& accepts) const {
  NavSpot best;
  float least = std::numeric_limits<float>::max();
  PolygonVisitor visitor;
  visitor.visit = [&](PolygonId polygon) {
    NavSpot spot{polygon};
    query().closestPointOnPoly(polygon, &point.x, &spot.point.x, nullptr);
    const float distance = remoteness(point, spot.point);
    if (distance >= least || !accepts(spot)) return;
    least = distance;
    best = spot;
  };
  // Searches growing boxes until the best is no farther than the radius. At radius 1, a spot in a
  // corner at 1.3 does not end the search, for one at 1.1 may lie just outside the box. The extra
  // height makes up for the discount in remoteness.
  for (const float radius : {1.0f, 4.0f, 12.0f, 40.0f, 200.0f}) {
    const Vec3 reach(radius, radius + standingReach, radius);
    query().queryPolygons(&point.x, &reach.x, &detour_->open, &visitor);
    if (least <= radius) break;
  }
  return best;
}

// Detour leaves t below 1 at a wall and makes it huge if the end is reached; heights are ignored.
// Without a valid polygon to start from, t stays 0 and the line is not clear.
bool NavMesh::clearLine(const NavSpot& from, Vec3 to, Ground ground) const {
  dtRaycastHit hit{};
  query().raycast(from.polygon, &from.point.x, &to.x, &filter(ground), 0, &hit);
  return hit.t >= 1;
}

// If the goal can't be reached, or lies more than 511 polygons away, Detour gives only a part of
// the way.
std::vector<PolygonId> NavMesh::polygonsBetween(const NavSpot& from, const NavSpot& to, Ground ground) const {
  std::vector<PolygonId> polygons(longestPath - 1);
  int count = 0;
  query().findPath(from.polygon, to.polygon, &from.point.x, &to.point.x, &filter(ground), polygons.data(), &count,
                   int(polygons.size()));
  polygons.resize(count);
  return polygons;
}

std::vector<Vec3> NavMesh::findPath(Vec3 from, Vec3 to, const Condition& suits) const {
  const NavSpot start = nearestRoomy(from);
  const NavSpot end = start ? nearestReachable(start, to, suits) : NavSpot();
  if (!end) return {};
  const std::vector<PolygonId> polygons = polygonsBetween(start, end, Ground::open);
  std::vector<Vec3> corners(longestPath);
  int count = 0;
  // The flag adds a corner where the area changes, so the way bends at the foot and the top of a
  // ramp instead of cutting through it.
  query().findStraightPath(&start.point.x, &end.point.x, polygons.data(), int(polygons.size()), &corners.front().x,
                           nullptr, nullptr, &count, longestPath, DT_STRAIGHTPATH_AREA_CROSSINGS);
  corners.resize(count);
  return corners;
}

// Even const searches write to the query's own nodes, so two threads must not search one mesh at
// the same time.
dtNavMeshQuery& NavMesh::query() const { return detour_->query; }

const dtQueryFilter& NavMesh::filter(Ground ground) const {
  return ground == Ground::open ? detour_->open : detour_->any;
}

}  // namespace vetla
