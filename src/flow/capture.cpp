/*
 * Takes the controls from him, shows his end and hands over to the end of the day. A catch is a
 * request: fallTo() notes the enemy's eye and raises vetlaTakePlayer, and while that is set
 * update() starts another faceVetla() each frame. A fall runs once through fallingDead() and never
 * raises the flag. Both paths meet in overpower() and endTheDay(), which lowers the flag before
 * the day's end is started.
 */
#include "flow/capture.h"

#include "enemy/knock_out.h"
#include "enemy/vetla.h"
#include "flow/end_of_day.h"
#include "house/doors/door_ray.h"
#include "items/hand_slot.h"
#include "platform/animation/animation.h"
#include "platform/gui/screen_picture.h"
#include "platform/render/camera.h"
#include "player/blood_overlays.h"
#include "player/controller.h"
#include "player/crouch.h"
#include "player/footsteps.h"
#include "player/look.h"
#include "sound/sound_effects.h"

namespace vetla {
namespace {
constexpr float zoomedFieldOfView = 30;
constexpr float zoomDegreesPerSecond = 100;
constexpr float struckDownAfterSeconds = 0.8f;
constexpr float lastBreathSeconds = 0.2f;
}  // namespace

void playerCaught::update() {
  if (player->object().active()) vetla->forgetHidingPlaces();
  if (vetlaTakePlayer) startRoutine(faceVetla());
  if (startFOV) zoomOnHerFace();
}

void playerCaught::fallTo(Object& enemyEye) {
  auto& ending = gameController->get<theEndOfDay>();
  if (vetlaTakePlayer || ending.enDayStart) return;  // The other one got there first.
  vetlaEye = enemyEye;
  startFOV = vetlaTakePlayer = true;
  // In a coffin or the car he is switched off, and no update will see the request.
  if (!object().active()) ending.startRoutine(faceVetla());
}

// Runs beside the routines, one step a frame: a view of 60 degrees would need 0.3 seconds to
// narrow to 30. The last step may go slightly past the limit.
void playerCaught::zoomOnHerFace() {
  if (playerStop->fieldOfView > zoomedFieldOfView)
    playerStop->fieldOfView -= zoomDegreesPerSecond * deltaTime();
  else
    startFOV = false;
}

// Each run turns his eye by a single step, so the whole turn is made of the runs that update()
// starts. What follows the turn must therefore bear repeating, and soundPlaying keeps the sting to
// one.
Routine playerCaught::faceVetla() {
  const Vec3 toHer = vetlaEye->position() - playerEye->position();
  playerEye->setRotation(lookRotation(rotateTowards(playerEye->forward(), toHer, speed * deltaTime())));
  overpower();
  setActive({CoffinButton1, CoffinButton2, CarButton}, false);
  if (!soundPlaying) soundHolder->playerCaught();
  soundPlaying = true;

  // On the last catch he also collapses, so the day ends a full second after this point instead of
  // 0.2 seconds. The field of view is put back before the fall.
  if (vetla->playerCaughtLastTime) {
    co_await seconds(struckDownAfterSeconds);
    playerStop->fieldOfView = usualFieldOfView;
    collapse();
  }
  co_await endTheDay();
}

Routine playerCaught::fallingDead() {
  gameController->get<playerInTheBeartrap>().playerHit();
  playerHukaKnapp->standUp();
  overpower();
  playerEye->setLocalRotation(noRotation);  // Or he would lie staring into the floor that he saw coming.
  collapse();
  // She is already laid out, so the component that handles her return is told that he died
  // meanwhile.
  if (vetla->ragdollSpawn) gameController->get<vetlaToRestart>().playerFallDead = true;
  co_await endTheDay();
}

void playerCaught::overpower() {
  restrainPlayer();
  setActive({duckaKnapp, optionButton, bedButton1, bedButton2, bedButton3}, false);
  seeHolder->dropObject = true;
}

void playerCaught::collapse() {
  MainCam->setSpeed("PlayerDie", 1);
  MainCam->crossFade("PlayerDie");
}

// Until the flag drops, update() goes on starting faceVetla() and fallTo() refuses another enemy.
// EndDay() is hosted by theEndOfDay, so it doesn't depend on this object staying active.
Routine playerCaught::endTheDay() {
  co_await seconds(lastBreathSeconds);
  vetlaTakePlayer = false;
  auto& ending = gameController->get<theEndOfDay>();
  ending.startRoutine(ending.EndDay());
}

REGISTER_COMPONENTS(playerCaught)

}  // namespace vetla
