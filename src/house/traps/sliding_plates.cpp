/*
 * Moves a plate of the sliding puzzle by one cell when it is tapped. Zones at the plate's edges
 * keep its four flags up to date as tagged neighbours come and go, and the tap only reads them.
 */
#include "house/traps/sliding_plates.h"

#include "platform/app/log.h"
#include "platform/audio/audio.h"
#include "platform/input/input.h"
#include "platform/physics/physics.h"
#include "platform/render/camera.h"
#include "platform/render/graphics.h"
#include "player/reach.h"

namespace vetla {
namespace {

constexpr std::string_view plateTag = "platta";
constexpr float cellSize = 0.5f;
constexpr float touchReach = 8;

}  // namespace

void plattaflyttas::MovePlatta() {
  if (!Upp && !H && !Ner && !V) return;
  // The first free way wins, in the order Upp, H, Ner, V. With only H set, the plate moves 0.5
  // against worldRight in its parent's space.
  const Vec3 way = Upp ? -worldForward : H ? -worldRight : Ner ? worldForward : worldRight;
  object().setLocalPosition(object().localPosition() + way * cellSize);
  audio().playAtPoint(flyttaPlatta, object().position());
}

void PlateEdge::onTriggerEnter(Collider& other) {
  // The reference leads straight to the plate's own flag, so each subclass only has to pick which
  // one.
  if (other.hasTag(plateTag)) wayIsFree() = false;
}

void PlateEdge::onTriggerExit(Collider& other) {
  if (other.hasTag(plateTag)) wayIsFree() = true;
}

void movePlatta::update() {
  for (const Touch& touch : input().touches()) {
    const Camera* camera = graphics().mainCamera();
    // Only the start of a touch counts, so a finger held down moves a plate once.
    if (touch.phase != TouchPhase::began || !camera) continue;
    const auto hit = lookFrom(camera->object(), camera->screenPointToRay(touch.position), touchReach, defaultRayLayers);
    if (!hit || !hit->object().hasTag(plateTag)) continue;
    // The tray's rim has the tag too, so that it stops the plates.
    if (auto* plate = hit->object().find<plattaflyttas>()) plate->MovePlatta();
    log::info("Moving platta");
  }
}

REGISTER_COMPONENTS(plattaflyttas, TriggerU, TriggerH, TriggerN, TriggerV, movePlatta)

}  // namespace vetla
