#pragma once

#include <string_view>

#include "platform/scene/behaviour.h"

namespace vetla {

/// An item that falls out of the world meets a floor with this tag, and turns up again at the object of this name.
inline constexpr std::string_view resetFloorTag = "resetfloor", resetPointName = "ObjectResetPoint";

void bringBack(Object& item, const Object& resetPoint);

/// A drop point ahead of him. It draws back from whatever is in the way, so nothing is put down inside a wall.
class ClearOfWalls : public Behaviour {
 public:
  Ref<Object> from;  ///< Somewhere inside him.
  float clearance = 0.5f;

  SCENE_FIELDS(from, clearance)

  void start() override { fullReach_ = object().localPosition(); }
  void update() override;

 private:
  Vec3 fullReach_{0};
};

}  // namespace vetla
