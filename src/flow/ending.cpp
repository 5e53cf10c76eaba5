/*
 * Gives staged sequences their fades and the way back to the menu. Each fade stores its speed in
 * fadeBlackSpeed, which Fade reads, then sets the exact final alpha.
 */
#include "flow/ending.h"

#include "platform/app/engine.h"

namespace vetla {

void returnToMenu(Engine& engine) {
  engine.clock().timeScale = 1;
  engine.scene().requestLoad("Menu");
}

Routine Ending::fadeIn(float speed) {
  fadeBlackSpeed = speed;
  co_await Fade(ScreenPicture::fullAlpha, 0);
  blackScreen->setAlpha(0);
}

Routine Ending::fadeOut(float speed) {
  fadeBlackSpeed = speed;
  co_await Fade(0, ScreenPicture::fullAlpha);
  blackScreen->setAlpha(ScreenPicture::fullAlpha);
}

Routine Ending::goDark(float speed) {
  co_await fadeOut(speed);
  co_await seconds(3);
}

}  // namespace vetla
