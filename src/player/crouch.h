/*
 * Holds the button that switches between standing and crouching, with the current posture kept in
 * a flag the scene can set.
 */
#pragma once

#include "platform/gui/screen_picture.h"
#include "platform/scene/behaviour.h"

namespace vetla {

class FPSControllerNEW;
class soundEffects;

/// The crouch button.
class playerCrawl : public Behaviour {
 public:
  Ref<FPSControllerNEW> player;
  Ref<Object> playerHead;
  Ref<soundEffects> soundHolder;
  bool PlayerHukarSig = false;  ///< He crouches.
  Picture standTexture, crouchTexture;
  Ref<ScreenPicture> button;

  SCENE_FIELDS(player, playerHead, soundHolder, PlayerHukarSig, standTexture, crouchTexture, button)
  SCENE_METHODS(&playerCrawl::standUp)

  void update() override;
  /// Whether or not he was crouching.
  void standUp();

 private:
  // A forward declaration is enough here, because `take` only receives it by reference.
  struct Stance;

  void crouch();
  void take(const Stance& stance);
};

}  // namespace vetla
