/*
 * Swings the view towards her, a little each frame, for as long as `lookAtVetla` is set, and holds
 * the player's look script off until `release` hands it back.
 */
#include "enemy/bed_view.h"

#include "player/look.h"

namespace vetla {

void BedView::start() {
  object().setLocalAngles({0, startYaw_, 0});
  if (!playerStopscript) playerStopscript = get<CameraFollowExample>();
}

void BedView::update() {
  if (!lookAtVetla) return;
  // Kept level, so that her face comes down into the view.
  const Vec3 toHer = horizontal(vetla->position() - object().position());
  object().setRotation(lookRotation(rotateTowards(object().forward(), toHer, speed * deltaTime())));
  playerStopscript->setEnabled(false);
}

void BedView::release() {
  lookAtVetla = false;
  // Still unset if this comes before `start`.
  if (playerStopscript) playerStopscript->setEnabled(true);
  object().setLocalAngles({0, releaseYaw_, 0});
}

REGISTER_COMPONENTS(bedEyes, bedEyes2, bedEyes3)

}  // namespace vetla
