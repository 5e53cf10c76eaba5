#include "flow/ending.h"

#include "platform/app/engine.h"
#include "ui/alpha_fade.h"

namespace vetla {

void returnToMenu(Engine& engine) {
  engine.clock().timeScale = 1;
  engine.scene().requestLoad("Menu");
}

Routine Ending::fadeIn(float speed) {
  fadeBlackSpeed = speed;
  co_await alphaFade(blackScreen, ScreenPicture::fullAlpha, 0, &fadeBlackSpeed);
  blackScreen->setAlpha(0);
}

Routine Ending::fadeOut(float speed) {
  fadeBlackSpeed = speed;
  co_await alphaFade(blackScreen, 0, ScreenPicture::fullAlpha, &fadeBlackSpeed);
  blackScreen->setAlpha(ScreenPicture::fullAlpha);
}

Routine Ending::goDark(float speed) {
  co_await fadeOut(speed);
  co_await seconds(3);
}

}  // namespace vetla
