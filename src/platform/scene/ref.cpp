#include "platform/scene/ref.h"

namespace vetla {

void AnyRef::failAbsent() const {
  throw AbsentReference{this, lifeline_ ? "\"" + lifeline_->lastName + "\" has been removed" : "it points at nothing"};
}

}  // namespace vetla
