/*
 * Works out which rooms can be seen from the eye and what light falls at a point. From the room
 * around the eye, seenFrom goes on through doorway after doorway: at each, areaSeenThrough cuts
 * down the part of the view that is left or ends that run, and sightlinesThrough gathers the
 * planes that bound it in space. Nothing is kept from one call to the next.
 */
#include "platform/render/floor_plan.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace vetla {
namespace {

/// From this near a doorway, the eye is in it, and sees all that the room it stands in shows.
constexpr float inTheOpening = 0.4f;

/// The part of the view that a box covers, leaving out what is behind the eye.
ViewArea project(const Bounds& box, const Mat4& worldToClip) {
  constexpr float nearest = 0.01f;
  std::array<Vec4, 8> corners;
  for (int i = 0; i < 8; ++i)
    corners[i] = worldToClip * Vec4(glm::mix(box.min, box.max, glm::bvec3(i & 1, i & 2, i & 4)), 1);

  ViewArea area;
  const auto include = [&](Vec4 clip) { area = area.joined({Vec2(clip) / clip.w, Vec2(clip) / clip.w}); };
  // An edge that runs from in front of the eye to behind it is cut where w is 0.01, since dividing
  // by a w of zero or less would throw the point to the wrong place. Flipping one bit of i gives
  // the neighbour along one axis; from w 2 to w -1 the cut comes 1.99 / 3 of the way.
  for (int i = 0; i < 8; ++i) {
    const Vec4 corner = corners[i];
    if (corner.w < nearest) continue;
    include(corner);
    for (const int axis : {1, 2, 4})
      if (const Vec4 next = corners[i ^ axis]; next.w < nearest)
        include(glm::mix(corner, next, (corner.w - nearest) / (corner.w - next.w)));
  }
  return area;
}

}  // namespace

const Room* FloorPlan::roomAt(Vec3 point) const {
  const Room* nearest = nullptr;
  float least = INFINITY;
  for (const Room* room : rooms)
    if (const float distance = room->distanceTo(point); distance < least) {
      nearest = room;
      least = distance;
    }
  return nearest;
}

const Room* FloorPlan::ownerOf(const Object& object) const {
  for (const Object* above = &object; above; above = above->parent())
    for (const Room* room : rooms)
      if (&room->object() == above) return room;
  return nullptr;
}

std::vector<SeenRoom> FloorPlan::seenFrom(Vec3 eye, const Mat4& worldToClip) const {
  constexpr float farOutside = 2;
  std::vector<SeenRoom> seen;
  const Room* here = roomAt(eye);
  if (!here || here->distanceTo(eye) > farOutside) {
    for (const Room* room : rooms) seen.push_back({room, ViewArea::whole()});
    return seen;
  }

  seen.push_back({here, ViewArea::whole()});
  // Each run of doorways leads on by its own sightlines; a room seen through more than a few is drawn in all of the
  // part of the view that they cover, and so are the rooms seen through it.
  std::vector<Way> toVisit{{here, ViewArea::whole()}};
  for (std::size_t next = 0; next < toVisit.size(); ++next) {
    // A copy, since the push_back calls below may move the elements of toVisit.
    const Way from = toVisit[next];
    for (const Portal& portal : from.room->portals) {
      const ViewArea area = areaSeenThrough(portal, from, eye, worldToClip);
      if (area.empty()) continue;
      const Sightlines sightlines = sightlinesThrough(portal, from, eye);
      const auto beyond = std::ranges::find(seen, portal.to.get(), &SeenRoom::room);
      if (beyond == seen.end()) {
        seen.push_back({portal.to.get(), area});
        if (sightlines.count > 0) seen.back().ways.push_back(sightlines);
        toVisit.push_back({portal.to.get(), area, sightlines});
        continue;
      }
      const ViewArea joined = beyond->area.joined(area);
      // While the ways are few, a further run is followed with its own narrower area and
      // sightlines, not with the joined area.
      if (!beyond->ways.empty() && sightlines.count > 0 && int(beyond->ways.size()) < Frustum::mostWays) {
        beyond->area = joined;
        beyond->ways.push_back(sightlines);
        toVisit.push_back({portal.to.get(), area, sightlines});
        continue;
      }
      // Nothing new shows, so this run stops. That ends loops of doorways, such as one back to the
      // room around the eye, which has the whole view from the start.
      if (joined == beyond->area && beyond->ways.empty()) continue;
      beyond->area = joined;
      // With its ways dropped, the room must be visited again without sightlines, or the rooms
      // beyond would stay bounded by those of single runs.
      beyond->ways.clear();
      toVisit.push_back({portal.to.get(), joined});
    }
  }
  return seen;
}

ViewArea FloorPlan::areaSeenThrough(const Portal& portal, const Way& from, Vec3 eye, const Mat4& worldToClip) const {
  if (!portal.to) return {};
  const Bounds opening = portal.bounds();
  // Asked before direction and doors, so that within 0.4 of the opening neither the eye's side of
  // it nor a shut leaf hides the next room.
  if (opening.distanceTo(eye) < inTheOpening) return from.area;
  const bool leadsAway = glm::dot(opening.center() - eye, from.room->wayOut(portal)) > 0;
  Frustum inView(worldToClip, from.area);
  inView.narrow(from.sightlines, Mat4(1));
  if (!leadsAway || !inView.touches(opening) || isShut(portal)) return {};
  return project(opening, worldToClip).cutTo(from.area);
}

Sightlines FloorPlan::sightlinesThrough(const Portal& portal, const Way& from, Vec3 eye) const {
  // Nearer than this to the doorway's plane, the eye sees it edge on, and its edges make no planes to trust.
  constexpr float edgeOn = 0.05f;
  Sightlines sightlines;
  const Bounds opening = portal.bounds();
  const Vec3 size = opening.size(), middle = opening.center();
  // The thinnest side gives the axis along which the doorway is passed: a size of 0.1, 2, 1 gives
  // 0, so u is 1 and v is 2.
  const int across = size.x <= size.y && size.x <= size.z ? 0 : size.y <= size.z ? 1 : 2;
  if (opening.distanceTo(eye) >= inTheOpening && std::abs(eye[across] - middle[across]) > edgeOn) {
    const int u = (across + 1) % 3, v = (across + 2) % 3;
    std::array<Vec3, 4> corners{middle, middle, middle, middle};
    for (int i = 0; i < 4; ++i) {
      corners[i][u] = i == 1 || i == 2 ? opening.max[u] : opening.min[u];
      corners[i][v] = i >= 2 ? opening.max[v] : opening.min[v];
    }
    for (int i = 0; i < 4; ++i) {
      Vec3 normal = glm::cross(corners[i] - eye, corners[(i + 1) % 4] - eye);
      // Which way the cross product points depends on the eye's side of the doorway; turned like
      // this, each plane has the opening's middle on its positive side.
      if (glm::dot(normal, middle - eye) < 0) normal = -normal;
      sightlines.add(Vec4(normal, -glm::dot(normal, eye)));
    }
  }
  for (int i = 0; i < from.sightlines.count; ++i) sightlines.add(from.sightlines.planes[i]);
  return sightlines;
}

bool FloorPlan::isShut(const Portal& portal) const {
  bool hasDoor = false;
  for (const DoorLeaf* door : doors) {
    if (!door->standsIn(portal)) continue;
    // One open leaf is enough to see through, whatever the others do.
    if (!door->shut()) return false;
    hasDoor = true;
  }
  return hasDoor;
}

bool FloorPlan::leavesGaps(const Portal& portal) const {
  return isShut(portal) && std::ranges::any_of(doors, [&](const DoorLeaf* door) {
           return door->standsIn(portal) && !door->hangsIn(portal);
         });
}

AmbientCube FloorPlan::lightAt(Vec3 point) const {
  constexpr float blendDistance = 1.2f;
  const Room* room = roomAt(point);
  if (!room) return plainLight;

  AmbientCube light = room->lightAt(point);
  for (const Portal& portal : room->portals) {
    const float nearness = 1 - portal.bounds().distanceTo(point) / blendDistance;
    if (nearness <= 0 || !portal.to) continue;
    const AmbientCube beyond = portal.to->lightAt(point);
    const Vec3 wayOut = room->wayOut(portal);
    // Even sides face along an axis, odd ones against it. At 0.6 from the opening nearness is 0.5:
    // the side that faces straight out takes half its light from beyond, one square to it a
    // quarter, and the one that faces back none.
    for (int side = 0; side < int(light.size()); ++side) {
      const float facing = side % 2 == 0 ? wayOut[side / 2] : -wayOut[side / 2];
      light[side] = glm::mix(light[side], beyond[side], nearness * (1 + facing) / 2);
    }
  }
  return light;
}

}  // namespace vetla
