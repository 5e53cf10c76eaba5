/*
 * Tells how far a room is, which way its portals lead and what light falls at a point in it, and
 * whether a door leaf is still where it started. Both kinds list themselves in the stage's floor
 * plan: a room while it is enabled, a door from `awake` until it is destroyed. Light is blended
 * from a grid of baked probes, which are decoded from their picture when first needed.
 */
#include "platform/render/room.h"

#include <fmt/core.h>

#include <algorithm>

#include "platform/app/engine.h"
#include "platform/assets/model.h"
#include "platform/render/graphics.h"
#include "platform/render/renderer.h"
#include "platform/render/stage.h"

namespace vetla {
namespace {

constexpr int sides = std::tuple_size_v<AmbientCube>;

// Six neighbouring pixels in a row make one probe, one for each side, and `validate` holds the
// width to a multiple of six. In a picture 12 wide, pixel 15 is side 3 of probe 2.
std::vector<AmbientCube> decode(const Pixels& pixels) {
  std::vector<AmbientCube> probes(pixels.width / sides * pixels.height);
  for (int i = 0; i < pixels.width * pixels.height; ++i) {
    const Color stored = pixels.at(i % pixels.width, i / pixels.width);
    probes[i / sides][i % sides] = Vec3(stored.r, stored.g, stored.b) * storedLightGain;
  }
  return probes;
}

/// A probe that is black all round lies inside a wall or a piece of furniture.
bool isBuried(const AmbientCube& probe) {
  constexpr float black = 0.03f;
  return std::ranges::all_of(probe, [](Vec3 light) { return std::max({light.r, light.g, light.b}) < black; });
}

}  // namespace

float Room::distanceTo(Vec3 point) const {
  float nearest = INFINITY;
  for (const Bounds& volume : volumes) nearest = std::min(nearest, volume.distanceTo(point));
  return nearest;
}

bool Room::touches(const Bounds& box) const {
  return std::ranges::any_of(volumes, [&](const Bounds& volume) { return volume.overlaps(box); });
}

Vec3 Room::wayOut(const Portal& portal) const {
  const Vec3 size = portal.bounds().size(), center = portal.bounds().center();
  // The thinnest side of the portal's box is the way through it. Of its two directions, the one
  // whose point lies farther from this room's volumes leads out.
  const Vec3 axis = size.x <= std::min(size.y, size.z) ? worldRight : size.y <= size.z ? worldUp : worldForward;
  return distanceTo(center + axis) >= distanceTo(center - axis) ? axis : -axis;
}

AmbientCube Room::lightAt(Vec3 point) const {
  // Buried probes would darken things near walls. The weight isn't 0, so that a point with only
  // buried probes around it still has a total to divide by.
  constexpr float buriedWeight = 0.001f;
  if (!probes.picture) return plainLight;

  const Vec3 last = probes.count - 1.0f;
  // The position counted in probes. Points outside the grid take the light at its edge.
  const Vec3 place = glm::clamp((point - probes.min) / probes.spacing, Vec3(0), last);
  AmbientCube light{};
  float total = 0;
  for (int corner = 0; corner < 8; ++corner) {
    const Vec3 cell = glm::floor(place) + Vec3(corner & 1, corner >> 1 & 1, corner >> 2);
    // At 2.25 along an axis, probes 2 and 3 count 0.75 and 0.25. At the last probe the neighbour
    // past the end counts 0, so clamping its index below changes nothing.
    const Vec3 nearness = 1.0f - glm::abs(cell - place);
    const AmbientCube& sample = probe(glm::min(cell, last));
    const float weight = nearness.x * nearness.y * nearness.z * (isBuried(sample) ? buriedWeight : 1);
    for (int side = 0; side < sides; ++side) light[side] += sample[side] * weight;
    total += weight;
  }
  for (Vec3& side : light) side /= total;
  return light;
}

// x runs fastest, then y, then z: in a grid of 4 by 3 by 2, cell (1, 2, 1) is probe (1 * 3 + 2) *
// 4 + 1 = 21. The decoded probes are kept, so a later change to the picture isn't noticed.
const AmbientCube& Room::probe(glm::ivec3 cell) const {
  if (decodedProbes_.empty()) decodedProbes_ = decode(probes.picture->pixels());
  const glm::ivec3 count = probes.count;
  return decodedProbes_.at((cell.z * count.y + cell.y) * count.x + cell.x);
}

void Room::validate() {
  if (volumes.empty() || std::ranges::any_of(volumes, &Bounds::empty))
    throw ContentError("a room needs volumes, each with its min below its max");
  if (!probes.picture) return;
  const Vec3 count = probes.count;
  // One comparison catches fractions, zeros and negatives: 2.5 is held against 2, and 0 against 1.
  if (glm::max(glm::floor(count), 1.0f) != count || glm::any(glm::lessThanEqual(probes.spacing, Vec3(0))))
    throw ContentError("the probes' count must be whole numbers, and both it and their spacing above 0");
  const Vec2 needed(count.x * sides, count.y * count.z);
  if (probes.picture->size() != needed)
    throw ContentError(fmt::format("{} must be {} by {} pixels for this many probes; bake the room again",
                                   probes.picture->name(), needed.x, needed.y));
}

void Room::onEnable() { engine().graphics().stage().floorPlan.rooms.push_back(this); }

void Room::onDisable() { std::erase(engine().graphics().stage().floorPlan.rooms, this); }

bool DoorLeaf::shut() const {
  constexpr float slack = 0.003f;
  // The turn since rest. The length of its x, y and z is the sine of half the angle, so the slack
  // allows about 0.006 radians, a third of a degree.
  const Quat turn = glm::inverse(restRotation_) * object().rotation();
  return live() && glm::distance(object().position(), restPosition_) < slack &&
         glm::length(Vec3(turn.x, turn.y, turn.z)) < slack;
}

bool DoorLeaf::standsIn(const Portal& portal) const {
  // As a bookcase does.
  constexpr float standingOff = 0.35f;
  // Goes by the bounds at rest, so a door that has swung open still belongs to its portal.
  return hangsIn(portal) || restBounds_.grown(standingOff).overlaps(portal.bounds());
}

bool DoorLeaf::hangsIn(const Portal& portal) const {
  constexpr float wallThickness = 0.6f;
  return portal.bounds().distanceTo(restBounds_.center()) < wallThickness;
}

void DoorLeaf::awake() {
  restPosition_ = object().position();
  restRotation_ = object().rotation();
  // Grows from a single point, which is all that a leaf without meshes has.
  restBounds_ = {restPosition_, restPosition_};
  for (const Renderer* part : object().findAllBelow<Renderer>())
    if (part->mesh) restBounds_.include(Bounds{part->mesh->min, part->mesh->max}.transformed(part->object().matrix()));
  engine().graphics().stage().floorPlan.doors.push_back(this);
}

void DoorLeaf::onDestroy() { std::erase(engine().graphics().stage().floorPlan.doors, this); }

REGISTER_COMPONENTS(Room, DoorLeaf)

}  // namespace vetla
