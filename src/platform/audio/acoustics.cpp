#include "platform/audio/acoustics.h"

#include <algorithm>

#include "platform/render/floor_plan.h"

namespace vetla {

namespace {

/// A sound dulls with its detour: how much longer its way through the openings is than the straight line.
constexpr float unnoticedDetour = 1.5f, longestDetour = 20;
constexpr float shutDoorDetour = 12;

}  // namespace

Acoustics::Acoustics(const FloorPlan& plan, Vec3 ears) : plan_(plan), ears_(ears) {
  if (const Room* here = plan.roomAt(ears)) mouths_.push_back({here, ears, 0});
  for (std::size_t next = 0; next < mouths_.size(); ++next) {
    const Mouth from = mouths_[next];
    for (const Portal& portal : from.room->portals) {
      if (!portal.to) continue;
      const Vec3 opening = glm::clamp(from.point, portal.min, portal.max);
      const Mouth beyond{portal.to.get(), opening, from.wayFrom(opening) + (plan.isShut(portal) ? shutDoorDetour : 0)};
      if (isShortCut(beyond)) mouths_.push_back(beyond);
    }
  }
}

bool Acoustics::isShortCut(const Mouth& mouth) const {
  constexpr float worthwhile = 0.1f;
  if (mouth.wayToEars - glm::distance(mouth.point, ears_) > longestDetour) return false;
  return std::ranges::none_of(mouths_, [&](const Mouth& known) {
    return known.room == mouth.room && known.wayFrom(mouth.point) < mouth.wayToEars + worthwhile;
  });
}

float Acoustics::mufflingAt(Vec3 point) const {
  // What lies on a floor belongs to the room above it, and a door to the rooms on both sides.
  constexpr float lift = 0.6f, halfWall = 0.3f;
  if (mouths_.empty()) return 0;
  point.y += lift;
  const float reach = plan_.roomAt(point)->distanceTo(point) + halfWall;

  float way = INFINITY;
  for (const Mouth& mouth : mouths_)
    if (mouth.room->distanceTo(point) <= reach) way = std::min(way, mouth.wayFrom(point));
  const float detour = way - glm::distance(point, ears_);
  return glm::clamp((detour - unnoticedDetour) / (longestDetour - unnoticedDetour), 0.0f, 1.0f);
}

}  // namespace vetla
