#pragma once

#include "platform/scene/component.h"

namespace vetla {

/// Steam, sparks and sparkles: small pictures that face the camera.
class ParticleEmitter : public Component {
 public:
  bool emit = true;

  SCENE_FIELDS(emit)
};

}  // namespace vetla
