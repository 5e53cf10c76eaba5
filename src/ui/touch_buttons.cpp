#include "ui/touch_buttons.h"

#include "platform/input/input.h"
#include "sound/sound_effects.h"

namespace vetla {

void setActive(std::initializer_list<Ref<Object>> objects, bool active) {
  for (const Ref<Object>& object : objects) object->setActive(active);
}

void TouchButton::update() {
  for (int touches = get<ScreenPicture>().touchesOn(phase_); touches > 0; --touches) onTouch();
}

void ReleaseButton::update() {
  if (input().touches().empty()) {
    if (buttonPressed) onRelease();
    return;
  }
  buttonPressed = get<ScreenPicture>().hitTest(input().touches().front().position);
  if (buttonPressed && !buttonsounds) ljudHolder->clickButton();
  buttonsounds = buttonPressed;
  onHeld(buttonPressed);
}

}  // namespace vetla
