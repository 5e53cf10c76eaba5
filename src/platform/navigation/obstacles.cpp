/*
 * Tells obstacles at rest from those on the move. In each step watch compares them with their
 * recorded footprints and counts down to rest; carveInto then hands the mesh those that carve and
 * are at rest, if anything has changed. The questions at the end are about the others: swingsAt
 * about those still counting down, holdsBetween and doorBetween about those that don't carve.
 */
#include "platform/navigation/obstacles.h"

#include <algorithm>
#include <utility>

namespace vetla {
namespace {

constexpr int stepsToRest = 10;
constexpr float leastShift = 0.05f;
constexpr float leastDoorHeight = 2;

Footprint footprintOf(const NavObstacle& obstacle) {
  return Footprint::around(obstacle.object(), obstacle.center, obstacle.size);
}

}  // namespace

void Obstacles::add(NavObstacle& obstacle) {
  // The count starts at 0, so a new obstacle is carved without a wait.
  entries_.push_back({&obstacle, footprintOf(obstacle), obstacle.carving});
  changed_ = true;
}

void Obstacles::remove(NavObstacle& obstacle) {
  std::erase_if(entries_, [&](const Entry& entry) { return entry.obstacle == &obstacle; });
  changed_ = true;
}

void Obstacles::watch() {
  for (Entry& entry : entries_) {
    const Footprint now = footprintOf(*entry.obstacle);
    const bool wasCarved = entry.carving && entry.stepsUntilRest == 0;
    // The recorded footprint stays until the shift exceeds 0.05, so slow movement adds up: at 0.02
    // a step, the third step starts the count again.
    if (entry.carving != entry.obstacle->carving || now.shiftFrom(entry.footprint) > leastShift)
      entry = {entry.obstacle, now, entry.obstacle->carving, stepsToRest};
    else if (entry.stepsUntilRest > 0)
      --entry.stepsUntilRest;
    changed_ = changed_ || wasCarved != (entry.carving && entry.stepsUntilRest == 0);
  }
}

void Obstacles::carveInto(NavMesh& mesh) {
  if (!std::exchange(changed_, false)) return;
  std::vector<Footprint> carved;
  for (const Entry& entry : entries_)
    if (entry.carving && entry.stepsUntilRest == 0) carved.push_back(entry.footprint);
  mesh.carve(std::move(carved));
}

bool Obstacles::swingsAt(Vec3 point, float margin) const {
  return std::ranges::any_of(entries_, [&](const Entry& entry) {
    return entry.carving && entry.stepsUntilRest > 0 && entry.footprint.meets(point, margin);
  });
}

bool Obstacles::holdsBetween(Vec3 from, Vec3 to) const {
  return std::ranges::any_of(entries_, [&](const Entry& entry) {
    return entry.obstacle->holdsAgents && !entry.carving && entry.footprint.crossedBy(from, to);
  });
}

// The result points into the entries, so use it before the next add, remove or watch.
const Footprint* Obstacles::doorBetween(Vec3 from, Vec3 to) const {
  for (const Entry& entry : entries_) {
    const Footprint& door = entry.footprint;
    if (!entry.carving && 2 * door.halfSize.y >= leastDoorHeight && door.crossedBy(from, to)) return &door;
  }
  return nullptr;
}

}  // namespace vetla
