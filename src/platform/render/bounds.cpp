/*
 * Boxes are tested against planes stored as Vec4s, where a point is inside if its dot product with
 * the plane is not negative. The constructor takes six from the projection, narrow adds sightlines
 * to planes_ or ways_, and touches needs all the planes in use and, where there are ways, one
 * whole way.
 */
#include "platform/render/bounds.h"

#include <algorithm>

namespace vetla {

Bounds Bounds::transformed(const Mat4& matrix) const {
  // Summing the absolute columns gives the upright box around the turned one: a cube of side 2
  // turned 45 degrees about one axis reaches 0.71 + 0.71 = 1.41 along the other two.
  const Vec3 middle = matrix * Vec4(center(), 1);
  Vec3 reach{0};
  for (int axis = 0; axis < 3; ++axis) reach += glm::abs(Vec3(matrix[axis])) * (size()[axis] / 2);
  return {middle - reach, middle + reach};
}

Frustum::Frustum(const Mat4& toClip, const ViewArea& area) {
  const Mat4 rows = glm::transpose(toClip);
  const Vec4 x = rows[0], y = rows[1], z = rows[2], w = rows[3];
  planes_ = {x - area.min.x * w, area.max.x * w - x, y - area.min.y * w, area.max.y * w - y, w + z, w - z};
}

void Frustum::narrow(const Sightlines& sightlines, const Mat4& toWorld) {
  // dot(plane, M * v) equals dot(transpose(M) * plane, v), so no inverse is needed.
  const Mat4 toLocal = glm::transpose(toWorld);
  for (int i = 0; i < sightlines.count && count_ < int(planes_.size()); ++i)
    planes_[count_++] = toLocal * sightlines.planes[i];
}

void Frustum::narrow(std::span<const Sightlines> ways, const Mat4& toWorld) {
  if (ways.size() == 1) return narrow(ways.front(), toWorld);
  // Too many ways leave the frustum wider, which hides nothing that shows.
  if (ways.size() > ways_.size()) return;
  const Mat4 toLocal = glm::transpose(toWorld);
  for (const Sightlines& way : ways) {
    Sightlines& local = ways_[wayCount_++];
    for (int i = 0; i < way.count; ++i) local.add(toLocal * way.planes[i]);
  }
}

Frustum Frustum::atAnyDepth(const Mat4& toClip, const ViewArea& area) {
  Frustum frustum(toClip, area);
  // The sides all meet at the eye, so together they leave out what is behind it.
  frustum.planes_[4] = frustum.planes_[5] = Vec4(0, 0, 0, 1);
  return frustum;
}

bool Frustum::touches(const Bounds& box) const {
  const Vec4 middle(box.center(), 1);
  const Vec3 reach = box.size() / 2.0f;
  // The corner farthest along the plane's normal decides: a centre at -1 with a reach of 1.5 gives
  // 0.5, so the box passes.
  const auto inFront = [&](Vec4 plane) {
    return glm::dot(plane, middle) + glm::dot(glm::abs(Vec3(plane)), reach) >= 0;
  };
  const auto between = [&](const Sightlines& way) {
    return std::all_of(way.planes.begin(), way.planes.begin() + way.count, inFront);
  };
  return std::all_of(planes_.begin(), planes_.begin() + count_, inFront) &&
         (wayCount_ == 0 || std::any_of(ways_.begin(), ways_.begin() + wayCount_, between));
}

}  // namespace vetla
