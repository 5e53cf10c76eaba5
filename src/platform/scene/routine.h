#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <type_traits>
#include <utility>

#include "platform/scene/ref.h"

namespace vetla {

struct Task;

/// A timed sequence. Begin it with `Behaviour::startRoutine`, or `co_await` it as one step of another.
/// Take arguments by value, and never make a capturing lambda a routine.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct Finish {
    bool await_ready() noexcept { return false; }
    std::coroutine_handle<> await_suspend(Handle routine) noexcept;
    void await_resume() noexcept {}
  };

  struct promise_type {
    promise_type() = default;
    /// A component's routine may run on another host, so it must learn when its own `this` is gone.
    template <class Self, class... Arguments>
    explicit promise_type(Self& self, Arguments&...) {
      if constexpr (std::is_convertible_v<std::remove_reference_t<Self>*, const Entity*>) {
        owner.pointAt(&self);
        hasOwner = true;
      }
    }

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    Finish final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }

    Task* task = nullptr;
    Handle caller;
    std::exception_ptr failure;
    AnyRef owner;
    bool hasOwner = false;
  };

  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&&) = delete;
  ~Routine() {
    if (handle_) handle_.destroy();
  }

  bool await_ready() const { return false; }
  Handle await_suspend(Handle caller);
  void await_resume() const;

 private:
  friend class Scheduler;
  explicit Routine(Handle handle) : handle_(handle) {}
  Handle handle_;
};

struct Wait {
  enum class For { frame, physicsStep };
  For next = For::frame;
  float seconds = 0;

  bool await_ready() const { return false; }
  void await_suspend(Routine::Handle routine) const;
  void await_resume() const {}
};

/// Game time: it stands still while the game is paused.
inline Wait seconds(float duration) { return {Wait::For::frame, duration}; }
inline Wait nextFrame() { return {Wait::For::frame, 0}; }
inline Wait nextPhysicsStep() { return {Wait::For::physicsStep, 0}; }

/// A routine that has been started.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<Task> task) : task_(std::move(task)) {}

  bool running() const;
  void stop() const;

 private:
  std::weak_ptr<Task> task_;
};

/// Waits for a routine that runs on another host.
Routine endOf(RoutineHandle routine);

}  // namespace vetla
