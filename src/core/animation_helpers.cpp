/*
 * Delays animation in two ways: by freezing an animator at speed 0 when its component is enabled,
 * or by setting a trigger some time after a state is entered.
 */
#include "core/animation_helpers.h"

#include "core/coroutine_manager.h"

namespace CorvaneGames::Utils::Animations {

PELLMAR_REGISTER(AnimatorDelayedStart)
PELLMAR_REGISTER(DelayedTrigger)

Routine AnimatorDelayedStart::HoldBack() {
  SetAnimatorState(false);
  // This frame's wait lets SetAnimatorDelayStart set the delay after adding the component, as
  // enabling it starts the routine.
  co_await NextFrame();
  if (WaitForDelay) {
    co_await Until(WaitForDelay);
  } else {
    co_await Seconds(Delay);
  }
  co_await NextFrame();
  SetAnimatorState(true);
}

void DelayedTrigger::OnStateEnter(Animator& animator) {
  // Entering again restarts the wait, so an older one cannot fire early.
  DelayCoroutine.Stop();
  DelayCoroutine =
      DelayedCallsManager::WaitForSeconds([this, &animator] { animator.SetTrigger(TriggerName); }, Delay, animator);
}

}  // namespace CorvaneGames::Utils::Animations

namespace Pellmar::AnimatorExtension {

void SetAnimatorDelayStart(Animator& animator, float delay) {
  animator.GetNode().GetOrAdd<AnimatorDelayedStart>()->SetDelay(delay);
}

void SetAnimatorDelayStart(Animator& animator, std::function<bool()> condition) {
  animator.GetNode().GetOrAdd<AnimatorDelayedStart>()->SetDelay(std::move(condition));
}

}  // namespace Pellmar::AnimatorExtension
