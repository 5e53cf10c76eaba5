/*
 * Holds the parts of references that need more than a pointer: the failure message, the path
 * written for a target, and the relinking of copies.
 */
#include "platform/scene/ref.h"

#include "platform/scene/component.h"
#include "platform/scene/fields.h"

namespace vetla {

void AnyRef::failAbsent() const {
  throw AbsentReference{this, lifeline_ ? "\"" + lifeline_->lastName + "\" has been removed" : "it points at nothing"};
}

Value FieldType<Template>::write(const Template& ref) { return pathOf(ref.get()); }

Value pathOf(const Object* object) { return object ? Value(object->path()) : Value(); }
Value pathOf(const Component* component) { return component ? pathOf(&component->object()) : Value(); }

// A target without a counterpart, such as one outside the copied tree, stays as it is.
void relinkRef(AnyRef& ref, const Counterparts& counterparts) {
  if (const auto found = counterparts.find(ref.entity()); found != counterparts.end()) ref.pointAt(found->second);
}

}  // namespace vetla
