#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/audio/fade.h"
#include "engine/audio/voice.h"
#include "engine/core/component.h"

namespace Pellmar::Engine {

/// Plays its clip, and any number of one-shots over it, on one bus. Disabling it stops them all.
class AudioSource : public Component {
  PELLMAR_CLASS(AudioSource, Component)

 public:
  /// From the start, or from where `SetTime` put it.
  void Play();
  void PlayOneShot(const std::shared_ptr<const AudioClip>& clip, float volume = 1);
  /// Stops the one-shots too.
  void Stop();
  void Pause();
  void UnPause();
  /// Its clip or one of its one-shots is sounding.
  bool IsPlaying() const;

  /// Seconds into its clip.
  float Time() const;
  void SetTime(float seconds);

  /// Takes the place of a running fade, whose `then` is dropped. Follows unscaled time.
  void FadeTo(float volume, float seconds, Action then = {});
  void StopFade();
  bool IsFading() const { return fade_.has_value(); }

  Asset<AudioClip> Clip;
  AudioBus Bus = AudioBus::Effects;
  /// From 0 to 1; it scales the one-shots too.
  float Volume = 1;
  bool Loop = false;
  bool PlayOnAwake = false;

 protected:
  void OnEnable() override;
  void OnLateUpdate() override;
  void OnDisable() override;

 private:
  struct OneShot {
    std::shared_ptr<Voice> Played;
    float Volume = 1;
  };

  bool IsClipPlaying() const { return voice_ && voice_->IsPlaying(); }
  void StopClip();

  std::shared_ptr<Voice> voice_;
  std::vector<OneShot> one_shots_;
  float start_time_ = 0;
  bool paused_ = false;
  std::optional<AudioFade> fade_;
  Action after_fade_;

  PELLMAR_FIELDS(Clip, Bus, Volume, Loop, PlayOnAwake)
  PELLMAR_OPERATIONS(Play, Stop)
};

}  // namespace Pellmar::Engine
