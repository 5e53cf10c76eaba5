#pragma once

#include "flow/player_restraint.h"

namespace vetla {

class Animation;
class Camera;
class EnemyAIVetla;
class playerCrawl;
class soundEffects;

/// His side of being caught in the open, and of falling to his death. Both lead to the end of the day.
class playerCaught : public PlayerRestraint {
 public:
  bool vetlaTakePlayer = false;  ///< She has him. His eye turns to hers for as long as this is set.
  bool startFOV = false;         ///< The view is narrowing on her face.
  bool soundPlaying = false;     ///< The sting has been played today.
  Ref<EnemyAIVetla> vetla;
  Ref<Object> vetlaEye, playerEye;
  float speed = 0;  ///< Of that turn, in radians a second.
  Ref<Camera> playerStop;
  Ref<Animation> MainCam;
  Ref<playerCrawl> playerHukaKnapp;
  Ref<Object> duckaKnapp, optionButton;
  Ref<Object> bedButton1, bedButton2, bedButton3, CoffinButton1, CoffinButton2, CarButton;
  Ref<soundEffects> soundHolder;
  Ref<Object> gameController;

  MORE_SCENE_FIELDS(PlayerRestraint, vetlaTakePlayer, startFOV, soundPlaying, vetla, vetlaEye, playerEye, speed,
                    playerStop, MainCam, playerHukaKnapp, duckaKnapp, optionButton, bedButton1, bedButton2, bedButton3,
                    CoffinButton1, CoffinButton2, CarButton, soundHolder, gameController)
  SCENE_METHODS(&playerCaught::fallingDead)

  void update() override;
  /// He is caught by the enemy whose eye this is.
  void fallTo(Object& enemyEye);
  Routine fallingDead();
  /// For the next day.
  void reset() { vetlaTakePlayer = startFOV = soundPlaying = false; }

 private:
  Routine faceVetla();
  void zoomOnHerFace();
  void overpower();
  void collapse();
  Routine endTheDay();
};

}  // namespace vetla
