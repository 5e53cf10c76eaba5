#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "platform/scene/math.h"
#include "platform/scene/ref.h"
#include "platform/scene/registry.h"

namespace vetla {

class Component;
class Scene;
struct Model;

inline constexpr std::string_view untagged = "Untagged";

/// A named, tagged place in the scene's tree, with components. The scene owns it.
class Object final : public Entity {
 public:
  Object(Scene& scene, std::string name);
  ~Object();

  Scene& scene() const { return scene_; }
  const std::string& name() const { return name_; }
  void setName(std::string name);
  std::string path() const;  ///< "Parent/Child"
  const std::string& tag() const { return tag_; }
  bool hasTag(std::string_view tag) const { return tag_ == tag; }
  void setTag(std::string_view tag);
  int layer() const { return layer_; }
  void setLayer(int layer) { layer_ = layer; }
  /// The model that this object was made from, if any.
  const std::shared_ptr<const Model>& model() const { return model_; }

  /// Switched on, and so are all its parents.
  bool active() const { return active_; }
  bool activeSelf() const { return activeSelf_; }
  bool inTemplate() const { return root().template_; }
  void setActive(bool active);
  /// Removes it and its children at the end of the frame in which `delay` is over.
  void destroy(float delay = 0);
  /// Only for an object without a parent.
  void keepAcrossScenes() { persistent_ = true; }

  Object* parent() const { return parent_; }
  const Object& root() const;
  int depth() const { return parent_ ? 1 + parent_->depth() : 1; }  ///< The number of names in its path.
  const std::vector<Object*>& children() const { return children_; }
  Object& child(std::size_t index) const;
  Object* findDescendant(std::string_view name) const;
  bool isInside(const Object& ancestor) const;  ///< An object is inside itself.
  /// Keeps the world pose.
  void setParent(Object* parent);

  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  /// Some behaviour of it has code for `callback`.
  bool answers(Callback callback) const { return (callbacks_ & unsigned(callback)) != 0; }
  template <class T>
  T* find() const {
    // A kind that nothing derives from is known by its registered type, without asking each component what it is.
    if constexpr (std::is_final_v<T>) {
      static const ComponentType* const wanted = findComponentType(typeid(T));
      if (wanted) return static_cast<T*>(findOfType(*wanted));
    }
    for (const auto& component : components_)
      if (auto* found = dynamic_cast<T*>(component.get())) return found;
    return nullptr;
  }
  /// Like `find`, but a missing component ends the callback as an absent reference does.
  template <class T>
  T& get() const {
    T* found = find<T>();
    if (!found) failMissing(typeid(T));
    return *found;
  }
  /// On this object and all below it, active or not.
  template <class T>
  std::vector<T*> findAllBelow() const {
    std::vector<T*> all;
    collect(all);
    return all;
  }
  template <class T>
  T& add() {
    return static_cast<T&>(add(typeid(T)));
  }

  Vec3 localPosition() const { return localPosition_; }
  Quat localRotation() const { return localRotation_; }
  Vec3 localAngles() const { return toAngles(localRotation_); }
  Vec3 localScale() const { return localScale_; }
  void setLocalPosition(Vec3 position);
  void setLocalRotation(Quat rotation);
  void setLocalAngles(Vec3 degrees) { setLocalRotation(fromAngles(degrees)); }
  void setLocalScale(Vec3 scale);

  Vec3 position() const { return world().matrix[3]; }
  Quat rotation() const { return world().rotation; }
  Vec3 scale() const { return world().scale; }
  const Mat4& matrix() const { return world().matrix; }
  Vec3 forward() const { return rotation() * worldForward; }
  Vec3 right() const { return rotation() * worldRight; }
  Vec3 up() const { return rotation() * worldUp; }
  Ray forwardRay() const { return {position(), forward()}; }
  float distanceTo(const Object& other) const { return glm::distance(position(), other.position()); }
  void setPosition(Vec3 position);
  void setRotation(Quat rotation);
  /// Takes the position and rotation of `place`.
  void moveTo(const Object& place);
  /// Switches it off, puts it there and switches it on: its routines end, and an agent forgets where it was going.
  void reappearAt(Vec3 position);
  void rotateLocal(Vec3 degrees) { setLocalRotation(localRotation_ * fromAngles(degrees)); }
  void rotateWorld(Vec3 degrees) { setRotation(fromAngles(degrees) * rotation()); }
  void lookAt(Vec3 point) { setRotation(lookRotation(point - position())); }

  /// A move made by the physics step under way, which is drawn spread over the time until the next one.
  void moveInStep(Vec3 position, Quat rotation);
  /// Where to draw the object: its matrix, less the part of the last step's move that is still to be shown.
  Mat4 drawnMatrix() const;

 private:
  Component* findOfType(const ComponentType& type) const;
  friend class Scene;
  friend class SceneBuilder;

  struct WorldPose {
    Mat4 matrix{1};
    Quat rotation = noRotation;
    Vec3 scale{1};
  };
  struct StepMove {
    std::uint64_t step = 0;
    Vec3 shift{0};
    Quat turn = noRotation;
  };

  template <class T>
  void collect(std::vector<T*>& all) const {
    for (const auto& component : components_)
      if (auto* found = dynamic_cast<T*>(component.get())) all.push_back(found);
    for (const Object* child : children_) child->collect(all);
  }
  const WorldPose& world() const {
    if (moved_) computeWorldPose();
    return world_;
  }
  void computeWorldPose() const;
  void markMoved();
  void link(Object* parent);
  Component& add(const std::type_info& type);
  Component& attach(const ComponentType& type);
  [[noreturn]] void failMissing(const std::type_info& type) const;

  Scene& scene_;
  std::string name_;
  std::string tag_{untagged};
  int layer_ = 0;
  bool activeSelf_ = true;
  bool active_ = false;
  bool template_ = false;  ///< The root of a template: never active.
  bool persistent_ = false;
  Object* parent_ = nullptr;
  std::vector<Object*> children_;
  std::vector<std::unique_ptr<Component>> components_;
  unsigned callbacks_ = 0;  ///< Those of all its components.
  std::shared_ptr<const Model> model_;

  Vec3 localPosition_{0};
  Quat localRotation_ = noRotation;
  Vec3 localScale_{1};
  mutable WorldPose world_;
  mutable bool moved_ = true;
  StepMove stepMove_;
};

void setActive(std::initializer_list<Ref<Object>> objects, bool active);

}  // namespace vetla
