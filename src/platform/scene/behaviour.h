#pragma once

#include <functional>

#include "platform/app/clock.h"
#include "platform/app/random.h"
#include "platform/scene/component.h"
#include "platform/scene/routine.h"
#include "platform/scene/scene.h"

namespace vetla {

class Audio;
class Collider;
class Graphics;
class ImmediateGui;
class Input;
class Physics;
class Settings;
struct ControllerHit;

/// A component of the game. The platform calls it; it never throws but by using something absent.
class Behaviour : public Component {
 public:
  /// Once, before the first `update` or `fixedUpdate`.
  virtual void start() {}
  virtual void update() {}
  virtual void fixedUpdate() {}
  /// Every frame, drawn or not, after `update`.
  virtual void onGui(ImmediateGui& /*gui*/) {}
  // These reach a disabled component too, as long as its object is active.
  virtual void onTriggerEnter(Collider& /*other*/) {}
  virtual void onTriggerStay(Collider& /*other*/) {}
  virtual void onTriggerExit(Collider& /*other*/) {}
  virtual void onControllerHit(const ControllerHit& /*hit*/) {}
  virtual void onParticleCollision(Object& /*other*/) {}
  virtual void onSceneLoaded() {}
  virtual void onBackground() {}
  virtual void onQuit() {}

  /// Runs `routine` to its first wait and hosts it from there: switching this object off ends it, disabling the
  /// component does not. On an inactive object nothing runs.
  RoutineHandle startRoutine(Routine routine);
  void stopRoutines();

  /// Calls that outlast a switch-off and `stopRoutines`.
  void callAfter(float delay, std::function<void()> call);
  void callEvery(float interval, float firstDelay, std::function<void()> call);
  void cancelCalls();

  using IsBehaviour = void;
  /// The callbacks that `T` overrides. One that it leaves alone would do nothing, so the scene never sends it.
  template <class T>
  static constexpr unsigned callbacksOf() {
    unsigned overridden = 0;
    const auto note = [&](bool differs, Callback callback) { overridden |= differs ? unsigned(callback) : 0; };
    note(!std::is_same_v<decltype(&T::update), decltype(&Behaviour::update)>, Callback::update);
    note(!std::is_same_v<decltype(&T::fixedUpdate), decltype(&Behaviour::fixedUpdate)>, Callback::fixedUpdate);
    note(!std::is_same_v<decltype(&T::onGui), decltype(&Behaviour::onGui)>, Callback::gui);
    note(!std::is_same_v<decltype(&T::onTriggerEnter), decltype(&Behaviour::onTriggerEnter)>, Callback::triggerEnter);
    note(!std::is_same_v<decltype(&T::onTriggerStay), decltype(&Behaviour::onTriggerStay)>, Callback::triggerStay);
    note(!std::is_same_v<decltype(&T::onTriggerExit), decltype(&Behaviour::onTriggerExit)>, Callback::triggerExit);
    note(!std::is_same_v<decltype(&T::onControllerHit), decltype(&Behaviour::onControllerHit)>,
         Callback::controllerHit);
    note(!std::is_same_v<decltype(&T::onParticleCollision), decltype(&Behaviour::onParticleCollision)>,
         Callback::particleCollision);
    return overridden;
  }

 protected:
  /// The frame time; inside a physics step, the step time.
  float deltaTime() const { return clock().deltaTime; }
  Clock& clock() const;
  Random& random() const;
  Settings& settings() const;
  Input& input() const;
  Physics& physics() const;
  Audio& audio() const;
  Graphics& graphics() const;

 private:
  friend class Scene;
  bool started_ = false;
};

}  // namespace vetla
