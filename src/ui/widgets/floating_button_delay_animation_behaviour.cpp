/*
 * Each entry into the state draws a new delay of 5 to 15 seconds for a call bound to the
 * animator's `WhileEnabled`.
 */
#include "ui/widgets/floating_button_delay_animation_behaviour.h"

#include "engine/tween/tween.h"

namespace Pellmar {

void FloatingButtonDelayAnimationBehaviour::OnStateEnter(Animator& animator) {
  Tweens::DelayedCall(animator.WhileEnabled(), Random::Range(MinDelay, MaxDelay),
                      [&animator] { animator.SetTrigger("Replay"); });
}

PELLMAR_REGISTER(FloatingButtonDelayAnimationBehaviour)

}  // namespace Pellmar
