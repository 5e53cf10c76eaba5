/*
 * Closes a day after a capture or a fatal fall and hands over to startADay::newDay. EndDay and
 * EndDayUnderBed both claim the ending, fade to black and do their resets behind the black screen,
 * where the jumps and rewound clips do not show. They share the flag enDayStart on theEndOfDay:
 * claimTheEnding sets it and startNextDay clears it last, so a second ending that begins in
 * between returns at once. The common steps are in DayEnding, and each routine adds what its own
 * kind of capture calls for.
 */
#include "flow/end_of_day.h"

#include <utility>

#include "enemy/bed_view.h"
#include "enemy/vetla.h"
#include "flow/capture.h"
#include "flow/day_cycle.h"
#include "house/doors/door_ray.h"
#include "house/doors/door_reset.h"
#include "house/props/furniture_reset.h"
#include "house/traps/bear_trap.h"
#include "items/hand_slot.h"
#include "platform/animation/animation.h"
#include "platform/physics/collider.h"
#include "platform/render/camera.h"
#include "player/controller.h"
#include "player/crouch.h"
#include "player/hiding_places.h"
#include "player/look.h"
#include "sound/ambience.h"
#include "sound/music.h"

namespace vetla {
namespace {

constexpr float opaque = ScreenPicture::fullAlpha;
constexpr float darknessSeconds = 3;

// The negative speed runs the clip backwards at fifty times its pace. Both callers do this while
// the screen is black.
void rewind(Animation& animation, std::string_view clip) {
  animation.play(clip);
  animation.setSpeed(clip, -50);
}

void sendHome(EnemyAIVetla& enemy, const Object& home) {
  enemy.object().reappearAt(home.position());
  enemy.setEnabled(false);
  enemy.playerGetCaught = enemy.attackingPlayer = false;
  // A hunt that went on into the next day would send her straight to his bed.
  enemy.forgetHim();
  enemy.playerInHole = enemy.vetlaLookUnderBed = false;
  enemy.forgetHidingPlaces();
}

}  // namespace

Routine theEndOfDay::EndDay() {
  if (!claimTheEnding()) co_return;
  soundHolder2->fadeDown = true;
  co_await seconds(2);
  playerStopscript->rotationx = 0;
  co_await fadeToBlack(Fade(0, opaque));
  rewind(playerCam->get<Animation>(), "PlayerDie");
  co_await seconds(darknessSeconds);

  undoRestraint();
  putPlayerToBed();
  resetScreen(0);
  resetButtons();
  sendEnemiesHome();
  // A fatal fall ends here as well as a capture, and would otherwise still be marked on both
  // enemies the next day.
  Vetla->playerFallDeath = Vetla1->playerFallDeath = false;
  retireCage();
  // He wakes in his bedroom, so its sound comes up while the other two go down.
  Sound1->fadeDown = Sound3->fadeDown = Sound2->fadeUp = true;
  startNextDay();
}

Routine playerCaughtUnderHisBed::EndDayUnderBed() {
  if (!claimTheEnding()) co_return;
  co_await seconds(1.7f);
  // The target is twice full alpha. fadeToBlack sets the picture to plain full alpha afterwards,
  // so no excess remains.
  co_await fadeToBlack(Fade2(0, 2 * opaque));
  soundHolder2->fadeDown = true;
  co_await seconds(darknessSeconds);

  // They go first: he is about to stand beside the bed for a moment, where he could be caught again.
  sendEnemiesHome();
  closeBedViews();
  co_await dropWhatHeHolds();
  // He may have crawled in with a trap on his leg, which has taken his speed.
  if (scene().findWithTag(sprungTrapTag)) Player->get<playerCaught>().playerHukaKnapp->standUp();

  // Has to follow dropWhatHeHolds, since it withdraws the request to drop and switches him off.
  putPlayerToBed();
  resetScreen(opaque);
  dropButton->setActive(false);
  allBedButtons->setActive(true);
  startNextDay();
}

bool DayEnding::claimTheEnding() { return !std::exchange(get<theEndOfDay>().enDayStart, true); }

Routine DayEnding::fadeToBlack(Routine fade) {
  teddyMusicHolder->playerCaught = true;
  blackScreenTexture->setActive(true);
  co_await std::move(fade);
  blackScreen->setAlpha(opaque);
}

// Passing true also asks PickUpHolder to drop what he holds. putPlayerToBed passes false later, or
// the request would last into the next day.
void DayEnding::holdHisHands(bool held) {
  DoorHolder->playerTaken = PickUpHolder->playerTaken = PickUpHolder->dropObject = held;
}

void DayEnding::putPlayerToBed() {
  holdHisHands(false);
  Player->setActive(false);
  Player->moveTo(*PlayerStartPos);
  playerCam->setLocalRotation(noRotation);
  playerInBedCam->setActive(true);
  rewind(*playerBedAnim, "PlayerInBed");
}

// The stick's pictures are left at alpha 0 after EndDay and at full alpha after EndDayUnderBed,
// but the joystick itself is switched off either way.
void DayEnding::resetScreen(float joystickAlpha) {
  joystickTexture->setAlpha(joystickAlpha);
  joystickRingTexture->setAlpha(joystickAlpha);
  bloodScreenTexture->setAlpha(opaque);
  setActive({joystick, crouchButton, optionButton, mittPrick, bloodScreen}, false);
  setActive({dropButtonHolder, shootButtonHolder}, true);
  for (const auto& bed : {bedButton1, bedButton2, bedButton3}) bed->reset();
}

void DayEnding::sendEnemiesHome() {
  sendHome(*Vetla, *VetlaStartPos);
  sendHome(*Vetla1, *VetlaStartPos1);
}

void DayEnding::startNextDay() {
  bastuSteamHolder->setActive(false);
  startRoutine(furnitureHolder->cleanUp());
  startRoutine(daysCountHolder->newDay());
  daysCountHolder->get<resetTheDay>().resetDays();
  // The traps go only now, because EndDayUnderBed has to find a sprung one to know that it must
  // stand him up.
  beartrapDestroy();
  get<theEndOfDay>().enDayStart = false;
}

void DayEnding::beartrapDestroy() {
  for (const auto& trap : scene().findAllWithTag(sprungTrapTag)) trap->destroy();
}

void theEndOfDay::undoRestraint() {
  Player->get<FPSControllerNEW>().setSpeeds(standingSpeeds);
  Player->get<playerCaught>().reset();
  playerStopscript->setEnabled(true);
  playerCam->get<Camera>().fieldOfView = usualFieldOfView;
  playerHead->setLocalRotation(noRotation);
  swipe->setActive(true);
}

void theEndOfDay::resetButtons() {
  for (const auto& place : {coffinButton1, coffinButton2, carButton}) place->reset();
  brunnsvevButton->setActive(false);
  trapButton->setActive(true);
  trapBar->setActive(true);
  trapButtonGUI->setEnabled(false);
}

// The cage catches him only once. Overnight both forget it, whether he left it or not.
void theEndOfDay::retireCage() {
  // If only Vetla has him in the cage, the first pass changes the cage's objects and the second
  // just clears prisondoorClosed on Vetla1.
  for (const auto& enemy : {Vetla, Vetla1}) {
    const bool heWasIn = std::exchange(enemy->playerInPrison, false);
    enemy->prisondoorClosed = false;
    if (!heWasIn) continue;
    setActive({cameraSee, prisonDoorTrigger, prisonGallerColliders}, false);
    prisonGaller->setEnabled(true);
    if (prisonDoor) prisonDoor->setTag(untagged);
  }
}

void playerCaughtUnderHisBed::closeBedViews() {
  for (const auto& [holder, view] :
       {std::pair{bedCam1Holder, bedCam1}, {bedCam2Holder, bedCam2}, {bedCam3Holder, bedCam3}}) {
    if (!holder->activeSelf()) continue;
    view->release();
    holder->setActive(false);
  }
}

// His hand only works while he is switched on.
Routine playerCaughtUnderHisBed::dropWhatHeHolds() {
  Player->setActive(true);
  playerStopscript->rotationx = 0;
  playerCam->setLocalRotation(noRotation);
  holdHisHands(true);
  // The wait gives his hand time to act on the request before putPlayerToBed switches him off
  // again.
  co_await seconds(0.1f);
}

REGISTER_COMPONENTS(theEndOfDay, playerCaughtUnderHisBed)

}  // namespace vetla
