/*
 * Turns colliders into walkable ground in two stages. The slow one, findLayers, makes triangles,
 * sorts them by tile and has threads turn each tile into layers of cells with Recast. The quick
 * one, traceLayer, marks obstacles in a copy of one layer and traces its cells into polygons that
 * Detour can load, so it can be repeated whenever obstacles change; carves tells which layers that
 * concerns. Both stages need the same AgentSize, since the layers' edges are already drawn in by
 * its radius.
 */
#include "platform/navigation/layers.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>
#include <malloc.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <map>
#include <thread>

#include "platform/assets/model.h"

namespace vetla {
namespace {

// Polygons end where the area changes, so none lies half on a ramp and half on the floor.
constexpr unsigned char blockedArea = RC_NULL_AREA, carvedArea = 1, rampArea = 2, levelArea = RC_WALKABLE_AREA;
constexpr float leastLevelNormalY = 0.98f;
constexpr float outlineErrorInCells = 1.1f;
constexpr float hair = 0.01f;

struct Triangle {
  std::array<Vec3, 3> corners;
  unsigned char area;
};

// The pointers lead into the list of triangles in findLayers, which must not grow or go while they
// are in use.
struct Tile {
  std::vector<const Triangle*> triangles;
  std::vector<Layer> layers;
};

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

int cellsOf(float length, float cell) { return int(std::ceil(length / cell - 0.01f)); }
int borderOf(const AgentSize& size) { return cellsOf(size.radius, cellSize) + 3; }

unsigned char areaFacing(Vec3 normal, const AgentSize& size) {
  if (normal.y < std::cos(glm::radians(size.slope))) return blockedArea;
  return normal.y < leastLevelNormalY ? rampArea : levelArea;
}

/// Round shapes count as their boxes.
void addBox(std::vector<Triangle>& triangles, const Collider& collider, Vec3 halfSize, const AgentSize& size) {
  // A wall whose face lies on the line between two cells should fill only its own.
  halfSize = glm::max(halfSize - Vec3(hair, 0, hair), 0.0f);
  const glm::mat3 axes = glm::mat3_cast(collider.object().rotation());
  for (int axis = 0; axis < 3; ++axis) {
    const int next = (axis + 1) % 3, last = (axis + 2) % 3;
    const Vec3 u = axes[next] * halfSize[next], v = axes[last] * halfSize[last];
    // Both faces of a pair are wound the same way, so the area comes from this normal and not from
    // the corners.
    for (const Vec3 normal : {axes[axis], -axes[axis]}) {
      const Vec3 middle = collider.worldCenter() + normal * halfSize[axis];
      triangles.push_back({{middle - u - v, middle + u - v, middle + u + v}, areaFacing(normal, size)});
      triangles.push_back({{middle - u - v, middle + u + v, middle - u + v}, areaFacing(normal, size)});
    }
  }
}

// Taking the absolute value of the normal makes a face count alike whichever way it is wound, so a
// mirrored mesh keeps its floors.
void addMesh(std::vector<Triangle>& triangles, const Collider& collider, const MeshData& mesh, const AgentSize& size) {
  for (const Surface& surface : mesh.surfaces) {
    const auto corner = [&](std::size_t i) -> Vec3 {
      return collider.object().matrix() * Vec4(surface.positions[surface.indices[i]] + collider.center, 1);
    };
    for (std::size_t i = 0; i + 2 < surface.indices.size(); i += 3) {
      const Vec3 a = corner(i), b = corner(i + 1), c = corner(i + 2);
      triangles.push_back({{a, b, c}, areaFacing(glm::abs(normalizedOrZero(glm::cross(b - a, c - a))), size)});
    }
  }
}

std::vector<Triangle> trianglesOf(std::span<const Collider* const> colliders, const AgentSize& size) {
  std::vector<Triangle> triangles;
  for (const Collider* collider : colliders) {
    const Geometry geometry = collider->geometry();
    if (geometry.mesh)
      addMesh(triangles, *collider, *geometry.mesh, size);
    else
      addBox(triangles, *collider, geometry.halfSize, size);
  }
  return triangles;
}

// Copies the cells, since Recast's set is freed when findLayersOf returns. The heights count from
// the layer's own bmin, so the two must stay together.
Layer keep(const rcHeightfieldLayer& found, int x, int z, int index) {
  const int cells = found.width * found.height;
  Layer layer{
      {}, {found.heights, found.heights + cells}, {found.areas, found.areas + cells}, {found.cons, found.cons + cells}};
  dtTileCacheLayerHeader& header = layer.header;
  header.tx = x;
  header.ty = z;
  header.tlayer = index;
  rcVcopy(header.bmin, found.bmin);
  rcVcopy(header.bmax, found.bmax);
  header.width = found.width;
  header.height = found.height;
  return layer;
}

// Works on a grid with a border round the tile: 32 + 2 * 6 = 44 cells across for a radius of 0.6.
// Walls just outside the tile can then wear away ground inside it; the border itself is left out
// of the layers. The tile must have a triangle.
void findLayersOf(Tile& tile, int x, int z, const AgentSize& size) {
  float bottom = tile.triangles.front()->corners[0].y, top = bottom;
  for (const Triangle* triangle : tile.triangles)
    for (const Vec3 corner : triangle->corners) {
      bottom = std::min(bottom, corner.y);
      top = std::max(top, corner.y);
    }
  const int border = borderOf(size), width = cellsPerTile + 2 * border;
  const int height = cellsOf(size.height, cellHeight), climb = cellsOf(size.climb, cellHeight);
  // Floors lie at round heights. Just under a cell's top, they are not split between two cells by rounding.
  const Vec3 min(gridOrigin + x * tileSize - border * cellSize, std::floor(bottom) - 1 + hair,
                 gridOrigin + z * tileSize - border * cellSize);
  const Vec3 max(min.x + width * cellSize, top + 1, min.z + width * cellSize);

  rcContext context(false);
  const Owned<rcHeightfield> solid(rcAllocHeightfield(), rcFreeHeightField);
  rcCreateHeightfield(&context, *solid, width, width, &min.x, &max.x, cellSize, cellHeight);
  for (const Triangle* triangle : tile.triangles) {
    const auto& [a, b, c] = triangle->corners;
    rcRasterizeTriangle(&context, &a.x, &b.x, &c.x, triangle->area, *solid);
  }
  // Steps no higher than the climb become walkable first, then spans without headroom are closed.
  // The other way round, the first filter could open a span that the second had closed.
  rcFilterLowHangingWalkableObstacles(&context, climb, *solid);
  rcFilterWalkableLowHeightSpans(&context, height, *solid);

  const Owned<rcCompactHeightfield> ground(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
  rcBuildCompactHeightfield(&context, height, climb, *solid, *ground);
  // Draws the ground in by the agent's radius, so that from here on the agent can be treated as a
  // point.
  rcErodeWalkableArea(&context, cellsOf(size.radius, cellSize), *ground);
  const Owned<rcHeightfieldLayerSet> found(rcAllocHeightfieldLayerSet(), rcFreeHeightfieldLayerSet);
  // A layer has one height for each cell, so storeys that overlap go to different layers. The
  // index of each becomes its tile's layer number, by which NavMesh::trace finds the tile again.
  rcBuildHeightfieldLayers(&context, *ground, border, height, *found);
  for (int i = 0; i < found->nlayers; ++i) tile.layers.push_back(keep(found->layers[i], x, z, i));
}

void carve(dtTileCacheLayer& cells, const Footprint& obstacle, const AgentSize& size) {
  // Detour tests a cell's corner, against a box that it makes half a cell wider.
  const float padding = size.radius - cellSize / 2, headroom = size.height - size.climb;
  // With the default size the box grows by 0.5 to each side, which Detour's half cell makes 0.6,
  // the radius. Downwards it grows by 2.5: an obstacle from 2 to 3 high reaches down to -0.5 and
  // closes a floor at 0, where it would be in the way of the agent's head.
  const Vec3 center = obstacle.center - Vec3(cellSize, headroom, cellSize) / 2.0f;
  const Vec3 halfSize = obstacle.halfSize + Vec3(padding, headroom / 2, padding);
  // Detour multiplies these by twice the distance, hence the halves.
  const float turn[] = {obstacle.right.z / 2, obstacle.right.x / 2};
  dtMarkBoxArea(cells, cells.header->bmin, cellSize, cellHeight, &center.x, &halfSize.x, turn, carvedArea);
}

TileData makeTileData(const dtTileCachePolyMesh& polygons, const dtTileCacheLayerHeader& header,
                      const AgentSize& size) {
  for (int i = 0; i < polygons.npolys; ++i)
    polygons.flags[i] = polygons.areas[i] == carvedArea ? carvedGround : openGround;
  dtNavMeshCreateParams params{};
  params.verts = polygons.verts;
  params.vertCount = polygons.nverts;
  params.polys = polygons.polys;
  params.polyAreas = polygons.areas;
  params.polyFlags = polygons.flags;
  params.polyCount = polygons.npolys;
  params.nvp = DT_VERTS_PER_POLYGON;
  params.walkableHeight = size.height;
  params.walkableRadius = size.radius;
  params.walkableClimb = size.climb;
  params.tileX = header.tx;
  params.tileY = header.ty;
  params.tileLayer = header.tlayer;
  params.cs = cellSize;
  params.ch = cellHeight;
  rcVcopy(params.bmin, header.bmin);
  rcVcopy(params.bmax, header.bmax);
  TileData data;
  dtCreateNavMeshData(&params, &data.bytes, &data.size);
  return data;
}

}  // namespace

std::vector<Layer> findLayers(std::span<const Collider* const> colliders, const AgentSize& size) {
  const std::vector<Triangle> triangles = trianglesOf(colliders, size);
  std::map<std::pair<int, int>, Tile> tiles;
  for (const Triangle& triangle : triangles) {
    const auto& [a, b, c] = triangle.corners;
    // A triangle also goes to the tiles whose border it touches: with a border of 1.2, one at x =
    // 6.3 reaches from 5.1 to 7.5 and is put in tiles 0 and 1.
    const float border = borderOf(size) * cellSize;
    const glm::ivec3 first = glm::floor((glm::min(a, glm::min(b, c)) - border) / tileSize);
    const glm::ivec3 last = glm::floor((glm::max(a, glm::max(b, c)) + border) / tileSize);
    for (int x = first.x; x <= last.x; ++x)
      for (int z = first.z; z <= last.z; ++z) tiles[{x, z}].triangles.push_back(&triangle);
  }

  // A map's nodes stay where they are, so the threads can share these pointers. The counter hands
  // out each tile once, so no tile needs a lock.
  std::vector<decltype(tiles)::value_type*> jobs;
  jobs.reserve(tiles.size());
  for (auto& tile : tiles) jobs.push_back(&tile);
  std::atomic<std::size_t> nextJob = 0;
  std::vector<std::jthread> workers;
  for (unsigned i = 0; i < std::max(1u, std::thread::hardware_concurrency()); ++i)
    workers.emplace_back([&] {
      for (std::size_t job; (job = nextJob++) < jobs.size();)
        findLayersOf(jobs[job]->second, jobs[job]->first.first, jobs[job]->first.second, size);
    });
  // Joins the threads; the tiles' layers must not be read before.
  workers.clear();
  // A tile's working is freed once it is done, but the heaps keep it, and those of the threads never give it back by
  // themselves: each tile worked at the same time held its share for the rest of the game. The mesh is made after the
  // load has given back what it freed, so it is given back here.
#ifdef __GLIBC__
  malloc_trim(0);
#endif

  // Follows the order of the map, not that in which the threads finished.
  std::vector<Layer> layers;
  for (auto& [place, tile] : tiles) std::ranges::move(tile.layers, std::back_inserter(layers));
  return layers;
}

// Compares bounds along the world's axes, so it may say yes to a layer where carve then marks
// nothing. With the default size, a door of half size 1 by 0.1 is padded to 1.8 by 0.9; turned by
// 45 degrees, it reaches 0.707 * (1.8 + 0.9) = 1.9 along x.
bool carves(const Footprint& obstacle, const Layer& layer, const AgentSize& size) {
  const Vec3 padded = obstacle.halfSize + size.radius + cellSize;
  const Vec3 reach = glm::abs(obstacle.right) * padded.x + glm::abs(obstacle.forward()) * padded.z +
                     worldUp * (obstacle.halfSize.y + size.height);
  for (int axis = 0; axis < 3; ++axis)
    if (obstacle.center[axis] + reach[axis] < layer.header.bmin[axis] ||
        obstacle.center[axis] - reach[axis] > layer.header.bmax[axis])
      return false;
  return true;
}

TileData traceLayer(const Layer& layer, std::span<const Footprint> obstacles, const AgentSize& size) {
  Layer copy = layer;
  std::vector<unsigned char> regions(copy.areas.size());
  dtTileCacheLayer cells{&copy.header,  0, copy.heights.data(), copy.areas.data(), copy.connections.data(),
                         regions.data()};
  for (const Footprint& obstacle : obstacles) carve(cells, obstacle, size);
  // carve marks blocked cells too. Without this, a wall inside an obstacle's box would become
  // carved ground, which Ground::any accepts.
  for (std::size_t i = 0; i < copy.areas.size(); ++i)
    if (layer.areas[i] == blockedArea) copy.areas[i] = blockedArea;

  // Static, so that the deleters need no capture and convert to the plain function pointers that
  // Owned holds.
  static dtTileCacheAlloc memory;
  const Owned<dtTileCacheContourSet> outlines(dtAllocTileCacheContourSet(&memory),
                                              [](auto* set) { dtFreeTileCacheContourSet(&memory, set); });
  const Owned<dtTileCachePolyMesh> polygons(dtAllocTileCachePolyMesh(&memory),
                                            [](auto* mesh) { dtFreeTileCachePolyMesh(&memory, mesh); });
  const int climb = cellsOf(size.climb, cellHeight);
  if (dtStatusFailed(dtBuildTileCacheRegions(&memory, cells, climb)) ||
      dtStatusFailed(dtBuildTileCacheContours(&memory, cells, climb, outlineErrorInCells, *outlines)) ||
      dtStatusFailed(dtBuildTileCachePolyMesh(&memory, *outlines, *polygons)) || polygons->npolys == 0)
    return {};
  return makeTileData(*polygons, layer.header, size);
}

}  // namespace vetla
