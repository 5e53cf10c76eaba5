/*
 * Runs coroutines as tasks, each a chain of routines awaiting one another, of which only the
 * innermost is resumed. A Wait notes in the task when to go on, and resumeWaitingFor resumes those
 * that are due. Stopping a task only marks it as over; the sweep at the end of resumeWaitingFor
 * then drops it.
 */
#include "platform/scene/scheduler.h"

#include "platform/scene/component.h"
#include "platform/scene/scene.h"

namespace vetla {
namespace {

std::uint64_t count(const Clock& clock, Wait::For what) { return what == Wait::For::frame ? clock.frame : clock.step; }

// One lost owner anywhere in the chain of callers ends the whole task.
bool hasLostAnOwner(const Task& task) {
  for (Routine::Handle routine = task.innermost; routine; routine = routine.promise().caller)
    if (routine.promise().hasOwner && !routine.promise().owner) return true;
  return !task.host;
}

}  // namespace

std::coroutine_handle<> Routine::Finish::await_suspend(Handle routine) noexcept {
  const Handle caller = routine.promise().caller;
  // The caller goes on at once, without waiting for the next frame or step; the outermost routine
  // has none, and control returns to resume.
  if (caller) return routine.promise().task->innermost = caller;
  return std::noop_coroutine();
}

Routine::Handle Routine::await_suspend(Handle caller) {
  promise_type& promise = handle_.promise();
  promise.caller = caller;
  promise.task = caller.promise().task;
  return promise.task->innermost = handle_;
}

void Routine::await_resume() const {
  if (handle_.promise().failure) std::rethrow_exception(handle_.promise().failure);
}

void Wait::await_suspend(Routine::Handle routine) const {
  Task& task = *routine.promise().task;
  task.waitsFor = next;
  // Noting the present count makes even a wait of 0 seconds last until a later frame or step.
  task.waitingSince = count(task.clock, next);
  task.wakeTime = task.clock.time + seconds;
}

bool RoutineHandle::running() const {
  const std::shared_ptr<Task> task = task_.lock();
  return task && !task->over;
}

void RoutineHandle::stop() const {
  if (const std::shared_ptr<Task> task = task_.lock()) task->over = true;
}

Routine endOf(RoutineHandle routine) {
  while (routine.running()) co_await nextFrame();
}

RoutineHandle Scheduler::start(Routine routine, Component& host, Task::Kind kind) {
  const Routine::Handle handle = routine.handle_;
  const auto task = std::make_shared<Task>(Task{std::move(routine), host, kind, clock_, handle});
  handle.promise().task = task.get();
  // Listed before its first step, so that stop can find it even from within that step.
  tasks_.push_back(task);
  resume(*task);
  return RoutineHandle(task);
}

void Scheduler::stop(const Component& host, Task::Kind kind) {
  for (const std::shared_ptr<Task>& task : tasks_)
    if (task->kind == kind && task->host.get() == &host) task->over = true;
}

void Scheduler::resumeWaitingFor(Wait::For what) {
  // By index, since a step may start more.
  for (std::size_t i = 0; i < tasks_.size(); ++i) {
    // The reference holds if tasks_ grows, as the tasks themselves lie elsewhere.
    Task& task = *tasks_[i];
    if (hasLostAnOwner(task)) task.over = true;
    if (isDue(task, what)) resume(task);
  }
  std::erase_if(tasks_, [](const std::shared_ptr<Task>& task) { return task->over; });
}

bool Scheduler::isDue(const Task& task, Wait::For what) const {
  // Sixty frames of a sixtieth of a second may add up to a hair less than one.
  constexpr double rounding = 1e-5;
  return !task.over && task.waitsFor == what && task.waitingSince < count(clock_, what) &&
         task.wakeTime <= clock_.time + rounding;
}

void Scheduler::resume(Task& task) {
  task.innermost.resume();
  if (!task.routine.handle_.done()) return;
  task.over = true;
  // Rethrows what ended the routine; guard reports an absent reference and lets anything else
  // through.
  scene_.guard(*task.host, [&] { task.routine.await_resume(); });
}

}  // namespace vetla
