#pragma once

#include "platform/scene/fields.h"
#include "platform/scene/math.h"
#include "platform/scene/object.h"
#include "platform/scene/ref.h"
#include "platform/scene/registry.h"

namespace vetla {

class Engine;
class Scene;

/// A part of an object. The platform's components derive from this; the game's derive from Behaviour.
/// A copy of an object gets the scene fields of its components and nothing else.
class Component : public Entity {
 public:
  virtual ~Component() = default;

  Object& object() const { return *object_; }
  Scene& scene() const { return object_->scene(); }
  Engine& engine() const;
  const ComponentType& type() const { return *type_; }
  /// Another component of the same object.
  template <class T>
  T& get() const {
    return object_->get<T>();
  }

  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);
  /// Enabled, on an active object: between `onEnable` and `onDisable`.
  bool live() const { return live_; }
  /// Takes the component off its object at the end of the frame.
  void remove();

 protected:
  /// Once all fields in the scene are set, also on inactive objects and templates, but not on copies. Throw a
  /// ContentError for what is wrong; the loader adds the file and line.
  virtual void validate() {}
  /// When the object is first active, whether or not the component is enabled.
  virtual void awake() {}
  virtual void onEnable() {}
  virtual void onDisable() {}
  /// Only after `awake`.
  virtual void onDestroy() {}
  /// The object's world pose has changed since anyone last read it. Take note; read the pose later.
  virtual void onMoved() {}

 private:
  friend class Object;
  friend class Scene;
  friend class SceneBuilder;

  Object* object_ = nullptr;
  const ComponentType* type_ = nullptr;
  bool enabled_ = true;
  bool awake_ = false;
  bool live_ = false;
};

}  // namespace vetla
