#pragma once

#include "platform/scene/component.h"

namespace vetla {

/// A method that the scene binds to a button or a clip event. It is written `method` (of a component on the same
/// object), `Parent/Child.method`, or `{call: Parent/Child.method, with: argument}`.
struct Call {
  Ref<Component> target;
  const Method* method = nullptr;
  Value argument;
  Ref<Object> caller;  ///< An object named in the argument is looked for from here.

  void operator()() const;
};

template <>
struct FieldType<Call> {
  static void read(Call& call, const Value& value, FieldContext& context);
  static Value write(const Call& call);
  static void relink(Call& call, const Counterparts& counterparts);
};

}  // namespace vetla
