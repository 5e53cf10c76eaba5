#pragma once

#include <DetourTileCacheBuilder.h>

#include <span>
#include <vector>

#include "platform/navigation/footprint.h"
#include "platform/navigation/surface.h"

namespace vetla {

inline constexpr float cellSize = 0.2f, cellHeight = 0.1f;
inline constexpr int cellsPerTile = 32;
inline constexpr float tileSize = cellSize * cellsPerTile;
/// The x and z of the corner of tile (0, 0). It is not a round number, so waypoints don't lie on polygons' edges.
inline constexpr float gridOrigin = 0.003f;

/// Polygon flags.
inline constexpr unsigned short openGround = 1, carvedGround = 2;

/// The walkable cells of one storey of one tile. They are kept, so that carving only has to trace them again.
struct Layer {
  dtTileCacheLayerHeader header;
  std::vector<unsigned char> heights, areas, connections;
};

/// Detour's data for one layer, allocated with `dtAlloc`; null where nothing is walkable.
struct TileData {
  unsigned char* bytes = nullptr;
  int size = 0;
};

/// The ground that an agent of this size can stand on.
std::vector<Layer> findLayers(std::span<const Collider* const> colliders, const AgentSize& size);
bool carves(const Footprint& obstacle, const Layer& layer, const AgentSize& size);
TileData traceLayer(const Layer& layer, std::span<const Footprint> obstacles, const AgentSize& size);

}  // namespace vetla
