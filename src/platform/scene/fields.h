#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "platform/scene/math.h"
#include "platform/scene/ref.h"
#include "platform/scene/value.h"

/// Names the public fields that a scene may set, in a component or in a plain record that is itself a field. A field
/// whose numbers have bounds is named with them: `SCENE_FIELDS(emit, within(rate, 0, 1000))`.
#define SCENE_FIELDS(...)                \
  template <class List>                  \
  void listFields(List& list) {          \
    list.add(#__VA_ARGS__, __VA_ARGS__); \
  }

/// The same for a component that adds to the fields of `Base`.
#define MORE_SCENE_FIELDS(Base, ...)     \
  template <class List>                  \
  void listFields(List& list) {          \
    Base::listFields(list);              \
    list.add(#__VA_ARGS__, __VA_ARGS__); \
  }

namespace vetla {

class Assets;
class Component;

/// What a reference field may point at.
struct RefKind {
  const std::type_info& type;
  bool (*accepts)(Component&) = nullptr;  ///< Null where it points at an object.
  bool isTemplate = false;
};

/// No number in a scene is further from 0. Beyond it a float has lost its fractions, and a count is past any use.
inline constexpr double largestSceneNumber = 1e6;

/// The least and the most that a scene may give each number of a field.
struct Range {
  double low = -largestSceneNumber, high = largestSceneNumber;
};

/// A field in `SCENE_FIELDS`, with the range of its numbers.
template <class T>
struct Within {
  T& field;
  Range range;
};

template <class T>
Within<T> within(T& field, double low, double high) {
  return {field, {low, high}};
}

/// Fails at the first number in `value`, or in the list that it is, that lies outside the range.
void requireWithin(const Value& value, std::string_view name, Range range);

/// What reading a field needs of the scene around it.
class FieldContext {
 public:
  virtual Assets& assets() = 0;
  virtual Object& owner() = 0;
  virtual Entity* resolve(const Value& path, const RefKind& kind) = 0;

 protected:
  ~FieldContext() = default;
};

/// From the objects and components of a template to those of its copy.
using Counterparts = std::unordered_map<const Entity*, Entity*>;

/// How a type is written in a scene. Specialise it with `read` and `write` and, where they apply, `isUnset` (the
/// field is required), `relink` (it holds references) and `kind` (it is one).
template <class T>
struct FieldType;

/// One field of one component, whatever its type.
struct Field {
  struct Operations {
    void (*read)(void* field, const Value&, FieldContext&);
    Value (*write)(const void* field);
    void (*copy)(void* to, const void* from, const Counterparts&);
    bool (*isUnset)(const void* field);
    const RefKind* kind;
  };

  std::string_view name;
  void* address;
  const Operations* operations;
  Range range;

  void read(const Value& value, FieldContext& context) const {
    requireWithin(value, name, range);
    operations->read(address, value, context);
  }
  Value write() const { return operations->write(address); }
  bool isUnset() const { return operations->isUnset(address); }
};

template <class T>
void relinkField(T& field, const Counterparts& counterparts) {
  if constexpr (requires { FieldType<T>::relink(field, counterparts); }) FieldType<T>::relink(field, counterparts);
}

template <class T>
constexpr const RefKind* refKindOf() {
  if constexpr (requires { FieldType<T>::kind; }) return &FieldType<T>::kind;
  return nullptr;
}

template <class T>
inline constexpr Field::Operations fieldOperations{
    [](void* field, const Value& value, FieldContext& context) {
      FieldType<T>::read(*static_cast<T*>(field), value, context);
    },
    [](const void* field) { return FieldType<T>::write(*static_cast<const T*>(field)); },
    [](void* to, const void* from, const Counterparts& counterparts) {
      relinkField(*static_cast<T*>(to) = *static_cast<const T*>(from), counterparts);
    },
    []([[maybe_unused]] const void* field) {
      if constexpr (requires(const T& value) { FieldType<T>::isUnset(value); })
        return FieldType<T>::isUnset(*static_cast<const T*>(field));
      return false;
    },
    refKindOf<T>()};

/// Takes the first name off a list such as "a, b", "&A::a, &A::b" or "within(a, 0, 1), b".
std::string_view takeName(std::string_view& names);

class FieldList {
 public:
  template <class... Types>
  void add(std::string_view names, Types&&... fields) {
    add(names, {fieldOf(fields)...});
  }

  auto begin() const { return fields_.begin(); }
  auto end() const { return fields_.end(); }
  const Field* find(std::string_view name) const;
  /// Fails at `where` if there is no such field.
  const Field& named(std::string_view name, const Value& where) const;
  void read(const Value& map, FieldContext& context) const;
  Value write() const;
  void copyFrom(const FieldList& original, const Counterparts& counterparts) const;

 private:
  template <class T>
  static Field fieldOf(T& field) {
    return {{}, &field, &fieldOperations<T>, {}};
  }
  template <class T>
  static Field fieldOf(Within<T>& bounded) {
    return {{}, &bounded.field, &fieldOperations<T>, bounded.range};
  }

  void add(std::string_view names, std::initializer_list<Field> fields);
  std::vector<Field> fields_;
};

template <class T>
concept HasSceneFields = requires(T& record, FieldList& list) {
  record.listFields(list);
};

template <class T>
FieldList fieldsOf(T& record) {
  FieldList list;
  if constexpr (HasSceneFields<T>) record.listFields(list);
  return list;
}

#define PLAIN_FIELD_TYPE(Type)                            \
  template <>                                             \
  struct FieldType<Type> {                                \
    static void read(Type&, const Value&, FieldContext&); \
    static Value write(const Type&);                      \
  }
PLAIN_FIELD_TYPE(bool);
PLAIN_FIELD_TYPE(int);
PLAIN_FIELD_TYPE(float);
PLAIN_FIELD_TYPE(std::string);
PLAIN_FIELD_TYPE(Vec2);
PLAIN_FIELD_TYPE(Vec3);
PLAIN_FIELD_TYPE(Vec4);
PLAIN_FIELD_TYPE(Color);
PLAIN_FIELD_TYPE(Rect);
PLAIN_FIELD_TYPE(Value);
#undef PLAIN_FIELD_TYPE

Value pathOf(const Object* object);
Value pathOf(const Component* component);
void relinkRef(AnyRef& ref, const Counterparts& counterparts);

template <class T>
constexpr RefKind makeRefKind() {
  if constexpr (std::is_same_v<T, Object>)
    return {typeid(T)};
  else
    return {typeid(T), [](Component& component) { return dynamic_cast<T*>(&component) != nullptr; }};
}

template <class T>
struct FieldType<Ref<T>> {
  static constexpr RefKind kind = makeRefKind<T>();
  static void read(AnyRef& ref, const Value& path, FieldContext& context) { ref.pointAt(context.resolve(path, kind)); }
  static Value write(const Ref<T>& ref) { return pathOf(ref.get()); }
  static bool isUnset(const AnyRef& ref) { return !ref; }
  static void relink(AnyRef& ref, const Counterparts& counterparts) { relinkRef(ref, counterparts); }
};

template <>
struct FieldType<Template> {
  static constexpr RefKind kind{typeid(Template), nullptr, true};
  static void read(AnyRef& ref, const Value& path, FieldContext& context) { ref.pointAt(context.resolve(path, kind)); }
  static Value write(const Template& ref);
  static bool isUnset(const AnyRef& ref) { return !ref; }
};

template <class T>
struct FieldType<Optional<T>> {
  static void read(T& field, const Value& value, FieldContext& context) {
    if (value.isNone())
      field = {};
    else
      FieldType<T>::read(field, value, context);
  }
  static Value write(const T& field) { return FieldType<T>::write(field); }
  static void relink(T& field, const Counterparts& counterparts) { relinkField(field, counterparts); }
};

template <class T>
struct FieldType<std::optional<T>> {
  static void read(std::optional<T>& field, const Value& value, FieldContext& context) {
    if (value.isNone())
      field.reset();
    else
      FieldType<T>::read(field.emplace(), value, context);
  }
  static Value write(const std::optional<T>& field) { return field ? FieldType<T>::write(*field) : Value(); }
  static void relink(std::optional<T>& field, const Counterparts& counterparts) {
    if (field) relinkField(*field, counterparts);
  }
};

template <class T>
struct FieldType<std::vector<T>> {
  static void read(std::vector<T>& list, const Value& value, FieldContext& context) {
    list.clear();
    for (const Value& item : value.items()) FieldType<T>::read(list.emplace_back(), item, context);
  }
  static Value write(const std::vector<T>& list) {
    Value value = Value::list();
    for (const T& item : list) value.append(FieldType<T>::write(item));
    return value;
  }
  static void relink(std::vector<T>& list, const Counterparts& counterparts) {
    for (T& item : list) relinkField(item, counterparts);
  }
};

/// An object adds to and changes the entries that its prefab gave.
template <class T, class Less>
struct FieldType<std::map<std::string, T, Less>> {
  using Map = std::map<std::string, T, Less>;
  static void read(Map& map, const Value& value, FieldContext& context) {
    for (const auto& [key, item] : value.entries()) FieldType<T>::read(map[key], item, context);
  }
  static Value write(const Map& map) {
    Value value = Value::map();
    for (const auto& [key, item] : map) value.add(key, FieldType<T>::write(item));
    return value;
  }
  static void relink(Map& map, const Counterparts& counterparts) {
    for (auto& [key, item] : map) relinkField(item, counterparts);
  }
};

template <HasSceneFields T>
struct FieldType<T> {
  static void read(T& record, const Value& value, FieldContext& context) { fieldsOf(record).read(value, context); }
  static Value write(T record) { return fieldsOf(record).write(); }
  static void relink(T& record, const Counterparts& counterparts) {
    const FieldList fields = fieldsOf(record);
    fields.copyFrom(fields, counterparts);
  }
};

int indexOfName(const Value& name, std::string_view names);
Value nameAtIndex(int index, std::string_view names);

/// An enumeration is written by name. Declare beside it: `constexpr auto namesOf(Wrap) { return "once, loop"; }`.
template <class T>
requires std::is_enum_v<T>
struct FieldType<T> {
  static void read(T& field, const Value& name, FieldContext&) { field = T(indexOfName(name, namesOf(T{}))); }
  static Value write(T field) { return nameAtIndex(int(field), namesOf(T{})); }
};

}  // namespace vetla
