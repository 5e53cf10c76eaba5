#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/scene/math.h"

namespace vetla {

class Engine;
class Object;
class Painter;
class ScreenPicture;

/// Where a key puts its finger.
struct KeyTarget {
  Vec2 point;
  int taps = 1;
};

/// Everything flat that is drawn over the world.
class Gui {
 public:
  explicit Gui(Engine& engine) : engine_(engine) {}

  /// Buttons show their keys until a real finger touches the screen.
  bool showsKeys = true;

  /// Where the object's picture or widget is, if it is showing.
  std::optional<Rect> rectOf(const Object& object) const;
  std::vector<KeyTarget> targetsOfKey(std::string_view key) const;
  void draw(Painter& painter);

 private:
  friend class ScreenPicture;

  Engine& engine_;
  std::vector<ScreenPicture*> pictures_;
};

}  // namespace vetla
