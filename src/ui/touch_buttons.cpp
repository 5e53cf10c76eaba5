/*
 * Polls the touches in each frame and turns them into calls of the subclass's hooks.
 */
#include "ui/touch_buttons.h"

#include "platform/input/input.h"
#include "sound/sound_effects.h"

namespace vetla {

void TouchButton::update() {
  for (int touches = get<ScreenPicture>().touchesOn(phase_); touches > 0; --touches) onTouch();
}

void ReleaseButton::update() {
  if (input().touches().empty()) {
    if (buttonPressed) onRelease();
    return;
  }
  buttonPressed = get<ScreenPicture>().hitTest(input().touches().front().position);
  // buttonsounds still holds the previous frame's answer, so a held button clicks once.
  if (buttonPressed && !buttonsounds) ljudHolder->clickButton();
  buttonsounds = buttonPressed;
  onHeld(buttonPressed);
}

}  // namespace vetla
