/*
 * Carries him through the window in either direction. `beginClimb` swaps him for an animated
 * camera and crosses the two ambiences; a routine waits out the climb, then `endClimb` sets him
 * down on the other side. The two zones tell the door ray which jump is possible.
 */
#include "player/window_passage.h"

#include "enemy/vetla.h"
#include "house/doors/door_ray.h"
#include "platform/animation/animation.h"
#include "sound/ambience.h"

namespace vetla {
namespace {
// How long he stays switched off in each direction; a changed climb clip needs its wait changed to
// match.
constexpr float climbOutSeconds = 2.1f, climbInSeconds = 1.75f;
}  // namespace

void PlayerWindowController::jumpOut() {
  beginClimb(*camIndoor, "CamInToOut", *SoundOut, *SoundIn);
  startRoutine(playerSpawnOutside());
}

void PlayerWindowController::jumpIn() {
  beginClimb(*camOutdoor, "CamOutToIn", *SoundIn, *SoundOut);
  startRoutine(playerSpawnInside());
}

Routine PlayerWindowController::playerSpawnOutside() {
  co_await seconds(climbOutSeconds);
  endClimb(*camIndoor, *PlayerOutPos, -180);
}

Routine PlayerWindowController::playerSpawnInside() {
  co_await seconds(climbInSeconds);
  endClimb(*camOutdoor, *PlayerInPos, 0);
}

// `jumpOut` and `jumpIn` pass the same two ambiences in opposite order, so the one left behind
// fades down and the other up.
void PlayerWindowController::beginClimb(Animation& camera, std::string_view clip, backgroundSound& behind,
                                        backgroundSound& ahead) {
  vetla->seePlayer = vetla1->seePlayer = false;
  player->setActive(false);
  camera.object().setActive(true);
  holeCollider->setActive(true);
  window->play("WindowOpenClose");
  camera.play(clip);
  behind.fadeDown = ahead.fadeUp = true;
}

void PlayerWindowController::endClimb(Animation& camera, const Object& landing, float facing) {
  // He is moved and turned while still inactive, so he never appears at the place he left.
  player->setPosition(landing.position());
  player->setLocalAngles({0, facing, 0});
  player->setActive(true);
  camera.object().setActive(false);
  crouchButton->setActive(true);
  holeCollider->setActive(false);
}

void CanJumpOut::setInside(bool inside) { player->canJumpOut = inside; }

void CanJumpIn::setInside(bool inside) { player->canJumpIn = inside; }

REGISTER_COMPONENTS(PlayerWindowController, CanJumpOut, CanJumpIn)

}  // namespace vetla
