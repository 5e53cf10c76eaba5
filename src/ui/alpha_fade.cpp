/*
 * Blends a picture's alpha as a routine, one step a frame.
 */
#include "ui/alpha_fade.h"

#include "platform/app/engine.h"

namespace vetla {

// `speed` is kept as a pointer, so its field must outlive the routine.
Routine alphaFade(Ref<ScreenPicture> picture, float from, float to, const float* speed) {
  const Clock& clock = picture->engine().clock();
  for (float progress = 0; progress < 1; progress += clock.deltaTime * *speed) {
    picture->setAlpha(glm::mix(from, to, progress));
    co_await nextFrame();
  }
}

}  // namespace vetla
