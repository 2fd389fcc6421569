#pragma once

#include <functional>
#include <string>

#include "core/namespaces.h"
#include "engine/animation/animator.h"

namespace CorvaneGames::Utils::Animations {

/// Holds its node's animator still whenever it is enabled: for a time, or until a condition holds.
class AnimatorDelayedStart : public Component {
  PELLMAR_CLASS(AnimatorDelayedStart, Component)

 public:
  float Delay = 0;
  /// When set, it takes the place of `Delay`.
  std::function<bool()> WaitForDelay;

  void SetDelay(float delay) { Delay = delay; }
  void SetDelay(std::function<bool()> condition) { WaitForDelay = std::move(condition); }
  void SetAnimatorState(bool state) { Get<Animator>()->Speed = state ? 1 : 0; }

 protected:
  void OnEnable() override { StartRoutine(HoldBack()); }

 private:
  Routine HoldBack();

  PELLMAR_FIELDS(Delay)
};

/// Sets a trigger once its state has lasted for `Delay` seconds.
class DelayedTrigger : public StateBehaviour {
  PELLMAR_CLASS(DelayedTrigger, StateBehaviour)

 public:
  float Delay = 0;
  std::string TriggerName;

  void OnStateEnter(Animator& animator) override;
  void OnStateExit(Animator& /*animator*/) override { DelayCoroutine.Stop(); }

 private:
  RoutineHandle DelayCoroutine;

  PELLMAR_FIELDS(Delay, TriggerName)
};

}  // namespace CorvaneGames::Utils::Animations

namespace Pellmar::AnimatorExtension {

/// 0 when there is no such clip.
inline float GetAnimationClipLength(Animator& animator, std::string_view clip) {
  return animator.StateLength(clip);
}
inline void ResetAllTriggers(Animator& animator) {
  animator.ResetAllTriggers();
}
void SetAnimatorDelayStart(Animator& animator, float delay);
void SetAnimatorDelayStart(Animator& animator, std::function<bool()> condition);

}  // namespace Pellmar::AnimatorExtension
