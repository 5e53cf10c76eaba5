#pragma once

#include <string>
#include <vector>

#include "platform/physics/collider.h"

namespace vetla {

/// Who a navigation mesh is made for.
struct AgentSize {
  float radius = 0.6f;
  float height = 3;
  float climb = 0.5f;
  float slope = 45;  ///< Degrees.

  SCENE_FIELDS(within(radius, 0.05, 10), within(height, 0.1, 100), within(climb, 0, 100), within(slope, 0, 90))
};

/// Gives its scene a navigation mesh, built from the solid colliders that are switched on when it is first needed.
/// Those with a body, an agent, an obstacle, a character or an animation at or above them are left out.
class NavSurface : public Component {
 public:
  AgentSize agent;
  std::vector<std::string> ignoredTags;

  SCENE_FIELDS(agent, ignoredTags)

  std::vector<const Collider*> scenery() const;

 private:
  void onEnable() override;
  void onDisable() override;
};

/// Overrules the surface: the colliders at and below its object are, or are not, part of the navigation mesh.
class NavModifier : public Component {
 public:
  bool include = false;

  SCENE_FIELDS(include)
};

}  // namespace vetla
