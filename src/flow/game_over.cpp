/*
 * Plays the two game over sequences and leads from them to the menu. Both clear the stage, cut
 * between shots with the fades of Ending, and finish in sayGameOver, which calls
 * FetchTheAds::toMainMenu. The waits between steps are fixed times, so a change to a clip's length
 * or speed calls for a change to the wait beside it.
 */
#include "flow/game_over.h"

#include "platform/animation/animation.h"
#include "player/blood_overlays.h"
#include "services/rewards.h"
#include "sound/sound_effects.h"

namespace vetla {
namespace {
constexpr float slowly = 0.5f, briskly = 2, inABlink = 8, atOnce = 20;  ///< Fades a second.
}  // namespace

Routine playerIsNowDead::startEndScene() {
  clearTheStage();
  endSceneRunning = true;
  gameController->get<playerInTheBeartrap>().expectHit();
  soundHolder->object().setActive(true);
  soundHolder->startEndSound();
  cam1->setActive(true);
  for (const auto& enemy : {vetla, vetla1}) {
    // They are moved while switched off, so they are already at VetlaEndPos when they come back
    // on.
    enemy->setActive(false);
    enemy->moveTo(*VetlaEndPos);
    enemy->setActive(true);
  }
  // The scene's own speed can pace only this first fade, since each later fadeIn or fadeOut
  // overwrites fadeBlackSpeed.
  co_await fadeIn(fadeBlackSpeed);
  co_await seconds(1);

  gameController->get<playerInTheBeartrap>().playerHit();
  co_await blink();
  player->setActive(false);
  co_await seconds(3.3f);
  co_await fadeOut(briskly);
  co_await seconds(1);

  // The cameras change places while fadeOut has the screen black, which hides the cut.
  cam1->setActive(false);
  cam2->setActive(true);
  co_await fadeIn(slowly);
  co_await seconds(2);
  co_await blink();
  co_await seconds(4.1f);

  vetlaOverPlayer->setActive(true);
  vetlaOverPlayerAnim->setSpeed("VetlaEnd", 3);
  co_await seconds(0.9f);
  co_await goDark(inABlink);
  co_await sayGameOver();
}

Routine playerIsNowDead::startEndScene2() {
  clearTheStage();
  setActive({BGnoiceHolder, vetla, vetla1}, false);
  endScene2->setActive(true);
  co_await fadeIn(fadeBlackSpeed);
  co_await seconds(9);

  vetlaAnimHolder->crossFade("VetlaLooking");
  co_await seconds(2.1f);

  giljoSoundHolder->setActive(true);
  giljoAnimHolder->play("giljotinOn");
  vetlaAnimHolder->crossFade("VetlaPullGiljotin");
  co_await seconds(0.9f);
  co_await goDark(atOnce);
  co_await sayGameOver();
}

void playerIsNowDead::clearTheStage() {
  // The ragdoll is not in every game, so it is looked up by name and removed only if found.
  if (const auto ragdoll = scene().find("VetlaRagdoll(Clone)")) ragdoll->destroy();
  setActive({playerInBed, cellarDoor, musicHolder}, false);
  bloodscreenEnd->setActive(true);
  switchVideoButton(engine(), false);
  blackScreenTexture->setActive(true);
}

Routine playerIsNowDead::blink() {
  co_await fadeOut(inABlink);
  co_await fadeIn(inABlink);
}

Routine playerIsNowDead::sayGameOver() {
  gameOverText->setActive(true);
  co_await seconds(4);
  fadeBlackSpeed = briskly;
  co_await FadeGO(ScreenPicture::fullAlpha, 0);
  gameOverTexture->setAlpha(0);
  co_await seconds(3);
  gameController->get<FetchTheAds>().toMainMenu();
}

void FetchTheAds::toMainMenu() {
  blackScreen->setActive(true);
  setActive({optionMenu, vetla, vetla1}, false);
  readyToMainMenu();
}

REGISTER_COMPONENTS(playerIsNowDead, FetchTheAds)

}  // namespace vetla
