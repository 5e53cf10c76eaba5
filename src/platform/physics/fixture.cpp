#include "platform/physics/fixture.h"

#include <algorithm>

namespace vetla {
namespace {

/// A fixture may move this far before the tree has to be rearranged.
constexpr float slack = 0.2f;
constexpr float longestRay = 1000;

template <class Action>
struct Visitor : btDbvt::ICollide {
  explicit Visitor(Action action) : visit(action) {}
  void Process(const btDbvtNode* leaf) override { visit(*static_cast<Fixture*>(leaf->data)); }

  Action visit;
};

}  // namespace

void FixtureTree::place(Fixture& fixture) {
  Aabb bounds = fixture.bounds;
  if (fixture.leaf) {
    tree_.update(fixture.leaf, bounds, slack);
  } else {
    fixture.leaf = tree_.insert(bounds, &fixture);
    ++untidyLeaves_;
  }
}

void FixtureTree::tidy() const {
  // A tree grown a leaf at a time can be three times as deep as it need be, and every ray pays for the depth.
  constexpr int share = 8, fewest = 16;
  if (untidyLeaves_ < fewest || untidyLeaves_ * share < tree_.m_leaves) return;
  tree_.optimizeTopDown();
  untidyLeaves_ = 0;
}

void FixtureTree::remove(Fixture& fixture) {
  if (fixture.leaf) tree_.remove(fixture.leaf);
  fixture.leaf = nullptr;
}

std::vector<Fixture*> FixtureTree::within(const Aabb& region) const {
  tidy();
  std::vector<Fixture*> found;
  Visitor visitor([&](Fixture& fixture) {
    if (Intersect(fixture.bounds, region)) found.push_back(&fixture);
  });
  tree_.collideTVNoStackAlloc(tree_.m_root, region, stack_, visitor);
  std::ranges::sort(found, {}, &Fixture::id);
  return found;
}

std::optional<RayHit> FixtureTree::cast(const Ray& ray, float maxDistance, const Filter& accepts) const {
  tidy();
  maxDistance = std::min(maxDistance, longestRay);
  std::optional<RayHit> nearest;
  std::uint64_t nearestId = 0;
  Visitor visitor([&](Fixture& fixture) {
    if (!accepts(fixture)) return;
    const std::optional<RayHit> hit = fixture.shape->cast(ray, maxDistance, fixture.pose);
    // Of two hit as near, the one that came alive first, whatever the shape of the tree.
    if (!hit || (nearest && std::pair(hit->distance, fixture.id) >= std::pair(nearest->distance, nearestId))) return;
    nearest = hit;
    nearest->collider = &fixture.collider;
    nearestId = fixture.id;
  });

  btVector3 inverse;
  unsigned signs[3];
  for (int axis = 0; axis < 3; ++axis) {
    inverse[axis] = ray.direction[axis] == 0 ? BT_LARGE_FLOAT : 1 / ray.direction[axis];
    signs[axis] = inverse[axis] < 0;
  }
  // The margin keeps a ray that runs exactly along the seam between two boxes from missing both.
  const btVector3 margin(0.001f, 0.001f, 0.001f);
  tree_.rayTestInternal(tree_.m_root, toBullet(ray.origin), toBullet(ray.origin + ray.direction * maxDistance), inverse,
                        signs, maxDistance, -margin, margin, stack_, visitor);
  return nearest;
}

}  // namespace vetla
