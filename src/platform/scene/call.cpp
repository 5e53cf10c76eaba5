/*
 * Turns the text of a bound method call into a target component, a method and an argument, and
 * later runs it. Reading resolves the object first, then searches its components for the method.
 * Running goes through the target scene's `guard`, with a context made from the object that owned
 * the field.
 */
#include "platform/scene/call.h"

#include <fmt/core.h>

#include "platform/scene/scene.h"
#include "platform/scene/scene_context.h"

namespace vetla {

void Call::operator()() const {
  // An unset call does nothing. `method` needs no check of its own, as a successful read sets it
  // along with the target.
  if (!target || !caller) return;
  SceneContext context(*caller);
  target->scene().guard(*target, [&] { method->call(*target, argument, context); });
}

void FieldType<Call>::read(Call& call, const Value& value, FieldContext& context) {
  const Value* written = value.isMap() ? value.find("call") : &value;
  if (!written) value.fail("expected `method`, `Object.method` or {call: Object.method, with: argument}");
  const Value* argument = value.find("with");
  call = {.argument = argument ? *argument : Value(), .caller = context.owner()};

  const std::string& text = written->text();
  // The last dot splits object from method: `A/B.open` gives `A/B` and `open`. Without a dot,
  // `npos + 1` wraps to 0 and the whole text is the method.
  const std::size_t dot = text.rfind('.');
  const std::string name = text.substr(dot + 1);
  Value path = *written;
  path.setText(dot == std::string::npos ? "." : text.substr(0, dot));
  const auto& object = static_cast<Object&>(*context.resolve(path, FieldType<Ref<Object>>::kind));

  std::vector<std::string_view> known;
  for (const auto& component : object.components()) {
    call.target = *component;
    call.method = component->type().findMethod(name);
    // The first component with such a method wins, in the order of the object's list.
    if (call.method) return;
    for (const Method& method : component->type().methods) known.push_back(method.name);
  }
  written->failUnknown(fmt::format("method of \"{}\" called", object.name()), name, known);
}

Value FieldType<Call>::write(const Call& call) {
  return call.target ? Value(fmt::format("{}.{}", call.target->object().path(), call.method->name)) : Value();
}

void FieldType<Call>::relink(Call& call, const Counterparts& counterparts) {
  // `method` belongs to the component's type, not to the instance, so it holds for a copy as it
  // is.
  relinkRef(call.target, counterparts);
  relinkRef(call.caller, counterparts);
}

}  // namespace vetla
