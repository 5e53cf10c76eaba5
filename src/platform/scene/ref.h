#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <utility>

namespace vetla {

class Entity;

/// What references hold in place of a pointer. It outlives its entity, and remembers what it was called.
struct Lifeline {
  Entity* entity = nullptr;
  std::string lastName;
};

/// Something a reference can point at: an object or a component.
class Entity {
 public:
  Entity(const Entity&) = delete;
  Entity& operator=(const Entity&) = delete;

 protected:
  Entity() : lifeline_(std::make_shared<Lifeline>(Lifeline{this, {}})) {}
  ~Entity() { lifeline_->entity = nullptr; }
  void becomeAbsent(std::string lastName) { *lifeline_ = {nullptr, std::move(lastName)}; }

 private:
  friend class AnyRef;
  std::shared_ptr<Lifeline> lifeline_;
};

/// Ends the callback or routine that used something absent. The scene catches it and logs it once.
struct AbsentReference {
  const void* reference = nullptr;  ///< By its address the scene can tell which field it was.
  std::string problem;
};

class AnyRef {
 public:
  explicit operator bool() const { return entity() != nullptr; }
  Entity* entity() const { return lifeline_ ? lifeline_->entity : nullptr; }
  void pointAt(const Entity* entity) { lifeline_ = entity ? entity->lifeline_ : nullptr; }
  bool operator==(const AnyRef& other) const { return entity() == other.entity(); }

 protected:
  Entity& require() const {
    if (!*this) failAbsent();
    return *lifeline_->entity;
  }

 private:
  [[noreturn]] void failAbsent() const;
  std::shared_ptr<Lifeline> lifeline_;
};

/// A reference to an object or component that never dangles: once its target is removed it tests false, and using it
/// ends the callback. As a scene field it must be set. `T` may be incomplete where the field is declared.
template <class T>
class Ref : public AnyRef {
 public:
  Ref() = default;
  Ref(T* target) { pointAt(target); }
  Ref(T& target) { pointAt(&target); }
  template <class Derived>
  requires(!std::same_as<Derived, T> && std::derived_from<Derived, T>) Ref(const Ref<Derived>& other) : AnyRef(other) {}

  T* get() const { return static_cast<T*>(entity()); }
  T& operator*() const { return static_cast<T&>(require()); }
  T* operator->() const { return &**this; }
};

/// A reference, sound or picture that the scene may leave unset.
template <class Field>
struct Optional : Field {
  using Field::Field;
  Optional() = default;
  Optional(const Field& value) : Field(value) {}
};

template <class T>
using OptionalRef = Optional<Ref<T>>;

class Object;

/// An object that is only there to be copied, with `Scene::place`.
struct Template : Ref<Object> {};

}  // namespace vetla
