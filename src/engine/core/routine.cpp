/*
 * Drives coroutines from the phases of a frame. `Start` runs a routine up to its first wait; a
 * wait notes on the current run what it is waiting for, and the frame hooks resume the runs that
 * are due. A routine awaited by another goes on top of the same run's stack, and its end lets the
 * one below continue. Ended runs leave the list at the end of the frame.
 */
#include "engine/core/routine.h"

#include <algorithm>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/frame.h"
#include "engine/core/log.h"

namespace Pellmar::Engine {

/// A started routine, with the routines that it is waiting for stacked above it.
struct Detail::RoutineRun {
  RoutineRun(Routine routine, Owner first, Owner second)
      : Root(std::move(routine)), Stack{Root.handle_}, First(first), Second(second) {}

  bool IsRunning() const { return !Stopped && !Stack.empty() && First.IsAlive() && Second.IsAlive(); }
  void Step();
  bool IsDue(Phase phase);

  // Owns the coroutine. It must stay declared before `Stack`, whose first handle is read from it
  // after the move.
  Routine Root;
  std::vector<std::coroutine_handle<>> Stack;
  Owner First;
  Owner Second;
  bool Stopped = false;

  bool Waiting = false;
  Wait::Kind WaitKind = Wait::Kind::NextFrame;
  std::int64_t WaitFrame = 0;
  double DueTime = 0;
  std::function<bool()> Condition;
};

namespace {

using Detail::RoutineRun;

/// Keeps a wait of six frames for 0.1 s from taking seven through rounding.
constexpr double TimeTolerance = 1e-5;

// The run being stepped, through which an awaited object finds where to record itself; null
// outside `Step`.
RoutineRun* current_run = nullptr;

std::vector<std::shared_ptr<RoutineRun>>& Runs() {
  // Never destroyed, so code that runs during exit can still reach the list.
  static auto& runs = *new std::vector<std::shared_ptr<RoutineRun>>;
  return runs;
}

void ResumeDue(Phase phase) {
  // A resumed routine may start others, which grows the list and can move its storage. Hence the
  // fixed count and the index; `run` itself stays put on the heap.
  const std::size_t count = Runs().size();
  for (std::size_t i = 0; i < count; ++i) {
    RoutineRun& run = *Runs()[i];
    if (run.IsRunning() && run.IsDue(phase)) run.Step();
  }
}

void DropEnded() {
  // Their locals are destroyed only once the list is whole again.
  const auto runs = Runs();
  std::erase_if(Runs(), [](const auto& run) { return !run->IsRunning(); });
}

const FrameHook PhysicsHook(Phase::AfterPhysics, [] { ResumeDue(Phase::AfterPhysics); });
const FrameHook UpdateHook(Phase::Routines, [] { ResumeDue(Phase::Routines); });
const FrameHook EndHook(Phase::EndOfFrame, [] {
  ResumeDue(Phase::EndOfFrame);
  DropEnded();
});
// The list is emptied before the old runs are destroyed, so destructors that reach `Runs()` find
// it valid.
const FrameHook ResetHook(Phase::Reset, [] { std::exchange(Runs(), {}); });

}  // namespace

void RoutineRun::Step() {
  // Steps nest when a routine starts another, so the outer run is put back afterwards.
  RoutineRun* const outer = std::exchange(current_run, this);
  Waiting = false;
  // If A awaits B, the stack becomes [A, B] and the loop goes straight on with B. Once B is done
  // it is popped and A resumes in the same step, receiving what B threw.
  while (!Waiting && IsRunning()) {
    const std::coroutine_handle<> innermost = Stack.back();
    innermost.resume();
    if (innermost.done()) Stack.pop_back();
  }
  current_run = outer;
  // An empty stack means the root ran to its end; this rethrows its stored exception inside the
  // guard.
  if (Stack.empty()) Guarded([this] { Root.await_resume(); });
}

bool RoutineRun::IsDue(Phase phase) {
  if (WaitKind == Wait::Kind::EndOfFrame) return phase == Phase::EndOfFrame;
  if (WaitKind == Wait::Kind::PhysicsStep) return phase == Phase::AfterPhysics;
  // A wait begun in this frame is not over in this frame, however short its time.
  if (phase != Phase::Routines || WaitFrame == Clock::FrameCount()) return false;
  if (WaitKind == Wait::Kind::Seconds) return Clock::Time() >= DueTime;
  if (WaitKind == Wait::Kind::RealSeconds) return Clock::RealTime() >= DueTime;
  if (WaitKind == Wait::Kind::NextFrame) return true;
  bool holds = false;
  // A condition that throws stops the run, or it would be tested again each frame.
  if (!Guarded([&] { holds = Condition(); })) Stopped = true;
  return holds;
}

void Wait::await_suspend(std::coroutine_handle<> /*waiting*/) {
  RoutineRun& run = *current_run;
  run.Waiting = true;
  run.WaitKind = kind_;
  run.WaitFrame = Clock::FrameCount();
  run.DueTime = (kind_ == Kind::RealSeconds ? Clock::RealTime() : Clock::Time()) + seconds_ - TimeTolerance;
  // Copied, since the `Wait` may be a temporary that is gone before the test, as in
  // `RoutineHandle::await_suspend`.
  run.Condition = condition_;
}

void Routine::await_suspend(std::coroutine_handle<> /*waiting*/) const {
  current_run->Stack.push_back(handle_);
}

bool RoutineHandle::IsRunning() const {
  const auto run = run_.lock();
  return run && run->IsRunning();
}

void RoutineHandle::Stop() const {
  // Only marks the run: a routine that stops itself goes on to its next suspension, and its locals
  // live until the run is dropped.
  if (const auto run = run_.lock()) run->Stopped = true;
}

void RoutineHandle::await_suspend(std::coroutine_handle<> waiting) const {
  Wait([other = *this] { return !other.IsRunning(); }).await_suspend(waiting);
}

RoutineHandle Routines::Start(Routine routine, Owner owner, Owner second_owner) {
  const auto run = std::make_shared<RoutineRun>(std::move(routine), owner, second_owner);
  // Listed before its first step, so a `StopAll` made within that step finds it.
  Runs().push_back(run);
  run->Step();
  return RoutineHandle(run);
}

void Routines::StopAll(Owner owner) {
  for (const auto& run : Runs()) {
    if (run->First == owner) run->Stopped = true;
  }
}

Routine Routines::After(Wait wait, std::function<void()> action) {
  co_await wait;
  if (action) action();
}

int Routines::Count() {
  // Ended runs can stay listed until the end of the frame, so they are filtered out here.
  return static_cast<int>(std::ranges::count_if(Runs(), &RoutineRun::IsRunning));
}

}  // namespace Pellmar::Engine
