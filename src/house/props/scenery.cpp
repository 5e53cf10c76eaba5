/*
 * Prepares and animates scenery meshes: merging, draw order, fading, moving water, timed removal
 * and baked light. Most of the work is done once at the start, on the renderers active at that
 * moment; those switched on later are not picked up. Fades and water go on changing their
 * renderers afterwards.
 */
#include "house/props/scenery.h"

#include "platform/physics/collider.h"
#include "platform/render/mesh_merging.h"
#include "platform/render/renderer.h"

namespace vetla {
namespace {

std::vector<Renderer*> activeRenderersBelow(const Object& object) {
  std::vector<Renderer*> renderers = object.findAllBelow<Renderer>();
  std::erase_if(renderers, [](const Renderer* renderer) { return !renderer->object().active(); });
  return renderers;
}

}  // namespace

// The parts are merged before anything moves, as their places go into the mesh. The object then
// goes to the origin, or a vertex at x = 3 on an object at x = 3 would show at 6. It may itself be
// among the parts switched off, so it is switched on last.
void CombineMesh2::start() {
  const std::vector<Renderer*> parts = activeRenderersBelow(object());
  get<Renderer>().mesh = mergeMeshes(parts);
  for (Renderer* part : parts) part->object().setActive(false);
  object().setLocalPosition(Vec3(0));
  object().setActive(true);
}

void CombineMesh::start() {
  CombineMesh2::start();
  object().add<MeshCollider>();
}

void InvinsibleObj::start() {
  for (Renderer* renderer : activeRenderersBelow(object())) renderer->renderQueue = 2002;
}

void FadeInFadeOut::start() {
  const std::vector<Renderer*> renderers = activeRenderersBelow(object());
  childMaterials.assign(renderers.begin(), renderers.end());
}

// Cancelling first keeps two fades from running at once. currentAlpha is kept, so a reversed fade
// goes on from the present level.
void FadeInFadeOut::beginFade(int direction) {
  cancelCalls();
  blend = 0;
  fading = direction;
  callEvery(timeStep, 0, [this] { CustomUpdate(); });
}

void FadeInFadeOut::CustomUpdate() {
  blend += timeStep;
  // With the defaults this is 0.05 / 4 = 0.0125, or about 80 steps from 0 to 1. A fade begun
  // halfway arrives early, and the clamp holds it there.
  const float step = timeStep / blendTime;
  currentAlpha = glm::clamp(currentAlpha + (fading >= 1 ? step : -step), 0.0f, 1.0f);
  for (const Ref<Renderer>& renderer : childMaterials)
    if (renderer) renderer->color.a = currentAlpha;
  if (blend >= blendTime) cancelCalls();
}

void WaterMovement::update() {
  constexpr double rockingRate = 0.2;
  constexpr float rockingReach = 0.05f;
  constexpr glm::dvec2 flowRate{0.2, 1.3};
  const double time = clock().time;
  waterSurface->textureOffset = Vec2(rockingReach * pingPong(float(rockingRate * time), 1));
  // Keeping only the fraction stops the offset from growing with time: after one second (0.2, 1.3)
  // becomes (0.2, 0.3).
  pipeWater->textureOffset = glm::fract(flowRate * time);
}

Routine destroyObjects::removeLater() {
  co_await seconds(timer);
  if (object) object->destroy();
}

void PrefabLightmapData::validate() {
  // awake() indexes the lightmaps unchecked and relies on this: two lightmaps allow only 0 and 1.
  for (const RendererInfo& info : m_RendererInfo)
    if (!info.renderer || info.lightmapIndex < 0 || info.lightmapIndex >= std::ssize(m_Lightmaps))
      throw ContentError("each entry of m_RendererInfo needs a renderer, and a lightmapIndex within m_Lightmaps");
}

void PrefabLightmapData::awake() {
  for (const RendererInfo& info : m_RendererInfo) {
    info.renderer->lightMap = m_Lightmaps[info.lightmapIndex];
    info.renderer->lightMapScaleOffset = info.lightmapOffsetScale;
  }
}

REGISTER_COMPONENTS(CombineMesh, CombineMesh2, InvinsibleObj, FadeInFadeOut, WaterMovement, destroyObjects,
                    PrefabLightmapData)

}  // namespace vetla
