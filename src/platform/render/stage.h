#pragma once

#include <vector>

#include "platform/render/floor_plan.h"

namespace vetla {

class Camera;
class ParticleEmitter;
class Renderer;

/// The live components that drawing looks at. Nothing is worked out about them until a frame is drawn.
struct Stage {
  std::vector<Camera*> cameras;
  std::vector<Renderer*> renderers;
  std::vector<ParticleEmitter*> emitters;
  FloorPlan floorPlan;
  bool hasNewRenderers = false;  ///< Since the last frame drawn.
};

}  // namespace vetla
