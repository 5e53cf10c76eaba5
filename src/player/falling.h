#pragma once

#include "sound/fader.h"

namespace vetla {

/// The wind in his ears during a long fall.
class playerFallingSound : public Fader {
 public:
  Sound fallWindSound;
  bool soundPlaying = false;
  bool fadingSound = false;

  SCENE_FIELDS(fallWindSound, soundPlaying, fadingSound)

  void update() override;
  void playerFalling();
  void playerFallingNot() { soundPlaying = false; }
};

}  // namespace vetla
