#pragma once

#include "audio/audio_manager.h"
#include "audio/haptics_controller.h"
#include "engine/animation/animator.h"

// The ways in which an authored animation takes part.
namespace CorvaneGames::Sound {

class SFXAnimatorPlayer : public Component {
  PELLMAR_CLASS(SFXAnimatorPlayer, Component)

 public:
  void PlaySFX(const std::string& sfx_name) { AudioManager::PlaySFX(sfx_name); }

  PELLMAR_OPERATIONS(PlaySFX)
};

class HapticsAnimatorPlayer : public Component {
  PELLMAR_CLASS(HapticsAnimatorPlayer, Component)

 public:
  void PlayHaptic(HapticNames name) { HapticsController::PlayVibration(name); }

  PELLMAR_OPERATIONS(PlayHaptic)
};

/// Switches the animator's own node on or off when its state is entered.
class AnimatorSetActive : public StateBehaviour {
  PELLMAR_CLASS(AnimatorSetActive, StateBehaviour)

 public:
  bool Active = false;

  void OnStateEnter(Animator& animator) override { animator.SetActive(Active); }

  PELLMAR_FIELDS(Active)
};

}  // namespace CorvaneGames::Sound
