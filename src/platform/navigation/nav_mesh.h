#pragma once

#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "platform/navigation/footprint.h"
#include "platform/navigation/surface.h"

class dtNavMeshQuery;
class dtQueryFilter;

namespace vetla {

struct Layer;

using PolygonId = unsigned;

/// A point on a navigation mesh.
struct NavSpot {
  PolygonId polygon = 0;
  Vec3 point{0};

  explicit operator bool() const { return polygon != 0; }
};

/// The ground that an agent of one size can walk on. Carved ground stays in the mesh, closed to paths, so that one who
/// is caught on it can still walk off.
class NavMesh {
 public:
  enum class Ground { open, any };
  using Condition = std::function<bool(const NavSpot&)>;
  static constexpr int longestPath = 512;

  NavMesh(std::span<const Collider* const> colliders, const AgentSize& size);
  ~NavMesh();

  const AgentSize& agentSize() const { return size_; }
  /// Replaces the obstacles. Only the tiles round those that differ are traced again.
  void carve(std::vector<Footprint> obstacles);
  /// Counts the changes. A polygon's id may not outlast one.
  int version() const { return version_; }

  /// Open, and more than a pocket behind a door.
  bool isRoomy(PolygonId polygon) const;
  /// The ground straight under a point, carved or not.
  NavSpot spotUnder(Vec3 point) const;
  NavSpot nearestRoomy(Vec3 point) const;
  /// The nearest roomy ground that no wall keeps one from.
  NavSpot wayOut(const NavSpot& from) const;
  NavSpot nearestReachable(const NavSpot& from, Vec3 point, const Condition& suits = {}) const;
  bool clearLine(const NavSpot& from, Vec3 to, Ground ground = Ground::open) const;

  std::vector<PolygonId> polygonsBetween(const NavSpot& from, const NavSpot& to, Ground ground) const;
  /// The corners of the way, both ends included, to `to` or the nearest point that suits and can be reached.
  std::vector<Vec3> findPath(Vec3 from, Vec3 to, const Condition& suits = {}) const;

  dtNavMeshQuery& query() const;
  const dtQueryFilter& filter(Ground ground) const;

 private:
  struct Detour;

  void trace(const Layer& layer);
  void findIslands();
  int islandOf(PolygonId polygon) const;
  NavSpot nearest(Vec3 point, const Condition& accepts) const;

  AgentSize size_;
  std::vector<Layer> layers_;
  std::vector<Footprint> obstacles_;
  std::unique_ptr<Detour> detour_;
  std::vector<std::vector<int>> islands_;  ///< By tile and polygon: which stretch of connected open ground it is in.
  std::vector<float> islandAreas_;
  int version_ = 0;
};

}  // namespace vetla
