#pragma once

#include "platform/gui/screen_picture.h"
#include "platform/scene/behaviour.h"

namespace vetla {

/// Acts once for each touch in one phase on its object's screen picture.
class TouchButton : public Behaviour {
 public:
  void update() final;

 protected:
  explicit TouchButton(TouchPhase phase = TouchPhase::ended) : phase_(phase) {}
  virtual void onTouch() = 0;

 private:
  TouchPhase phase_;
};

class ButtonClicks;

/// Follows the first touch only, and acts in every frame without touches for as long as it counts as pressed.
/// Sliding off it lets go.
class ReleaseButton : public Behaviour {
 public:
  Ref<ButtonClicks> ljudHolder;
  bool buttonPressed = false;
  bool buttonsounds = false;  ///< It has clicked.

  SCENE_FIELDS(ljudHolder, buttonPressed, buttonsounds)

  void update() final;

 protected:
  virtual void onHeld(bool /*onPicture*/) {}
  virtual void onRelease() = 0;
  void letGo() { buttonPressed = buttonsounds = false; }
};

}  // namespace vetla
