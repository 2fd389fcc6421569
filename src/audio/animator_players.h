#pragma once

#include "audio/audio_manager.h"
#include "audio/haptics_controller.h"

// Components whose operations the events of an animation call.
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

}  // namespace CorvaneGames::Sound
