// Things that frighten and do no harm: the bats, the faces, Ossmira and the manikin.

#include "enemy/facing.h"
#include "platform/animation/animation.h"
#include "platform/physics/collider.h"
#include "platform/render/particles.h"
#include "platform/render/renderer.h"
#include "sound/sound_effects.h"

namespace vetla {

/// On something that falls: its landing puts up the bats.
class TriggerBats : public Behaviour {
 public:
  Ref<Object> bats, triggerHolder;

  SCENE_FIELDS(bats, triggerHolder)

  void onTriggerEnter(Collider& other) override {
    if (!other.hasTag("floor")) return;
    bats->setActive(true);
    triggerHolder->destroy();
  }
};

/// Puts the bats away once they have flown, ready to fly again.
class destroyBats : public Behaviour {
 public:
  static constexpr float flightSeconds = 2;

  Ref<Object> bats;
  float timer = flightSeconds;

  SCENE_FIELDS(bats, timer)

  void update() override {
    if (!bats->activeSelf()) return;
    timer -= deltaTime();
    if (timer >= 0) return;
    bats->setActive(false);
    timer = flightSeconds;
  }
};

/// A face that fills the screen for a blink.
class MomHead : public Behaviour {
 public:
  Ref<Object> momFaceScare;
  bool faceReady = false, scareDone = false;

  SCENE_FIELDS(momFaceScare, faceReady, scareDone)

  void update() override {
    if (!scareDone && std::exchange(faceReady, false)) startRoutine(flash());
  }

 private:
  Routine flash() {
    momFaceScare->setActive(true);
    co_await seconds(0.1f);
    momFaceScare->setActive(false);
    scareDone = true;
  }
};

/// Lets a flying head loose, when he has had time to feel safe.
class startMomHead : public Behaviour {
 public:
  Ref<Object> head;

  SCENE_FIELDS(head)

  void start() override { startRoutine(letLoose()); }

 private:
  Routine letLoose() {
    co_await seconds(5);
    head->setActive(true);
  }
};

class selfDestructMomFly : public Behaviour {
 public:
  Ref<Object> head;

  SCENE_FIELDS(head)

  void start() override { startRoutine(vanish()); }

 private:
  Routine vanish() {
    co_await seconds(1);
    head->destroy();
  }
};

/// The child's ghost comes, wanes, comes again and is gone.
class ossmiraAppear : public Behaviour {
 public:
  Ref<Renderer> ossmiraTexture, ossmiraHairTexture;
  Ref<ParticleEmitter> particleSys;
  float fadeSpeed = 0;  ///< In hundredths of her full strength a second.
  bool OssmiraAppear = false;
  bool fadeUpDown = false;  ///< She is waning.

  SCENE_FIELDS(ossmiraTexture, ossmiraHairTexture, particleSys, fadeSpeed, OssmiraAppear, fadeUpDown)

  void start() override { startRoutine(haunt()); }

  void update() override {
    if (!OssmiraAppear) return;
    const float change = (fadeUpDown ? -0.01f : 0.01f) * fadeSpeed * deltaTime();
    ossmiraTexture->color.a += change;
    ossmiraHairTexture->color.a += change;
  }

 private:
  Routine haunt() {
    OssmiraAppear = true;
    co_await waxFor(5);
    co_await waneFor(4);
    co_await waxFor(5);
    co_await waneFor(3);
    particleSys->emit = false;
    co_await waneFor(4);
    object().destroy();
  }

  Wait waxFor(float duration) {
    fadeUpDown = false;
    return seconds(duration);
  }

  Wait waneFor(float duration) {
    fadeUpDown = true;
    return seconds(duration);
  }
};

class deactivateOssmira : public Behaviour {
 public:
  Ref<Object> ossmira;

  SCENE_FIELDS(ossmira)

  void onTriggerEnter(Collider& other) override {
    if (!other.hasTag("Player")) return;
    ossmira->setActive(false);
    object().destroy();
  }
};

/// Draws out her one gesture over the whole of her stay.
class animationSpeed : public Behaviour {
 public:
  Ref<Animation> ossmira;

  SCENE_FIELDS(ossmira)

  void start() override { ossmira->setSpeed("Attack", 0.1f); }
};

/// A manikin's head, which follows him for a while when he comes near. Later it is gone.
class manikinMove : public Behaviour {
 public:
  float damping = 2;
  bool turning = false, soundPlayed = false;

  SCENE_FIELDS(damping, turning, soundPlayed)

  void onTriggerEnter(Collider& other) override {
    if (!other.hasTag("Player")) return;
    player_ = other.object();
    startRoutine(stare());
    if (!std::exchange(soundPlayed, true)) scene().find("SoundEffects")->get<soundEffects>().manakinLook();
  }

  void update() override {
    if (turning && player_) turnLevelToward(object(), player_->position(), deltaTime() * damping);
  }

 private:
  Routine stare() {
    turning = true;
    co_await seconds(5);
    turning = false;
    co_await seconds(30);
    object().destroy();
  }

  Ref<Object> player_;
};

REGISTER_COMPONENTS(TriggerBats, destroyBats, MomHead, startMomHead, selfDestructMomFly, ossmiraAppear,
                    deactivateOssmira, animationSpeed, manikinMove)

}  // namespace vetla
