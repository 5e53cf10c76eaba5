#pragma once

#include "sound/fader.h"

namespace vetla {

/// The sound of one part of the house or the yard, faded in and out on request.
class backgroundSound : public Fader {
 public:
  bool fadeUp = false;  ///< Wins over `fadeDown`.
  bool fadeDown = false;
  Optional<Sound> knappLjud;

  SCENE_FIELDS(fadeUp, fadeDown, knappLjud)
  SCENE_METHODS(&backgroundSound::buttonClick)

  void update() override;
  void buttonClick() { source().playOneShot(knappLjud); }
};

/// A zone that fades `Sound1` out and `Sound2` in as he enters it.
class fadeBGsounds : public Behaviour {
 public:
  Ref<backgroundSound> Sound1, Sound2;

  SCENE_FIELDS(Sound1, Sound2)

  void onTriggerEnter(Collider& other) final;

 protected:
  virtual void onPlayerEnter() {}
};

}  // namespace vetla
