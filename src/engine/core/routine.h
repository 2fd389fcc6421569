#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "engine/core/object.h"

namespace Pellmar::Engine {

namespace Detail {
struct RoutineRun;
}

/// Something that a routine can `co_await`. Made by the functions below, or by any `operator co_await` of your own.
class [[nodiscard]] Wait {
 public:
  enum class Kind { NextFrame, EndOfFrame, PhysicsStep, Seconds, RealSeconds, Condition };

  explicit Wait(Kind kind, double seconds = 0) : kind_(kind), seconds_(seconds) {}
  explicit Wait(std::function<bool()> condition) : kind_(Kind::Condition), condition_(std::move(condition)) {}

  static bool await_ready() { return false; }
  void await_suspend(std::coroutine_handle<> waiting);
  static void await_resume() {}

 private:
  Kind kind_;
  double seconds_ = 0;
  std::function<bool()> condition_;
};

inline Wait NextFrame() {
  return Wait(Wait::Kind::NextFrame);
}
inline Wait EndOfFrame() {
  return Wait(Wait::Kind::EndOfFrame);
}
inline Wait NextPhysicsStep() {
  return Wait(Wait::Kind::PhysicsStep);
}
/// Game time. Every timed wait lasts at least one frame.
inline Wait Seconds(float seconds) {
  return Wait(Wait::Kind::Seconds, seconds);
}
inline Wait RealSeconds(float seconds) {
  return Wait(Wait::Kind::RealSeconds, seconds);
}

/// First tested on the next frame. Capture by reference: the routine's locals outlive the wait.
template <class Condition>
Wait Until(Condition&& condition) {
  // g++ 12 destroys a closure twice when it is a temporary of a co_await expression.
  static_assert(std::is_lvalue_reference_v<Condition> || std::is_trivially_destructible_v<Condition>,
                "Capture by reference, or name the condition first");
  return Wait(std::function<bool()>(std::forward<Condition>(condition)));
}

/// A frame-driven coroutine. It does nothing until it is started or awaited by another. Take arguments by value, and
/// give a lambda or aggregate that owns memory a name before passing it inside a `co_await` expression (see `Until`).
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct promise_type {
    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    static std::suspend_always initial_suspend() { return {}; }
    static std::suspend_always final_suspend() noexcept { return {}; }
    static void return_void() {}
    void unhandled_exception() { Error = std::current_exception(); }

    std::exception_ptr Error;
  };

  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    std::swap(handle_, other.handle_);
    return *this;
  }
  ~Routine() {
    if (handle_) handle_.destroy();
  }

  static bool await_ready() { return false; }
  void await_suspend(std::coroutine_handle<> waiting) const;
  void await_resume() const {
    if (handle_.promise().Error) std::rethrow_exception(handle_.promise().Error);
  }

 private:
  friend struct Detail::RoutineRun;
  explicit Routine(Handle handle) : handle_(handle) {}

  Handle handle_;
};

/// A started routine. Stopping an empty or finished one is harmless; `co_await` waits for its end.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<Detail::RoutineRun> run) : run_(std::move(run)) {}

  bool IsRunning() const;
  explicit operator bool() const { return IsRunning(); }
  void Stop() const;

  bool await_ready() const { return !IsRunning(); }
  void await_suspend(std::coroutine_handle<> waiting) const;
  static void await_resume() {}

 private:
  std::weak_ptr<Detail::RoutineRun> run_;
};

namespace Routines {
/// Runs the first step at once. The routine stops when either owner ends; what it throws is a fault.
RoutineHandle Start(Routine routine, Owner owner = {}, Owner second_owner = {});
/// Stops those that were started with `owner` as their first.
void StopAll(Owner owner);
/// Calls `action` when `wait` is over.
Routine After(Wait wait, std::function<void()> action);
int Count();
}  // namespace Routines

}  // namespace Pellmar::Engine
