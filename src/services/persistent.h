#pragma once

#include "platform/app/engine.h"
#include "platform/scene/component.h"

namespace vetla {

/// The one `T` that the rest of the game reaches without a scene field. Absent until one has registered itself.
template <class T>
Ref<T>& instanceOf(Engine& engine) {
  return engine.lasting<Ref<T>>();
}

/// The first copy registers itself and stays from scene to scene. A later one removes its object, and gets false.
template <class T>
bool keepFirstCopy(T& copy) {
  Ref<T>& first = instanceOf<T>(copy.engine());
  if (first && first.get() != &copy) {
    copy.object().destroy();
    return false;
  }
  first = copy;
  copy.object().keepAcrossScenes();
  return true;
}

}  // namespace vetla
