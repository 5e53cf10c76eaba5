/*
 * Moves the player once per physics step from the stick, the jump and gravity, then acts on
 * whether that move ended on the ground. On the ground he may turn, and he dies if he was in the
 * air too long; in the air his fall is timed. The speeds come from outside through setSpeeds(),
 * which is also how death holds him still.
 */
#include "player/controller.h"

#include "enemy/vetla.h"
#include "flow/capture.h"
#include "platform/animation/animation.h"
#include "platform/input/input.h"
#include "platform/physics/physics.h"
#include "player/falling.h"
#include "player/footsteps.h"
#include "player/joystick.h"
#include "sound/sound_effects.h"

namespace vetla {

void FPSControllerNEW::start() {
  timeInAir = 0;
  character = get<CharacterController>();
  if (const Ref<Object> spawn = scene().find("PlayerSpawn")) object().setPosition(spawn->position());
}

void FPSControllerNEW::OnEndGame() {
  moveTouchPad->Disable();
  if (rotateTouchPad) rotateTouchPad->Disable();
  setEnabled(false);
}

void FPSControllerNEW::setSpeeds(Speeds speeds) {
  forwardSpeed = speeds.forward;
  backwardSpeed = speeds.backward;
  sidestepSpeed = speeds.sidestep;
}

void FPSControllerNEW::fixedUpdate() {
  Vec3 walk = walkingVelocity();
  // This is still the outcome of the previous move; the state is asked for again once this one is
  // done.
  if (character->isGrounded()) {
    jumpOnDoubleTap();
  } else {
    velocity.y += Physics::gravity.y * deltaTime();
    walk *= inAirMultiplier;
  }
  // Gravity is added as a constant speed on top of the one that builds up in `velocity`, so a
  // player on the ground is still pressed down.
  character->move((walk + velocity + Physics::gravity) * deltaTime());

  PlayerIsGrounded = character->isGrounded();
  if (PlayerIsGrounded) {
    land();
    turnByPadOrTilt();
  } else {
    fall();
  }
  informFootsteps();
}

Vec3 FPSControllerNEW::walkingVelocity() {
  constexpr float slowBob = 0.6f, mediumBob = 0.7f, fastBob = 1;
  const float ahead = input().axis("Vertical");
  const float aside = input().axis("Horizontal");
  const Vec3 direction = normalizedOrZero(horizontal(object().rotation() * Vec3(aside, 0, ahead)));
  // Takes out any pitch or roll, so that the body stands upright and keeps only its heading.
  if (object().up() != worldUp) object().setRotation(lookRotation(horizontal(object().forward())));

  // The larger deflection alone sets the speed, while the direction comes from both axes.
  if (std::abs(aside) > std::abs(ahead)) {
    setHeadBobSpeed(playerCrouch ? slowBob : mediumBob);
    return direction * sidestepSpeed * std::abs(aside);
  }
  // Equal deflections give no movement, which covers a stick at rest.
  if (std::abs(aside) == std::abs(ahead) || std::abs(ahead) >= 1.5f) return Vec3(0);
  setHeadBobSpeed(playerCrouch || ahead < 0.4f ? slowBob : ahead < 0.8f ? mediumBob : fastBob);
  // With a forward speed of 5, a deflection of 0.5 gives 2.5 units a second. A slight pull back,
  // down to -0.3, still uses the forward speed.
  return direction * (ahead > -0.3f ? forwardSpeed : backwardSpeed) * std::abs(ahead);
}

void FPSControllerNEW::setHeadBobSpeed(float speed) { headBobAnimHolder->setSpeed(headBobClip(day2, day3), speed); }

void FPSControllerNEW::jumpOnDoubleTap() {
  const Joystick& pad = rotateTouchPad ? *rotateTouchPad : *moveTouchPad;
  // Lifting the finger arms the next jump, so one touch can't set off two.
  if (!pad.IsFingerDown()) canJump = true;
  if (!canJump || !pad.doubleTapped()) return;
  canJump = false;
  // The speed he had along the ground is carried into the jump, since steering in the air is
  // weakened.
  velocity = horizontal(character->velocity()) + worldUp * jumpSpeed;
}

void FPSControllerNEW::land() {
  constexpr float fatalAirTime = 0.5f;
  velocity = Vec3(0);
  FallsoundHolder->playerFallingNot();
  if (timeInAir > fatalAirTime) dieOfTheFall();
}

void FPSControllerNEW::dieOfTheFall() {
  // land() runs in every step on the ground, so without this reset he would die again in the next
  // one.
  timeInAir = 0;
  fallTimerStarted = false;
  soundHolder->playerLandSound();
  for (EnemyAIVetla* enemy : {&*vetla, &*vetla1}) enemy->playerGetCaught = enemy->playerFallDeath = true;
  startRoutine(Player->fallingDead());
  setSpeeds(frozenSpeeds);
}

void FPSControllerNEW::fall() {
  // Time in the air counts only while this flag is set, so a jump without it adds nothing towards
  // a fatal fall.
  if (!fallTimerStarted) return;
  timeInAir += deltaTime();
  FallsoundHolder->playerFalling();
}

void FPSControllerNEW::turnByPadOrTilt() {
  const Vec2 turn = (rotateTouchPad ? rotateTouchPad->position : tilt()) * rotationSpeed * deltaTime();
  if (turn == Vec2(0)) return;
  // The whole body turns sideways but only the camera pivot tips up and down, which keeps the
  // walking direction level.
  object().rotateWorld({0, turn.x, 0});
  cameraPivot->rotateLocal({-turn.y, 0, 0});
}

Vec2 FPSControllerNEW::tilt() const {
  const Vec3 acceleration = input().acceleration;
  Vec2 turn{0};
  if (acceleration.z >= 0 || acceleration.x >= 0) return turn;
  const float lean = -acceleration.x;
  // Between the two limits nothing turns. With limits of 0.6 and 0.4, a lean of 0.8 gives (0.8 -
  // 0.6) / 0.4 = 0.5, and a lean of 0.2 gives -0.5.
  if (lean >= tiltPositiveYAxis)
    turn.y = (lean - tiltPositiveYAxis) / (1 - tiltPositiveYAxis);
  else if (lean <= tiltNegativeYAxis)
    turn.y = -(tiltNegativeYAxis - lean) / tiltNegativeYAxis;
  if (std::abs(acceleration.y) >= tiltXAxisMinimum)
    turn.x = -(acceleration.y - tiltXAxisMinimum) / (1 - tiltXAxisMinimum);
  return turn;
}

void FPSControllerNEW::informFootsteps() {
  constexpr float groundRayLength = 5;
  footstepScriptHolder->isWalking = horizontal(character->velocity()) != Vec3(0);
  const auto ground = physics().raycast({checkGround->position(), worldDown}, groundRayLength, defaultRayLayers);
  if (!ground) return;
  // Ground with neither tag, or none within reach, leaves the last surface in force.
  if (ground->object().hasTag("grus")) footstepScriptHolder->walkGrus = true;
  if (ground->object().hasTag("golv")) footstepScriptHolder->walkGrus = false;
}

REGISTER_COMPONENTS(FPSControllerNEW)

}  // namespace vetla
