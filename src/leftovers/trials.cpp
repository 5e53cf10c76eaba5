// Aids for trying things out: they report to the log or the screen, bend time or move the player.

#include "platform/animation/animation.h"
#include "platform/app/log.h"
#include "platform/gui/screen_picture.h"
#include "platform/input/input.h"
#include "platform/physics/physics.h"
#include "platform/scene/behaviour.h"

namespace vetla {

// Changes the speed of the default clip alone, once at the start. Other clips keep their own
// speeds, and a later change of `speed` has no effect.
struct AnimationSpeed : Behaviour {
  Ref<Animation> animationTarget;
  float speed = 1;

  SCENE_FIELDS(animationTarget, speed)

  void start() override { animationTarget->setSpeed(animationTarget->defaultClip(), speed); }
};

struct seeDoors : Behaviour {
  Ref<Object> myTransform;
  float seeRange = 0;  ///< The ray is 3 long whatever this says.

  SCENE_FIELDS(myTransform, seeRange)

  void fixedUpdate() override {
    // The ray starts at this object but points where `myTransform` faces, so the two may be
    // different objects.
    const auto hit = physics().raycast({object().position(), myTransform->forward()}, 3, defaultRayLayers);
    // Closed inner doors are the exception that stays silent. Whatever else is hit is logged again
    // at every physics step for as long as it is in the way.
    if (hit && !hit->object().hasTag("innerdoorclosed")) log::info("There is something in front of the object!");
  }
};

struct particleCollider : Behaviour {
  void onParticleCollision(Object& other) override {
    if (other.hasTag("vas")) log::info("Hit Vetla");
  }
};

// The time scale belongs to the shared clock, so this slows the whole game, and it lasts until
// something else sets the scale.
struct SlowMotion : Behaviour {
  void start() override { clock().timeScale = 0.4f; }
};

/// Opens in slow motion, then cuts to the second camera.
struct StartTrailer : Behaviour {
  Ref<Object> Cam1, Cam2;

  SCENE_FIELDS(Cam1, Cam2)

  void start() override { startRoutine(play()); }

  Routine play() {
    clock().timeScale = 0.13f;
    co_await seconds(5);
    clock().timeScale = 1;
    // The second camera comes on before the first goes off, so there is no moment without either.
    Cam2->setActive(true);
    Cam1->setActive(false);
  }
};

class SwipeScript : public Behaviour {
 public:
  // Both limits are strict: a swipe must be longer than the distance and take less than the time.
  // With the defaults, exactly 50 is too short.
  float minSwipeDist = 50, maxSwipeTime = 3.5f;
  OptionalRef<Object> animationHolder;

  SCENE_FIELDS(minSwipeDist, maxSwipeTime, animationHolder)

  void update() override {
    for (const Touch& touch : input().touches()) {
      // One swipe is remembered at a time, with its starting point and its time.
      if (touch.phase == TouchPhase::began) swipe_ = {touch.position, clock().time};
      if (touch.phase == TouchPhase::ended && swipe_) report(touch.position - swipe_->from);
      // Must come after the report, which still reads the start of the swipe.
      if (touch.lifted()) swipe_.reset();
    }
  }

 private:
  struct Swipe {
    Vec2 from;
    double time;
  };

  void report(Vec2 way) const {
    if (clock().time - swipe_->time >= maxSwipeTime || glm::length(way) <= minSwipeDist) return;
    // Only mainly sideways swipes are logged: (-60, 10) gives "Left", while (10, -60) gives
    // nothing.
    if (std::abs(way.x) > std::abs(way.y)) log::info("{}", way.x > 0 ? "Right" : "Left");
  }

  std::optional<Swipe> swipe_;
};

/// Shows the frame rate.
class FPS : public Behaviour {
 public:
  float updateInterval = 0.5f;

  SCENE_FIELDS(updateInterval)

  void start() override {
    // `update` fetches the picture without asking whether it exists, so the component switches
    // itself off when there is none.
    if (object().find<ScreenPicture>()) return;
    log::warning("FPS needs a ScreenPicture on its object to show its text in.");
    setEnabled(false);
  }

  void update() override {
    // While game time stands still the division below would be by zero.
    if (deltaTime() == 0) return;
    // Game time is scaled, and multiplying by the scale takes that out again: at half speed a
    // frame of 1/60 s counts as 1/120 s, and 0.5 * 120 is 60 again.
    rates_ += clock().timeScale / deltaTime();
    elapsed_ += deltaTime();
    ++frames_;
    // The interval is measured in game time, so slow motion makes the figure change less often.
    if (elapsed_ < updateInterval) return;
    // The mean of the single rates since the last change. At least one frame has been counted by
    // now.
    get<ScreenPicture>().text = fmt::format("{:.2f}", rates_ / frames_);
    rates_ = elapsed_ = frames_ = 0;
  }

 private:
  float rates_ = 0, elapsed_ = 0, frames_ = 0;
};

/// A teleport zone.
struct deplacement : Behaviour {
  Ref<Object> p1;

  SCENE_FIELDS(p1)

  void onTriggerEnter(Collider& other) override {
    // The name must match exactly, so other colliders pass through unmoved.
    if (other.object().name() != "Player") return;
    log::info("mmmmmmm");
    other.object().setPosition(p1->position());
  }
};

REGISTER_COMPONENTS(AnimationSpeed, seeDoors, particleCollider, SlowMotion, StartTrailer, SwipeScript, FPS, deplacement)

}  // namespace vetla
