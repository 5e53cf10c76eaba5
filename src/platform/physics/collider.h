#pragma once

#include <vector>

#include "platform/assets/handles.h"
#include "platform/scene/component.h"

namespace vetla {

class RigidBody;
struct Fixture;

/// A collider's form at the scale of its object, about the collider's centre.
struct Geometry {
  enum class Kind { box, capsule, hull, mesh };

  Kind kind = Kind::box;
  Vec3 halfSize{0};  ///< Of a box or a capsule. A sphere is a capsule as tall as it is wide.
  Mesh mesh;
  Vec3 meshScale{1};
};

/// A solid shape or a trigger volume. It follows its object, and belongs to the nearest body at or above it.
class Collider : public Component {
 public:
  bool isTrigger = false;
  Vec3 center{0};

  SCENE_FIELDS(isTrigger, center)

  bool hasTag(std::string_view tag) const { return object().hasTag(tag); }
  Ref<RigidBody> body() const;
  Vec3 worldCenter() const { return object().matrix() * Vec4(center, 1); }
  virtual Geometry geometry() const = 0;
  /// Makes a change to any of the fields take effect.
  void reshape();
  /// See `Physics::ignoreCollision`.
  bool ignores(const Collider& other) const;

 private:
  friend class CharacterController;
  friend class Physics;
  friend class PhysicsWorld;

  void onEnable() override;
  void onDisable() override;
  void onMoved() override;

  Fixture* fixture_ = nullptr;
  std::vector<Ref<Collider>> ignored_;
};

class BoxCollider : public Collider {
 public:
  Vec3 size{1};

  MORE_SCENE_FIELDS(Collider, size)

  Geometry geometry() const override;
};

class SphereCollider : public Collider {
 public:
  float radius = 0.5f;

  MORE_SCENE_FIELDS(Collider, radius)

  Geometry geometry() const override;
};

/// Upright in its object's space.
class CapsuleCollider : public Collider {
 public:
  float radius = 0.5f;
  float height = 2;

  MORE_SCENE_FIELDS(Collider, radius, height)

  Geometry geometry() const override;
};

/// As a trigger, or on a body that falls, it is always convex.
class MeshCollider : public Collider {
 public:
  Optional<Mesh> mesh;  ///< If unset, that of the object's Renderer.
  bool convex = false;

  MORE_SCENE_FIELDS(Collider, mesh, convex)

  void setConvex(bool isConvex);
  Geometry geometry() const override;

 private:
  void validate() override;
  Mesh meshInUse() const;
};

/// The base of a component that walks its object about. The colliders at and below it set off triggers, but bodies
/// pass through them: nothing is flung, or trodden through the floor.
class Locomotion : public Component {};

}  // namespace vetla
