/*
 * Runs a component's work over time and hands it the engine's services. Routines and delayed calls
 * both go to the scene's scheduler with this component as their owner, and the task kind keeps
 * them apart, so stopping one sort leaves the other.
 */
#include "platform/scene/behaviour.h"

#include "platform/app/engine.h"
#include "platform/scene/scheduler.h"

namespace vetla {
namespace {

/// An `interval` of 0 means once.
Routine callLater(const Clock& clock, float delay, float interval, std::function<void()> call) {
  double due = clock.time + delay;
  do {
    co_await seconds(float(due - clock.time));
    call();
    // Counted from the last due time, not from now, so lateness doesn't add up: with an interval
    // of 0.5, a call due at 11 but made at 11.02 is followed by a wait of 0.48.
    due += interval;
  } while (interval > 0);
}

}  // namespace

RoutineHandle Behaviour::startRoutine(Routine routine) {
  // The empty handle stands for a routine that never ran.
  if (!object().active()) return {};
  return scene().scheduler().start(std::move(routine), *this, Task::Kind::routine);
}

void Behaviour::stopRoutines() { scene().scheduler().stop(*this, Task::Kind::routine); }

void Behaviour::callAfter(float delay, std::function<void()> call) { callEvery(0, delay, std::move(call)); }

void Behaviour::callEvery(float interval, float firstDelay, std::function<void()> call) {
  scene().scheduler().start(callLater(clock(), firstDelay, interval, std::move(call)), *this, Task::Kind::call);
}

void Behaviour::cancelCalls() { scene().scheduler().stop(*this, Task::Kind::call); }

Clock& Behaviour::clock() const { return engine().clock(); }
Random& Behaviour::random() const { return engine().random(); }
Settings& Behaviour::settings() const { return engine().settings(); }
Input& Behaviour::input() const { return engine().input(); }
Physics& Behaviour::physics() const { return engine().physics(); }
Audio& Behaviour::audio() const { return engine().audio(); }
Graphics& Behaviour::graphics() const { return engine().graphics(); }

}  // namespace vetla
