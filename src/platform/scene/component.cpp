/*
 * Passes changes of a component on to its scene: switching it refreshes it only if the state
 * differs, and removal is merely queued.
 */
#include "platform/scene/component.h"

#include "platform/scene/scene.h"

namespace vetla {

Engine& Component::engine() const { return scene().engine(); }

void Component::setEnabled(bool enabled) {
  if (std::exchange(enabled_, enabled) != enabled) scene().refresh(*this);
}

void Component::remove() { scene().componentRemovals_.emplace_back(this); }

}  // namespace vetla
