#pragma once

#include "audio/sound_data.h"
#include "engine/audio/audio_source.h"

namespace CorvaneGames::Sound {

/// The sources of one channel. One-shots overlap on one source and each loop has its own, so only a looping entry can
/// be stopped, paused or asked about. Given a null entry, every operation only warns.
class Player : public Component {
  PELLMAR_CLASS(Player, Component)

 public:
  /// A loop that is already playing carries on, and only returns to its volume. `pitch` is for one-shots.
  void Play(const Sound* sound, bool ease_in = false, float ease_time = 1, float pitch = 1);
  void Stop(const Sound* sound, bool ease_out = false, float ease_time = 1);
  void Pause(const Sound* sound, bool ease_out = false, float ease_time = 1);
  void Resume(const Sound* sound, bool ease_in = false, float ease_time = 1);
  void Restart(const Sound* sound);
  void StopAll(bool ease_out, float ease_time = 1);
  /// False during a fade.
  bool IsPlaying(const Sound* sound) const;

  /// The source that would play the entry; empty when one has to be added.
  Ref<AudioSource> IsAudioSourceAvailable(const Sound& sound) const;
  Ref<AudioSource> CreateAudioSource(bool loop);
  static void CopyAudioSource(AudioSource& copy, const AudioSource& original);
  static void NullSound();

  /// The first is the model for those that are added.
  std::vector<Ref<AudioSource>> AudioSources;
  AudioBus AudioMixerGroup = AudioBus::Effects;

 private:
  void OnCreate() override;

  Ref<AudioSource> SourceOf(const Sound& sound) const;
  /// Both say why when they find none.
  Ref<AudioSource> FindHolding(const Sound* sound, Log::Level level) const;
  Ref<AudioSource> FindPlaying(const Sound* sound) const;

  PELLMAR_FIELDS(AudioSources, AudioMixerGroup)
};

}  // namespace CorvaneGames::Sound
