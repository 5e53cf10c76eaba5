#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/app/clock.h"
#include "platform/scene/routine.h"

namespace vetla {

class Component;
class Scene;

/// A started routine, with those that it is waiting for.
struct Task {
  enum class Kind { routine, call };

  Routine routine;
  Ref<Component> host;
  Kind kind;
  const Clock& clock;
  Routine::Handle innermost;
  Wait::For waitsFor = Wait::For::frame;
  std::uint64_t waitingSince = 0;  ///< The frame or step in which it began to wait.
  double wakeTime = 0;
  bool over = false;
};

/// Resumes routines when their waits are over, in the order in which they were started.
class Scheduler {
 public:
  Scheduler(Scene& scene, const Clock& clock) : scene_(scene), clock_(clock) {}

  RoutineHandle start(Routine routine, Component& host, Task::Kind kind);
  /// One that is in the middle of a step finishes that step.
  void stop(const Component& host, Task::Kind kind);
  void resumeWaitingFor(Wait::For what);

 private:
  void resume(Task& task);
  bool isDue(const Task& task, Wait::For what) const;

  Scene& scene_;
  const Clock& clock_;
  std::vector<std::shared_ptr<Task>> tasks_;
};

}  // namespace vetla
