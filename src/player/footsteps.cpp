#include "player/footsteps.h"

#include "platform/animation/animation.h"
#include "platform/audio/audio_source.h"
#include "platform/input/input.h"

namespace vetla {

void Footsteps::step() {
  if (isWalking) get<AudioSource>().playOneShot(random().oneOf(walkGrus ? footstepGrus : footstepConcrete));
}

void Footsteps::walk() {
  if (headBob->isPlaying("playerHurt")) return;
  if (isWalking)
    headBob->play(headBobClip(day2, day3));
  else
    headBob->stop(headBobClip(day2, day3));
}

void Footsteps::stopwalk() {
  get<AudioSource>().stop();
  headBob->stop(headBobClip(day2, day3));
}

/// Keeps the footsteps going for as long as the stick is deflected.
class InputController : public Behaviour {
 public:
  Ref<Footsteps> footstepScriptHolder;

  SCENE_FIELDS(footstepScriptHolder)

  void update() override {
    if (input().axis("Vertical") != 0 || input().axis("Horizontal") != 0)
      footstepScriptHolder->walk();
    else
      footstepScriptHolder->stopwalk();
  }
};

/// Plays a single step each time it is stopped and started again.
class FootstepScript : public Behaviour {
 public:
  std::vector<Sound> footstepConcrete;
  bool step = true;
  bool startWalking = true;
  float audioStepLengthWalk = 0.45f;

  SCENE_FIELDS(footstepConcrete, step, startWalking, audioStepLengthWalk)
  SCENE_METHODS(&FootstepScript::walk, &FootstepScript::stopwalk)

  void update() override {
    if (startWalking && !step) startRoutine(Playerwalk());
  }

  void walk() { startWalking = true; }

  void stopwalk() {
    step = startWalking = false;
    get<AudioSource>().stop();
  }

 private:
  Routine Playerwalk() {
    // `step` is held through the wait, or every frame of it would begin another step.
    step = true;
    get<AudioSource>().setVolume(1);
    get<AudioSource>().play(random().oneOf(footstepConcrete));
    co_await seconds(audioStepLengthWalk);
    step = true;
  }
};

REGISTER_COMPONENTS(Footsteps, InputController, FootstepScript)

}  // namespace vetla
