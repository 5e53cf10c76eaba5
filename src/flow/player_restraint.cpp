/*
 * Takes the controls away in one call; playerTaken makes openDoors hide its button and stop
 * looking, and nothing here gives any of it back.
 */
#include "flow/player_restraint.h"

#include "house/doors/door_ray.h"
#include "items/hand_slot.h"
#include "platform/gui/screen_picture.h"
#include "player/controller.h"
#include "player/footsteps.h"
#include "player/look.h"

namespace vetla {

void PlayerRestraint::restrainPlayer() {
  footstepScriptHolder->stopwalk();
  player->setSpeeds(frozenSpeeds);
  playerStopscript->setEnabled(false);
  setActive({joystick, swipe, trapButton, trapBar}, false);
  removeBar->setFillAmount(0);
  dooropener->playerTaken = seeHolder->playerTaken = true;
}

}  // namespace vetla
