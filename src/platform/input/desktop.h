#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/scene/math.h"

namespace vetla {

class Engine;

/// Makes fingers of a keyboard and a mouse. Keys go by name: "W", "Space", "Esc".
class Desktop {
 public:
  /// The key that the mouse's button is, while the mouse looks around.
  static constexpr const char* clickKey = "Click";

  explicit Desktop(Engine& engine) : engine_(engine) {}

  void keyDown(const std::string& key);
  void keyUp(const std::string& key);
  /// In pixels, from the bottom left.
  void mouseMove(Vec2 position, Vec2 change);
  void mouseDown();
  void mouseUp();
  /// Upwards is positive.
  void mouseWheel(float notches);
  void releaseAll();

  /// Whether the mouse looks around, as against being a finger.
  bool capturesMouse() const;

 private:
  void updateMovement();

  Engine& engine_;
  std::map<std::string, std::vector<int>> heldKeys_;  ///< With the fingers that they have put down.
  int nextKeyFinger_ = 0;
  Vec2 pointer_{0};
  bool pointerIsFinger_ = false;
};

}  // namespace vetla
