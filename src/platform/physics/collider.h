#pragma once

#include "platform/assets/handles.h"
#include "platform/scene/component.h"

namespace vetla {

class RigidBody;

/// A solid shape or a trigger volume. It follows its object, and belongs to the nearest body at or above it.
class Collider : public Component {
 public:
  bool isTrigger = false;
  Vec3 center{0};

  SCENE_FIELDS(isTrigger, center)

  bool hasTag(std::string_view tag) const { return object().hasTag(tag); }
  Ref<RigidBody> body() const;
};

class BoxCollider : public Collider {
 public:
  Vec3 size{1};

  MORE_SCENE_FIELDS(Collider, size)
};

class SphereCollider : public Collider {
 public:
  float radius = 0.5f;

  MORE_SCENE_FIELDS(Collider, radius)
};

/// Upright in its object's space.
class CapsuleCollider : public Collider {
 public:
  float radius = 0.5f;
  float height = 2;

  MORE_SCENE_FIELDS(Collider, radius, height)
};

class MeshCollider : public Collider {
 public:
  Optional<Mesh> mesh;  ///< If unset, that of the object's Renderer.
  bool convex = false;

  MORE_SCENE_FIELDS(Collider, mesh, convex)

  void setConvex(bool isConvex);
};

}  // namespace vetla
