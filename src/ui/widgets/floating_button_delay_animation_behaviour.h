#pragma once

#include "core/namespaces.h"
#include "engine/animation/animator.h"

namespace Pellmar {

/// Sets the animator's trigger "Replay" a random while, in real time, after its state was entered.
class FloatingButtonDelayAnimationBehaviour : public StateBehaviour {
  PELLMAR_CLASS(FloatingButtonDelayAnimationBehaviour, StateBehaviour)

 public:
  static constexpr float MinDelay = 5;
  static constexpr float MaxDelay = 15;

  void OnStateEnter(Animator& animator) override;
};

}  // namespace Pellmar
