#pragma once

#include "flow/ending.h"

namespace vetla {

class Animation;

/// The scene after his escape. Once the teddy has been laid in the cradle, in any game, the ghost is in it too.
class startEndScene : public Ending {
 public:
  bool fog = false;  ///< It is closing in.

  // Vetla alone.
  Ref<Object> vetla1, cam1, soundEffects;
  Ref<Animation> vetla1Anim, vetlaAnim;

  // With the ghost.
  Ref<Object> vetla2, cam2, ossmiraTexture;
  bool ossmiraFade = false;
  float fadeSpeed = 0;

  MORE_SCENE_FIELDS(Ending, fog, vetla1, cam1, soundEffects, vetla1Anim, vetlaAnim, vetla2, cam2, ossmiraTexture,
                    ossmiraFade, fadeSpeed)
  SCENE_METHODS(&startEndScene::readyToMainMenu)

  void start() override;
  void update() override;
  void readyToMainMenu() { returnToMenu(engine()); }

 private:
  Routine startTheEnd1();
  Routine startTheEnd2();
  void closeInFog();
  void fadeGhost();
};

/// Plays a camera's clip at half speed.
class animationSpeed1 : public Behaviour {
 public:
  Ref<Animation> CameraAnim;

  SCENE_FIELDS(CameraAnim)

  void start() override;
};

}  // namespace vetla
