#pragma once

#include <vector>

#include "platform/assets/handles.h"

namespace vetla {

class Renderer;

/// One mesh, in world coordinates, with a surface for each material that the renderers' meshes use.
Mesh mergeMeshes(const std::vector<Renderer*>& renderers);

}  // namespace vetla
