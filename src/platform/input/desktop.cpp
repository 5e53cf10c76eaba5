/*
 * Turns keys and the mouse into fingers, so that buttons need no code for a desktop. A key puts
 * fingers where `Gui` finds buttons for it, and the mouse is one finger of its own. Walking and
 * looking around bypass touches and go straight to the controls.
 */
#include "platform/input/desktop.h"

#include "platform/app/engine.h"
#include "platform/gui/gui.h"
#include "platform/input/input.h"
#include "platform/input/touch_controls.h"

namespace vetla {
namespace {

// Clear of the ids that real fingers get.
constexpr int mouseFinger = 1000;
constexpr int firstKeyFinger = 1001;
constexpr float mouseStepsPerScreenHeight = 1000;

}  // namespace

void Desktop::keyDown(const std::string& key) {
  // A repeated key down must not put down more fingers.
  if (heldKeys_.contains(key)) return;
  // Made even if the key has no targets, because `updateMovement` reads the held keys from here.
  std::vector<int>& fingers = heldKeys_[key];
  for (const KeyTarget& target : engine_.gui().targetsOfKey(key))
    engine_.input().fingerDown(fingers.emplace_back(firstKeyFinger + nextKeyFinger_++), target.point, target.taps);
  updateMovement();
}

void Desktop::keyUp(const std::string& key) {
  // Lifts the fingers this key put down, wherever its buttons are by now. A key that was not held
  // gets an empty entry, which is erased again.
  for (const int finger : heldKeys_[key]) engine_.input().fingerUp(finger);
  heldKeys_.erase(key);
  updateMovement();
}

void Desktop::updateMovement() {
  const auto held = [this](const char* key, const char* arrow) {
    return float(heldKeys_.contains(key) || heldKeys_.contains(arrow));
  };
  // Opposite keys cancel out, and D together with Right still counts as 1.
  engine_.input().controls().keyboardMove = {held("D", "Right") - held("A", "Left"),
                                             held("W", "Up") - held("S", "Down")};
}

void Desktop::mouseMove(Vec2 position, Vec2 change) {
  pointer_ = position;
  // Added up, since several moves may come before the swipe is read.
  if (capturesMouse())
    engine_.input().controls().mouseSwipe += change / mouseStepsPerScreenHeight;
  else if (pointerIsFinger_)
    engine_.input().fingerMove(mouseFinger, position);
}

void Desktop::mouseDown() {
  // While it looks around, it touches what is in the middle of the view.
  pointerIsFinger_ = !capturesMouse();
  engine_.input().fingerDown(mouseFinger, pointerIsFinger_ ? pointer_ : engine_.screenSize() / 2.0f);
  if (!pointerIsFinger_) keyDown(clickKey);
}

void Desktop::mouseUp() {
  pointerIsFinger_ = false;
  engine_.input().fingerUp(mouseFinger);
  keyUp(clickKey);
}

void Desktop::mouseWheel(float notches) {
  constexpr float unitsPerNotch = 60;
  engine_.gui().scrollAt(pointer_, -notches * unitsPerNotch);
}

void Desktop::releaseAll() {
  // Cleared before `updateMovement`, so that movement drops to zero.
  heldKeys_.clear();
  pointerIsFinger_ = false;
  updateMovement();
  engine_.input().cancelTouches();
}

bool Desktop::capturesMouse() const { return engine_.input().controls().looking(); }

}  // namespace vetla
