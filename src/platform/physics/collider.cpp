/*
 * Works out each collider's form from its fields and its object's scale, and passes its coming,
 * going and moving on to the PhysicsWorld. A changed field has no effect there until `reshape`
 * marks the fixture.
 */
#include "platform/physics/collider.h"

#include <algorithm>

#include "platform/physics/physics_world.h"
#include "platform/render/renderer.h"

namespace vetla {

Ref<RigidBody> Collider::body() const {
  // The search starts at the collider's own object, so a body there wins over one further up.
  for (const Object* above = &object(); above; above = above->parent())
    if (RigidBody* body = above->find<RigidBody>()) return body;
  return {};
}

void Collider::reshape() {
  if (fixture_) worldOf(*this).markChanged(*fixture_);
}

bool Collider::ignores(const Collider& other) const {
  return std::ranges::any_of(ignored_, [&](const Ref<Collider>& ignored) { return ignored.get() == &other; });
}

void Collider::onEnable() { worldOf(*this).add(*this); }

void Collider::onDisable() { worldOf(*this).remove(*this); }

void Collider::onMoved() {
  if (fixture_) worldOf(*this).markMoved(*fixture_);
}

Geometry BoxCollider::geometry() const { return {Geometry::Kind::box, glm::abs(size * object().scale()) / 2.0f}; }

Geometry SphereCollider::geometry() const {
  const Vec3 scale = glm::abs(object().scale());
  // The largest scale counts on every axis: radius 0.5 at scale (1, 2, 1) gives half sizes of 1.
  return {Geometry::Kind::capsule, Vec3(radius * std::max({scale.x, scale.y, scale.z}))};
}

Geometry CapsuleCollider::geometry() const {
  const Vec3 scale = glm::abs(object().scale());
  const float width = radius * std::max(scale.x, scale.z);
  // Half the height is at least the width, so a capsule that is too short becomes a sphere.
  return {Geometry::Kind::capsule, {width, std::max(width, height * scale.y / 2), width}};
}

void MeshCollider::setConvex(bool isConvex) {
  convex = isConvex;
  reshape();
}

Geometry MeshCollider::geometry() const {
  const Mesh source = meshInUse();
  if (!source) return {};
  return {convex || isTrigger ? Geometry::Kind::hull : Geometry::Kind::mesh, Vec3(0), source, object().scale()};
}

void MeshCollider::validate() {
  if (!meshInUse()) throw ContentError("a MeshCollider has no mesh: set `mesh`, or give the object a model");
}

Mesh MeshCollider::meshInUse() const {
  const Renderer* renderer = object().find<Renderer>();
  // Its own mesh comes first. With neither that nor a Renderer the result is empty, which
  // `validate` refuses.
  const Mesh& source = mesh || !renderer ? mesh : renderer->mesh;
  return source;
}

REGISTER_COMPONENTS(BoxCollider, SphereCollider, CapsuleCollider, MeshCollider)

}  // namespace vetla
