#pragma once

#include <memory>
#include <optional>

#include "platform/physics/collider.h"

namespace vetla {

class PhysicsWorld;

/// Bit n stands for layer n.
using LayerMask = int;
inline constexpr LayerMask allLayers = ~0;
/// All but layer 2, which is for things that rays should pass by.
inline constexpr LayerMask defaultRayLayers = ~(1 << 2);

struct RayHit {
  Collider* collider = nullptr;
  Vec3 point{0}, normal{0};
  float distance = 0;

  /// The owner of the collider.
  Object& object() const { return collider->object(); }
};

class Physics {
 public:
  static constexpr Vec3 gravity{0, -9.81f, 0};

  Physics();
  ~Physics();

  // Rays skip triggers and the colliders they start in, and see a move or a switch at once.
  std::optional<RayHit> raycast(const Ray& ray, float maxDistance, LayerMask layers = allLayers);
  std::optional<RayHit> linecast(Vec3 from, Vec3 to, LayerMask layers = allLayers);
  /// The same, passing by one collider wherever the ray starts: for a ray from an eye inside its own body.
  std::optional<RayHit> raycastPast(const Collider& own, const Ray& ray, float maxDistance,
                                    LayerMask layers = allLayers);
  /// Sees only what never moves: the floors, walls and fixed furniture.
  std::optional<RayHit> raycastScenery(const Ray& ray, float maxDistance);

  /// Lets two solid colliders pass through each other, or stops that. Triggers go on firing.
  void ignoreCollision(Collider& a, Collider& b, bool ignore = true);

  /// Simulates one step, then tells the behaviours of triggers entered, stayed in and left.
  void step();

 private:
  friend PhysicsWorld& worldOf(const Component& component);

  std::optional<RayHit> castPast(const Collider* own, const Ray& ray, float maxDistance, LayerMask layers);

  std::unique_ptr<PhysicsWorld> world_;
};

}  // namespace vetla
