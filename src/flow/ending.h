#pragma once

#include "platform/scene/behaviour.h"
#include "ui/alpha_fade.h"

namespace vetla {

/// Loads the menu, with the game no longer paused.
void returnToMenu(Engine& engine);

/// A staged sequence that is cut with fades through black.
class Ending : public Behaviour {
 public:
  Ref<ScreenPicture> blackScreen;
  float fadeBlackSpeed = 0;  ///< The scene's value paces the first fade.

  SCENE_FIELDS(blackScreen, fadeBlackSpeed)

  Routine Fade(float from, float to) { return alphaFade(blackScreen, from, to, &fadeBlackSpeed); }

 protected:
  Routine fadeIn(float speed);
  Routine fadeOut(float speed);
  /// Fades out, and stays black for a while.
  Routine goDark(float speed);
};

}  // namespace vetla
