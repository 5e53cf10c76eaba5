/*
 * Uncovers the hollow in a tray of sliding plates by touching as few of them as possible. The tray
 * is read once into bit masks, one for each plate, and a breadth-first search over these finds the
 * touches, which are then tapped on the screen in order. The search foretells each move by itself,
 * so its rule for where a touched plate goes must match how the plates really slide.
 */
#include "pilot/sliding_plates.h"

#include <deque>
#include <set>

#include "house/traps/sliding_plates.h"
#include "pilot/walker.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "platform/render/graphics.h"

namespace vetla {
namespace {

constexpr int side = 4;
constexpr float cellSize = 0.5f;
/// From here the whole tray is clear of the stick and the buttons.
constexpr float viewingDistance = 3.4f;

/// A bit for each cell, row by row from the top left.
using Cells = unsigned;
using Layout = std::vector<Cells>;
constexpr Cells topRow = 0x000f, bottomRow = 0xf000, leftColumn = 0x1111, rightColumn = 0x8888;

Cells cellAt(const Object& tray, Vec3 point) {
  // The column counts against the tray's x: a local point at x 0.75, z -0.75 becomes 1.5 and -1.5,
  // so column 0, row 0, bit 0. Points must lie within the tray.
  const Vec3 local = Vec3(glm::inverse(tray.matrix()) * Vec4(point, 1)) / cellSize;
  return 1u << (int(side / 2.0f + local.z) * side + int(side / 2.0f - local.x));
}

Cells cellsUnder(const Object& tray, const Object& plate) {
  // A plate one cell long gives zero here, so both ends name the same cell.
  const Vec3 toEnd{0, 0, (plate.get<BoxCollider>().size.z - cellSize) / 2};
  return cellAt(tray, plate.matrix() * Vec4(toEnd, 1)) | cellAt(tray, plate.matrix() * Vec4(-toEnd, 1));
}

Cells covered(const Layout& layout) {
  Cells all = 0;
  for (const Cells plate : layout) all |= plate;
  return all;
}

/// A long plate only moves along its length.
Cells afterTouch(Cells plate, Cells others) {
  const bool wide = plate & plate >> 1, tall = plate & plate >> side;
  // Up, right, down, left: the first free way wins, and 0 marks a barred one. A tall 0x0011 in the
  // top left corner can only go down, to 0x0110.
  const Cells ways[] = {wide || plate & topRow ? 0 : plate >> side, tall || plate & rightColumn ? 0 : plate << 1,
                        wide || plate & bottomRow ? 0 : plate << side, tall || plate & leftColumn ? 0 : plate >> 1};
  for (const Cells moved : ways)
    if (moved && !(moved & others)) return moved;
  return plate;
}

std::vector<std::size_t> fewestTouches(const Layout& start, Cells hollow) {
  std::deque<std::pair<Layout, std::vector<std::size_t>>> queue{{start, {}}};
  for (std::set<Layout> seen{start}; !queue.empty(); queue.pop_front()) {
    // These references outlast the additions below, since a deque's elements stay put when it
    // grows at its end.
    const auto& [layout, touches] = queue.front();
    if (!(covered(layout) & hollow)) return touches;
    for (std::size_t i = 0; i < layout.size(); ++i) {
      Layout next = layout;
      next[i] = afterTouch(layout[i], covered(layout) & ~layout[i]);
      if (seen.insert(next).second) queue.emplace_back(next, touches).second.push_back(i);
    }
  }
  throw PilotError("the sliding plates can't be solved from here");
}

}  // namespace

void solveSlidingPlates(Pilot& pilot) {
  const Object& tray = pilot.object("PlateTray");
  const Vec3 hollow = pilot.object("PlateHollow").position() + tray.up() * 0.1f;
  pilot.walker().walkTo(hollow + glm::normalize(horizontal(tray.forward())) * viewingDistance - worldUp, 0.3f);
  pilot.face(hollow);
  pilot.wait(0.1f);

  std::vector<const Object*> plates;
  Layout layout;
  for (const Object* child : tray.children()) {
    if (!child->find<plattaflyttas>()) continue;
    plates.push_back(child);
    layout.push_back(cellsUnder(tray, *child));
  }
  const Camera& camera = *pilot.engine().graphics().mainCamera();
  for (const std::size_t plate : fewestTouches(layout, cellAt(tray, hollow))) {
    // Asked anew for each touch, as earlier touches may have moved this plate.
    const Vec3 top = plates[plate]->get<Collider>().worldCenter();
    pilot.tapAt(Vec2(camera.worldToViewport(top)) * pilot.engine().screenSize(), 0.2f);
  }
}

}  // namespace vetla
