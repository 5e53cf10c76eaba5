/*
 * Declares the player's movement component and the speeds and standing measures that it shares
 * with the crouching code. Other components steer it by changing its speeds and public flags,
 * which the next physics step picks up.
 */
#pragma once

#include "platform/physics/character_controller.h"
#include "platform/scene/behaviour.h"

namespace vetla {

class Animation;
class EnemyAIVetla;
class Footsteps;
class Joystick;
class playerCaught;
class playerFallingSound;
class soundEffects;

/// Units a second at full deflection of the stick.
struct Speeds {
  float forward, backward, sidestep;
};

inline constexpr Speeds standingSpeeds{5, 4, 5};
inline constexpr Speeds crouchingSpeeds{1, 1, 1};
// The stick is still read with these, but every walking speed comes out as zero.
inline constexpr Speeds frozenSpeeds{0, 0, 0};
// Standing up restores this height and the head position below, so they should match how the
// player is set up at the start.
inline constexpr float standingHeight = 2.76f;
inline constexpr Vec3 standingHeadPosition{0, 0.786f, 0};

/// Walks, jumps and drops the player, and ends the day if he falls too far.
class FPSControllerNEW : public Behaviour {
 public:
  Ref<Joystick> moveTouchPad;
  OptionalRef<Joystick> rotateTouchPad;  ///< Without one, tilting the phone turns him.
  Ref<Object> cameraPivot;
  // The speeds in force now. setSpeeds() replaces all three, so these defaults last only until the
  // first change of stance.
  float forwardSpeed = 4, backwardSpeed = 1, sidestepSpeed = 1;
  float jumpSpeed = 8;
  // Scales the stick's part of the movement in the air, not the speed carried over from the jump.
  float inAirMultiplier = 0.25f;
  Vec2 rotationSpeed{50, 25};
  float tiltPositiveYAxis = 0.6f, tiltNegativeYAxis = 0.4f, tiltXAxisMinimum = 0.1f;
  OptionalRef<CharacterController> character;
  Vec3 velocity{0};  ///< Of a jump or a fall.
  bool canJump = true;
  Ref<Footsteps> footstepScriptHolder;
  Ref<Animation> headBobAnimHolder;
  bool day2 = false, day3 = false;
  // Written together with the speeds when the stance changes; here it only slows the head bob.
  bool playerCrouch = false;
  // Holds the outcome of the latest move.
  bool PlayerIsGrounded = true;
  bool fallTimerStarted = false;
  // Adds up only while fallTimerStarted is set; more than 0.5 on landing is fatal.
  float timeInAir = 0;
  Ref<soundEffects> soundHolder;
  Ref<playerFallingSound> FallsoundHolder;
  Ref<EnemyAIVetla> vetla, vetla1;
  Ref<playerCaught> Player;
  Ref<Object> checkGround;

  SCENE_FIELDS(moveTouchPad, rotateTouchPad, cameraPivot, forwardSpeed, backwardSpeed, sidestepSpeed, jumpSpeed,
               inAirMultiplier, rotationSpeed, tiltPositiveYAxis, tiltNegativeYAxis, tiltXAxisMinimum, character,
               velocity, canJump, footstepScriptHolder, headBobAnimHolder, day2, day3, playerCrouch, PlayerIsGrounded,
               fallTimerStarted, timeInAir, soundHolder, FallsoundHolder, vetla, vetla1, Player, checkGround)
  SCENE_METHODS(&FPSControllerNEW::OnEndGame)

  void start() override;
  void OnEndGame();
  void fixedUpdate() override;
  void setSpeeds(Speeds speeds);

 private:
  Vec3 walkingVelocity();
  void setHeadBobSpeed(float speed);
  void jumpOnDoubleTap();
  void land();
  void dieOfTheFall();
  void fall();
  void turnByPadOrTilt();
  Vec2 tilt() const;
  void informFootsteps();
};

}  // namespace vetla
