#pragma once

#include <optional>
#include <vector>

#include "platform/navigation/nav_mesh.h"

namespace vetla {

class Room;

/// Where the player is to go.
struct Goal {
  Vec3 point{0};
  float within = 0;            ///< How near, on the level, he must come.
  Ref<Object> thing;           ///< If set, he must be able to see it from there.
  const Room* room = nullptr;  ///< If set, anywhere inside it will do.
};

/// The player's knowledge of the house: where he can walk, upright or crouching, with things as they stand now.
class RoutePlanner {
 public:
  struct Door {
    Ref<Collider> leaf;
    Footprint footprint;
  };

  explicit RoutePlanner(Scene& scene) : scene_(scene) {}

  /// The corners of a way that is upright if there is one. It may lead through closed doors that he can open.
  std::optional<std::vector<Vec3>> plan(Vec3 from, const Goal& goal);
  /// Whether the goal is met by standing at `feet`.
  bool meets(Vec3 feet, const Goal& goal) const;
  bool canStandAt(Vec3 feet) const;
  /// The closed doors that the last plan took for open.
  const std::vector<Door>& doors() const { return doors_; }

 private:
  void survey(const Goal& goal);

  Scene& scene_;
  std::vector<const Collider*> scenery_;
  std::vector<Vec3> sceneryPlaces_;
  std::vector<Footprint> obstacles_;
  std::vector<Door> doors_;
  std::optional<NavMesh> upright_, crouching_;
};

}  // namespace vetla
