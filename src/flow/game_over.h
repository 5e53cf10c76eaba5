/*
 * Declares two scene components. The first is an ending with two routines that the scene can
 * start, one set in the cellar and one at the guillotine, with a fade and private helpers beside
 * them, all working on the references held by the one object. The second leads back to the menu,
 * and its last step only hands the engine to returnToMenu.
 */
#pragma once

#include "flow/ending.h"

namespace vetla {

class Animation;
class endSound;

/// What becomes of him after the last day.
class playerIsNowDead : public Ending {
 public:
  Ref<Object> gameController, blackScreenTexture, bloodscreenEnd, gameOverText;
  Ref<ScreenPicture> gameOverTexture;
  Ref<Object> player, playerInBed, vetla, vetla1, cellarDoor, musicHolder;

  // In the cellar.
  bool endSceneRunning = false;
  Ref<Object> cam1, cam2, VetlaEndPos, vetlaOverPlayer;
  Ref<Animation> vetlaOverPlayerAnim;
  Ref<endSound> soundHolder;

  // At the guillotine.
  Ref<Object> endScene2, BGnoiceHolder, giljoSoundHolder;
  Ref<Animation> giljoAnimHolder, vetlaAnimHolder;

  // The base class comes first, then each field declared above; a new field has to be added here
  // as well.
  MORE_SCENE_FIELDS(Ending, gameController, blackScreenTexture, bloodscreenEnd, gameOverText, gameOverTexture, player,
                    playerInBed, vetla, vetla1, cellarDoor, musicHolder, endSceneRunning, cam1, cam2, VetlaEndPos,
                    vetlaOverPlayer, vetlaOverPlayerAnim, soundHolder, endScene2, BGnoiceHolder, giljoSoundHolder,
                    giljoAnimHolder, vetlaAnimHolder)
  SCENE_METHODS(&playerIsNowDead::startEndScene, &playerIsNowDead::startEndScene2)

  /// In the cellar.
  Routine startEndScene();
  /// At the guillotine.
  Routine startEndScene2();
  // The speed goes in by address, so fadeBlackSpeed has to stay alive for as long as the fade
  // runs.
  Routine FadeGO(float from, float to) { return alphaFade(gameOverTexture, from, to, &fadeBlackSpeed); }

 private:
  void clearTheStage();
  Routine blink();
  Routine sayGameOver();
};

/// The way from the house back to the menu.
class FetchTheAds : public Behaviour {
 public:
  Ref<Object> blackScreen, optionMenu, vetla, vetla1;

  SCENE_FIELDS(blackScreen, optionMenu, vetla, vetla1)
  SCENE_METHODS(&FetchTheAds::toMainMenu, &FetchTheAds::readyToMainMenu)

  void toMainMenu();
  void readyToMainMenu() { returnToMenu(engine()); }
};

}  // namespace vetla
