#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "platform/scene/fields.h"
#include "platform/scene/routine.h"

/// Names the methods that a button, a clip event or a tool may call: `SCENE_METHODS(&Footsteps::step)`. Each takes
/// nothing or one argument of a field type. One that is a routine is started on its own component.
#define SCENE_METHODS(...)               \
  template <class List>                  \
  static void listMethods(List& list) {  \
    list.add(#__VA_ARGS__, __VA_ARGS__); \
  }

/// Lets scenes name these components. Once in a source file, where the types that their fields refer to are complete.
#define REGISTER_COMPONENTS(...) \
  [[maybe_unused]] static const bool componentsRegistered = registerComponents<__VA_ARGS__>(#__VA_ARGS__);

namespace vetla {

struct Method {
  std::string_view name;
  std::function<void(Component&, const Value& argument, FieldContext&)> call;
};

/// The calls that the scene makes on behaviours. Each kind of behaviour is sent only those that it has code for.
enum class Callback : unsigned {
  update = 1 << 0,
  fixedUpdate = 1 << 1,
  gui = 1 << 2,
  triggerEnter = 1 << 3,
  triggerStay = 1 << 4,
  triggerExit = 1 << 5,
  controllerHit = 1 << 6,
  particleCollision = 1 << 7,
};

struct ComponentType {
  std::string_view name;
  const std::type_info* type;
  std::unique_ptr<Component> (*create)();
  FieldList (*fields)(Component&);
  std::vector<Method> methods;
  bool isBehaviour = false;
  unsigned callbacks = 0;  ///< The `Callback`s that its class overrides.

  const Method* findMethod(std::string_view methodName) const;
  bool answers(Callback callback) const { return (callbacks & unsigned(callback)) != 0; }
};

void addComponentType(ComponentType type);
const ComponentType* findComponentType(std::string_view name);
const ComponentType* findComponentType(const std::type_info& type);
std::vector<const ComponentType*> allComponentTypes();
/// The class's name as a scene would write it.
std::string plainName(const std::type_info& type);

class MethodList {
 public:
  template <class... Pointers>
  void add(std::string_view names, Pointers... pointers) {
    (bind(takeName(names), pointers), ...);
  }

  std::vector<Method> methods;

 private:
  template <class T, class Result, class... Argument>
  void bind(std::string_view name, Result (T::*method)(Argument...)) {
    methods.push_back({name, [method](Component& component, [[maybe_unused]] const Value& argument,
                                      [[maybe_unused]] FieldContext& context) {
                         T& self = static_cast<T&>(component);
                         if constexpr (std::is_same_v<Result, Routine>)
                           self.startRoutine((self.*method)(read<std::decay_t<Argument>>(argument, context)...));
                         else
                           (self.*method)(read<std::decay_t<Argument>>(argument, context)...);
                       }});
  }
  template <class T, class Result, class... Argument>
  void bind(std::string_view name, Result (T::*method)(Argument...) const) {
    methods.push_back({name, [method](Component& component, [[maybe_unused]] const Value& argument,
                                      [[maybe_unused]] FieldContext& context) {
                         (static_cast<T&>(component).*method)(read<std::decay_t<Argument>>(argument, context)...);
                       }});
  }

  template <class T>
  static T read(const Value& value, FieldContext& context) {
    T result{};
    FieldType<T>::read(result, value, context);
    return result;
  }
};

template <class T>
void registerComponent(std::string_view name) {
  MethodList list;
  if constexpr (requires { T::listMethods(list); }) T::listMethods(list);
  ComponentType type{name, &typeid(T), []() -> std::unique_ptr<Component> { return std::make_unique<T>(); },
                     [](Component& component) { return fieldsOf(static_cast<T&>(component)); },
                     std::move(list.methods)};
  if constexpr (requires { typename T::IsBehaviour; }) {
    type.isBehaviour = true;
    type.callbacks = T::template callbacksOf<T>();
  }
  addComponentType(std::move(type));
}

template <class... Types>
bool registerComponents(std::string_view names) {
  (registerComponent<Types>(takeName(names)), ...);
  return true;
}

}  // namespace vetla
