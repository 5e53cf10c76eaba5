#pragma once

#include <string_view>
#include <vector>

#include "platform/scene/fields.h"

namespace vetla {

class Scene;

/// Every object with the last name of `path` that lies, however deep, below objects with the names before it.
std::vector<Object*> objectsAtPath(const Scene& scene, std::string_view path);

/// Reads fields as seen from one object: a name means the nearest object that bears it.
class SceneContext : public FieldContext {
 public:
  explicit SceneContext(Object& owner) : owner_(owner) {}

  Assets& assets() override;
  Object& owner() override { return owner_; }
  Entity* resolve(const Value& path, const RefKind& kind) override;

 protected:
  /// Null if there is no such object, or it lacks the component.
  Entity* tryResolve(const Value& path, const RefKind& kind) const;

 private:
  Object* nearest(const Value& path, bool isTemplate) const;
  Object* follow(std::string_view relativePath) const;

  Object& owner_;
};

}  // namespace vetla
