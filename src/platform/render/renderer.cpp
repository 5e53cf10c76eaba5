/*
 * Checks a renderer's meshes when validated, and keeps it on the stage's list while it is enabled,
 * raising `hasNewRenderers` with each addition.
 */
#include "platform/render/renderer.h"

#include "platform/app/engine.h"
#include "platform/assets/model.h"
#include "platform/render/graphics.h"
#include "platform/render/stage.h"

namespace vetla {

void Renderer::validate() {
  // Both meshes share one list of `bones`, so their counts must agree.
  if (mesh && farMesh && farMesh->inverseBindPoses.size() != mesh->inverseBindPoses.size())
    throw ContentError("the far mesh must be made with the same bones as the mesh");
}

void Renderer::onEnable() {
  Stage& stage = engine().graphics().stage();
  stage.renderers.push_back(this);
  stage.hasNewRenderers = true;
}

void Renderer::onDisable() { std::erase(engine().graphics().stage().renderers, this); }

REGISTER_COMPONENTS(Renderer)

}  // namespace vetla
