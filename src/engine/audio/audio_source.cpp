/*
 * Turns a component's settings into voices that `Mixer` plays: one for the clip and one for each
 * one-shot. Starting, seeking and resuming go through `Play`, which replaces the clip's voice,
 * while `start_time_` remembers where the next one begins. `OnLateUpdate` moves the fade on first
 * and then hands the voices the volume it reached.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <utility>

#include "engine/audio/mixer.h"

namespace Pellmar::Engine {

void AudioSource::Play() {
  StopClip();
  paused_ = false;
  // Used up even if nothing can be played, so the next `Play` begins at 0.
  const float time = std::exchange(start_time_, 0);
  if (!IsActiveAndEnabled() || !Clip.Shared()) return;
  voice_ = Mixer::Start({.Clip = Clip.Shared(), .Bus = Bus, .Volume = Volume, .Loop = Loop, .Time = time});
}

void AudioSource::PlayOneShot(const std::shared_ptr<const AudioClip>& clip, float volume) {
  if (!IsActiveAndEnabled() || !clip) return;
  const Voice voice{.Clip = clip, .Bus = Bus, .Volume = Volume * volume, .Pitch = Mixer::Pitch()};
  one_shots_.push_back({Mixer::Start(voice), volume});
}

void AudioSource::Stop() {
  StopClip();
  paused_ = false;
  start_time_ = 0;
  for (const OneShot& shot : std::exchange(one_shots_, {})) shot.Played->Stopped = true;
}

void AudioSource::Pause() {
  if (!IsClipPlaying()) return;
  // Read before `StopClip`, since `Time` falls back to `start_time_` once the voice is gone.
  start_time_ = Time();
  paused_ = true;
  StopClip();
}

void AudioSource::UnPause() {
  if (paused_) Play();
}

bool AudioSource::IsPlaying() const {
  return IsClipPlaying() ||
         std::ranges::any_of(one_shots_, [](const OneShot& shot) { return shot.Played->IsPlaying(); });
}

float AudioSource::Time() const {
  return IsClipPlaying() ? voice_->Time : start_time_;
}

void AudioSource::SetTime(float seconds) {
  start_time_ = std::max(seconds, 0.0F);
  // The running voice is not moved; a new one starts at the new time.
  if (IsClipPlaying()) Play();
}

void AudioSource::FadeTo(float volume, float seconds, Action then) {
  fade_ = AudioFade{.From = Volume, .To = volume, .Seconds = seconds};
  after_fade_ = std::move(then);
}

void AudioSource::StopFade() {
  fade_.reset();
  after_fade_ = nullptr;
}

void AudioSource::OnEnable() {
  if (PlayOnAwake) Play();
}

void AudioSource::OnLateUpdate() {
  if (fade_) Volume = fade_->Advance(Clock::UnscaledDelta());
  if (voice_) voice_->Volume = Volume;
  std::erase_if(one_shots_, [](const OneShot& shot) { return !shot.Played->IsPlaying(); });
  for (const OneShot& shot : one_shots_) shot.Played->Volume = Volume * shot.Volume;

  if (!fade_ || !fade_->IsOver()) return;
  fade_.reset();
  // Emptied before the call, so that `then` may start another fade without losing it.
  if (const Action then = std::exchange(after_fade_, nullptr)) then();
}

void AudioSource::OnDisable() {
  StopFade();
  Stop();
}

void AudioSource::StopClip() {
  if (voice_) std::exchange(voice_, nullptr)->Stopped = true;
}

PELLMAR_REGISTER(AudioSource)

}  // namespace Pellmar::Engine
