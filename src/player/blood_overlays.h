#pragma once

#include "platform/gui/screen_picture.h"
#include "platform/scene/behaviour.h"

namespace vetla {

/// The blood on the screen: slow to fade after a bear trap, quicker after a blow.
class playerInTheBeartrap : public Behaviour {
 public:
  Ref<ScreenPicture> bloodScreen, bloodScreenHit;
  Ref<Object> bloodScreenTexture, bloodScreenHitTexture;
  bool bloodON = false, bloodHitON = false;

  SCENE_FIELDS(bloodScreen, bloodScreenHit, bloodScreenTexture, bloodScreenHitTexture, bloodON, bloodHitON)
  SCENE_METHODS(&playerInTheBeartrap::playerStuck, &playerInTheBeartrap::playerHit)

  void update() override;
  void playerStuck();
  void playerHit();
  /// A blow is coming: its blood is made ready to show.
  void expectHit();
};

}  // namespace vetla
