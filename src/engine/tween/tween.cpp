/*
 * Plays tweens. Make lists a run in Playing, and on each frame AdvanceTweens adds the clock's
 * delta to the run's time and hands it to TweenRun::Seek, which waits out the delay, fetches the
 * writer, finds the loop and the fraction within it, and writes the eased progress. A sequence is
 * a run whose steps are runs too: Insert takes them out of the frame's hands, and the parent seeks
 * them along its own timeline. Copies of a Tween share one run, so a setter on any of them changes
 * the tween for all.
 */
#include "engine/tween/tween.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <ranges>
#include <vector>

#include "engine/core/clock.h"
#include "engine/core/frame.h"

namespace Pellmar::Engine {
namespace Detail {

/// A tween as a function of its own time, which the frame or a sequence sets.
struct TweenRun {
  struct Step {
    float At = 0;
    std::shared_ptr<TweenRun> Run;
  };

  Owner Target;
  Owner SecondOwner;
  float Duration = 0;
  float Delay = 0;
  int Loops = 1;
  bool Yoyo = false;
  bool Unscaled = false;
  Curve Shape = Ease::OutQuad;
  std::function<Tweens::Writer()> Begin;
  Tweens::Writer Write;
  Action OnUpdate;
  Action OnComplete;
  std::vector<Step> Steps;
  float LastStepAt = 0;

  bool InSequence = false;
  bool Killed = false;
  bool Completed = false;
  bool Begun = false;
  float Time = 0;
  int Loop = 0;
  float StepsTime = 0;

  bool IsAlive() const { return !Killed && Target.IsAlive() && SecondOwner.IsAlive(); }
  bool IsRunning() const { return IsAlive() && !Completed; }
  float Length() const {
    // Forever is -1 and must not reach the product. Otherwise a delay of 0.5 and three loops of 2
    // seconds make 6.5.
    return Loops == Tween::Forever ? std::numeric_limits<float>::infinity()
                                   : Delay + Duration * static_cast<float>(Loops);
  }

  void Seek(float time) {
    time = std::min(time, Length());
    // Seeking a begun run to the time it already has does nothing, so a finished step is not
    // written again while its sequence plays on.
    if (!IsAlive() || (Begun && time == Time)) return;
    Time = time;
    // Time is stored before this return, since the next frame adds its delta to it. Once begun, a
    // run sought back into its delay shows its start instead.
    if (!Begun && time < Delay) return;
    if (!std::exchange(Begun, true) && Begin) Write = Begin();

    const bool at_end = time >= Length();
    // Whole loops plus the fraction of the current one: 5 seconds into three loops of 2 seconds is
    // 2.5, so loop is 2 and the fraction 0.5. At the end, cycles is 3 while loop stays 2, which
    // shows the last loop at 1 rather than a fourth at 0.
    const float cycles =
        at_end || Duration <= 0 ? static_cast<float>(std::max(Loops, 1)) : std::max(time - Delay, 0.0F) / Duration;
    const int loop = at_end || Duration <= 0 ? std::max(Loops, 1) - 1 : static_cast<int>(cycles);
    while (Loop < loop && IsAlive()) StartNextLoop();
    Show(Clamp01(cycles - static_cast<float>(Loop)));

    if (OnUpdate && IsAlive()) OnUpdate();
    // OnUpdate may have killed the run, hence the second check. Completed is set before the call
    // and lets it happen only once until Rewind clears it.
    if (at_end && IsAlive() && !std::exchange(Completed, true) && OnComplete) OnComplete();
  }

 private:
  void Show(float fraction) {
    const float progress = Shape.Evaluate(Yoyo && Loop % 2 == 1 ? 1 - fraction : fraction);
    if (Write && IsAlive()) Write(progress);
    // A writer may receive progress outside 0 to 1, but the steps' timeline is clamped to its own
    // length.
    SeekSteps(Clamp01(progress) * Duration);
  }

  void SeekSteps(float time) {
    // Going back, the steps are visited last to first, so that where two write the same property
    // the earlier one has the final word.
    const bool backwards = time < std::exchange(StepsTime, time);
    for (size_t i = 0; i < Steps.size() && IsAlive(); ++i) {
      // A copy, because a callback inside Seek may add steps and move the vector's contents.
      const Step step = Steps[backwards ? Steps.size() - 1 - i : i];
      // At the very end, rounding must not leave the last step a hair short.
      const float step_time = time >= Duration ? step.Run->Length() : time - step.At;
      // Steps not yet reached are left alone; begun ones are still sought, to return to their
      // start. Times below -1 all become -1, so that Seek's check for an unchanged time stops
      // repeated writes.
      if (step_time >= 0 || step.Run->Begun) step.Run->Seek(std::max(step_time, -1.0F));
    }
  }

  void StartNextLoop() {
    // Brings the steps to the end of this round first, so that a long frame does not skip their
    // callbacks.
    SeekSteps(Yoyo && Loop % 2 == 1 ? 0 : Duration);
    ++Loop;
    // Plain loops clear the steps' Completed, so a Call fires in every round; with Yoyo it stays
    // set and the Call fires once.
    if (!Yoyo) RewindSteps();
  }

  void RewindSteps() {
    StepsTime = 0;
    // In reverse, to undo the writes: after moves from 0 to 1 and 1 to 2, the second restores 1
    // and then the first restores 0, which its next begin will read.
    for (const Step& step : Steps | std::views::reverse) step.Run->Rewind();
  }

  void Rewind() {
    if (Write && IsAlive()) Write(Shape.Evaluate(0));
    RewindSteps();
    Begun = Completed = false;
    Loop = 0;
  }
};

}  // namespace Detail

namespace {

using Detail::TweenRun;
using RunList = std::vector<std::shared_ptr<TweenRun>>;

RunList& Playing() {
  static RunList playing;
  return playing;
}

bool PlaysAlone(const TweenRun& run) {
  return run.IsRunning() && !run.InSequence;
}

RunList PlayingOn(Owner target) {
  RunList found;
  for (const auto& run : Playing()) {
    // Steps are left out, so acting on a target does not reach into a sequence. The result is a
    // copy because callbacks may start tweens and grow Playing.
    if (run->Target == target && PlaysAlone(*run)) found.push_back(run);
  }
  return found;
}

void SeekGuarded(TweenRun& run, float time) {
  // A run whose seek fails is killed, so it does not fail again on every frame.
  if (!Guarded([&] { run.Seek(time); })) run.Killed = true;
}

void AdvanceTweens() {
  // By index and count: those that a callback starts wait for the next frame.
  for (size_t i = 0, count = Playing().size(); i < count; ++i) {
    // Refers to the run itself, not to its slot, so it stays valid when a callback makes Playing
    // grow.
    TweenRun& run = *Playing()[i];
    if (PlaysAlone(run)) SeekGuarded(run, run.Time + (run.Unscaled ? Clock::UnscaledDelta() : Clock::Delta()));
  }
  // Steps leave the list here too and live on in their parent's Steps.
  std::erase_if(Playing(), [](const auto& run) { return !PlaysAlone(*run); });
}

const FrameHook Advance(Phase::Tweens, &AdvanceTweens);
const FrameHook Drop(Phase::Reset, [] { Playing().clear(); });

}  // namespace

Tween Tween::Eased(Curve curve) const {
  if (run_) run_->Shape = std::move(curve);
  return *this;
}

Tween Tween::Delayed(float seconds) const {
  if (run_) run_->Delay = std::max(seconds, 0.0F);
  return *this;
}

Tween Tween::Looped(int times) const {
  if (run_) run_->Loops = times < 0 ? Forever : std::max(times, 1);
  return *this;
}

Tween Tween::Yoyo(int times) const {
  if (run_) run_->Yoyo = true;
  return Looped(times);
}

Tween Tween::Unscaled() const {
  if (run_) run_->Unscaled = true;
  return *this;
}

Tween Tween::Until(Owner owner) const {
  if (run_) run_->SecondOwner = owner;
  return *this;
}

Tween Tween::OnUpdate(Action action) const {
  if (run_) run_->OnUpdate = std::move(action);
  return *this;
}

Tween Tween::OnComplete(Action action) const {
  if (run_) run_->OnComplete = std::move(action);
  return *this;
}

Tween Tween::Append(const Tween& step) const {
  return run_ ? Insert(run_->Duration, step) : *this;
}

Tween Tween::Join(const Tween& step) const {
  return run_ ? Insert(run_->LastStepAt, step) : *this;
}

Tween Tween::Insert(float at_seconds, const Tween& step) const {
  if (!run_ || !step.run_) return *this;
  if (step.run_->Loops == Forever) {
    Fault("A step of a sequence cannot loop for ever");
    step.run_->Loops = 1;
  }
  step.run_->InSequence = true;
  run_->Steps.push_back({at_seconds, step.run_});
  run_->LastStepAt = at_seconds;
  // The step's length is read once, here, so its delay and loops must be set before it is added.
  // Appending 1 second and joining 2 gives both the start 0 and the sequence a length of 2, where
  // the next Append begins.
  run_->Duration = std::max(run_->Duration, at_seconds + step.run_->Length());
  return *this;
}

Tween Tween::Wait(float seconds) const {
  return Append(Tweens::Make({}, seconds, nullptr));
}

Tween Tween::Call(Action action) const {
  // A step of no length completes as soon as the sequence reaches it.
  return Append(Tweens::Make({}, 0, nullptr).OnComplete(std::move(action)));
}

bool Tween::IsRunning() const {
  return run_ && run_->IsRunning();
}

void Tween::Kill() const {
  if (run_) run_->Killed = true;
}

void Tween::Complete() const {
  if (!IsRunning()) return;
  if (run_->Loops == Forever) return Kill();
  // A callback may overwrite this handle.
  const std::shared_ptr<TweenRun> run = run_;
  // Length includes the delay, so a tween that has not begun still begins, writes its end and
  // completes here.
  SeekGuarded(*run, run->Length());
}

Wait Tween::operator co_await() const {
  return Engine::Wait(std::function<bool()>([tween = *this] { return !tween.IsRunning(); }));
}

namespace Tweens {

Tween Make(Owner target, float seconds, std::function<Writer()> begin) {
  const auto run = std::make_shared<TweenRun>();
  run->Target = target;
  run->Duration = std::max(seconds, 0.0F);
  run->Begin = std::move(begin);
  Playing().push_back(run);
  return Tween(run);
}

Tween Sequence(Owner target) {
  return Make(target, 0, nullptr).Eased(Ease::Linear);
}

Tween DelayedCall(Owner target, float seconds, Action action) {
  return Make(target, seconds, nullptr).Unscaled().OnComplete(std::move(action));
}

void Kill(Owner target) {
  for (const auto& run : PlayingOn(target)) run->Killed = true;
}

void Complete(Owner target) {
  for (const auto& run : PlayingOn(target)) Tween(run).Complete();
}

bool IsTweening(Owner target) {
  return !PlayingOn(target).empty();
}

int Count() {
  return static_cast<int>(std::ranges::count_if(Playing(), [](const auto& run) { return PlaysAlone(*run); }));
}

Tween Number(Owner target, int from, int to, float seconds, std::function<void(int)> set) {
  return Make(target, seconds, [=]() -> Writer {
    return [=, shown = std::optional<int>()](float t) mutable {
      // Doubles hold every int exactly, which float does not. Clamping keeps an overshooting ease
      // within the two numbers; from 0 to 10, a progress of 0.26 gives 3.
      const auto number = static_cast<int>(std::lround(std::lerp(double(from), double(to), double(Clamp01(t)))));
      // The empty optional differs from any number, so the first write always reaches `set`.
      if (std::exchange(shown, number) != number) set(number);
    };
  });
}

}  // namespace Tweens
}  // namespace Pellmar::Engine
