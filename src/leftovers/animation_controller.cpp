/*
 * Turns the velocity of a character controller into clip choices, once for each update. The
 * velocity is first brought into the figure's own space, then a landing or a jump gets the first
 * say, and only a figure that does neither runs or idles. The `jumping` flag carries the jump from
 * one update to the next, while the progress of a landing is read back from the clips themselves.
 */
#include "platform/animation/animation.h"
#include "platform/physics/character_controller.h"
#include "platform/scene/behaviour.h"

namespace vetla {

/// Chooses the clips of a figure from how the character controller on its own object moves.
class AnimationController : public Behaviour {
 public:
  Ref<Animation> animationTarget;
  float maxForwardSpeed = 6, maxBackwardSpeed = 3, maxSidestepSpeed = 4, minUpwardSpeed = 2;
  bool jumping = false;

  SCENE_FIELDS(animationTarget, maxForwardSpeed, maxBackwardSpeed, maxSidestepSpeed, minUpwardSpeed, jumping)
  SCENE_METHODS(&AnimationController::OnEndGame)

  void start() override {
    // The wraps must be set before the clips play: held clips stay on their last pose and still
    // count as playing, and `update` relies on that when it looks for the end of a landing.
    for (const char* clip : {"idle", "run", "runback", "runleft", "runright"})
      animationTarget->setWrap(clip, Wrap::loop);
    for (const char* clip : {"jump", "jump-land", "run-land", "LOSE"}) animationTarget->setWrap(clip, Wrap::hold);
  }

  // A disabled component gets no more updates, so the last chosen clip is left to itself.
  void OnEndGame() { setEnabled(false); }

  void update() override {
    const CharacterController& character = get<CharacterController>();
    // The conjugate of a unit quaternion is its inverse, so z is now along the figure's own facing
    // and x to its side, whichever way it faces in the world.
    const Vec3 velocity = glm::conjugate(object().rotation()) * character.velocity();
    const bool moving = horizontal(velocity) != Vec3(0);
    // Leaving the ground is not enough: stepping off an edge, or rising at 1 with the default
    // limit of 2, is no jump.
    if (!character.isGrounded() && velocity.y > minUpwardSpeed) jumping = true;

    Animation& clips = *animationTarget;
    // A running landing is let play out while the figure moves; once it stands still, the choice
    // below is free to cut it short.
    if (clips.isPlaying("run-land") && !clips.isAtEnd("run-land") && moving) return;
    if (clips.isPlaying("jump-land")) {
      if (clips.isAtEnd("jump-land")) clips.play("idle");
    } else if (jumping) {
      // The update that finds the figure on the ground again clears the flag and picks the landing
      // in the same step, so a landing starts once for each jump.
      jumping = !character.isGrounded();
      clips.play(jumping ? "jump" : moving ? "run-land" : "jump-land");
    } else if (moving) {
      run(horizontal(velocity));
    } else {
      clips.crossFade("idle");
    }
  }

 private:
  void run(Vec3 velocity) {
    // Equal shares count as forward or backward, since the comparison is strict.
    const bool sideways = std::abs(velocity.x) > std::abs(velocity.z), forward = !sideways && velocity.z > 0;
    const char* clip = forward ? "run" : !sideways ? "runback" : velocity.x > 0 ? "runright" : "runleft";
    const float fullSpeed = forward ? maxForwardSpeed : sideways ? maxSidestepSpeed : maxBackwardSpeed;

    Animation& clips = *animationTarget;
    // At speed 3 of 6 the clip plays at 0.25 + 0.75 * 0.5 = 0.625. The floor of 0.25 keeps slow
    // steps from freezing, and faster movement than the maximum stays at 1.
    clips.setSpeed(clip, glm::mix(0.25f, 1.0f, std::min(glm::length(velocity) / fullSpeed, 1.0f)));
    if (forward && (clips.isPlaying("run-land") || clips.isPlaying("idle")))
      clips.play(clip);
    else
      clips.crossFade(clip);
  }
};

REGISTER_COMPONENTS(AnimationController)

}  // namespace vetla
