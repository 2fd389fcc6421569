/*
 * Runs the audio sources of one channel. Play resolves an entry to its clip, takes a fitting
 * source or adds one, and lets one-shots overlap while a loop gets a source to itself. Stop,
 * Pause, Resume and Restart find that source again by the clip it holds, as nothing else records
 * where an entry went. Fades run on the source, and a fade-out stops or pauses it in a callback.
 */
#include "audio/player.h"

#include "engine/audio/mixer.h"

namespace CorvaneGames::Sound {
namespace {

// With `ease_out` the source goes on playing until the fade is done, and its callback stops it.
void StopSource(Ref<AudioSource> source, bool ease_out, float ease_time) {
  if (!ease_out) return source->Stop();
  source->FadeTo(0, ease_time, [source] { source->Stop(); });
}

void FadeIn(AudioSource& source, float volume, float ease_time) {
  source.Volume = 0;
  source.FadeTo(volume, ease_time);
}

}  // namespace

void Player::OnCreate() {
  if (AudioSources.empty()) AudioSources = GetNode().GetAll<AudioSource>();
}

void Player::Play(const Sound* sound, bool ease_in, float ease_time, float pitch) {
  if (sound == nullptr) return NullSound();
  const std::shared_ptr<AudioClip> clip = sound->ResolveClip();
  if (!clip) return;
  Ref<AudioSource> source = IsAudioSourceAvailable(*sound);
  if (!source) source = CreateAudioSource(sound->Loop);

  if (!sound->Loop) {
    // The pitch is set on the mixer, not on the source, so a later one-shot with the default of 1
    // puts it back.
    Mixer::SetPitch(pitch);
    return source->PlayOneShot(clip, sound->Volume);
  }
  // Ends a fade-out from Stop or Pause first; its callback would otherwise silence the loop that
  // was just asked for.
  source->StopFade();
  if (source->Clip.Shared() == clip && source->IsPlaying()) {
    // A loop of volume 0.8 that was caught at 0.3 on its way out fades back up to 0.8, even
    // without `ease_in`.
    if (source->Volume != sound->Volume) source->FadeTo(sound->Volume, ease_time);
    return;
  }
  source->Stop();
  source->Clip = {clip, sound->Name};
  source->Volume = sound->Volume;
  if (ease_in) FadeIn(*source, sound->Volume, ease_time);
  source->Play();
}

void Player::Stop(const Sound* sound, bool ease_out, float ease_time) {
  if (const auto source = FindPlaying(sound)) StopSource(source, ease_out, ease_time);
}

void Player::Pause(const Sound* sound, bool ease_out, float ease_time) {
  const Ref<AudioSource> source = FindPlaying(sound);
  if (!source) return;
  if (!ease_out) return source->Pause();
  source->FadeTo(0, ease_time, [source] { source->Pause(); });
}

// Asks that a source holds the clip, not that it is playing as Stop and Pause do. Finding one also
// proves that `sound` is not null.
void Player::Resume(const Sound* sound, bool ease_in, float ease_time) {
  const Ref<AudioSource> source = FindHolding(sound, Log::Level::Error);
  if (!source) return;
  if (ease_in) FadeIn(*source, sound->Volume, ease_time);
  source->UnPause();
}

void Player::Restart(const Sound* sound) {
  const Ref<AudioSource> source = FindHolding(sound, Log::Level::Error);
  if (!source) return;
  source->Stop();
  source->Play();
}

void Player::StopAll(bool ease_out, float ease_time) {
  for (const Ref<AudioSource>& source : AudioSources) {
    if (!source) {
      Log::Info("No source playing sound");
    } else if (!source->IsPlaying()) {
      Log::Info("The sound ({}) is not currently playing", source->Clip.Name());
    } else {
      StopSource(source, ease_out, ease_time);
    }
  }
}

bool Player::IsPlaying(const Sound* sound) const {
  if (sound == nullptr) {
    NullSound();
    return false;
  }
  const Ref<AudioSource> source = SourceOf(*sound);
  return source && source->IsPlaying() && !source->IsFading();
}

// A loop first gets the source that already holds its clip, so that it does not start twice, then
// an idle looping source. A one-shot takes the first non-looping source, busy or not.
Ref<AudioSource> Player::IsAudioSourceAvailable(const Sound& sound) const {
  if (const Ref<AudioSource> holder = sound.Loop ? SourceOf(sound) : nullptr) return holder;
  for (const Ref<AudioSource>& source : AudioSources) {
    if (source && source->Loop == sound.Loop && !(sound.Loop && source->IsPlaying())) return source;
  }
  return nullptr;
}

Ref<AudioSource> Player::CreateAudioSource(bool loop) {
  const Ref<AudioSource> source = GetNode().Add<AudioSource>();
  // Copying comes first, because it also copies `Loop` from the model, which the next line must
  // override.
  if (!AudioSources.empty() && AudioSources.front()) CopyAudioSource(*source, *AudioSources.front());
  source->Loop = loop;
  source->Bus = AudioMixerGroup;
  return AudioSources.emplace_back(source);
}

void Player::CopyAudioSource(AudioSource& copy, const AudioSource& original) {
  copy.Loop = original.Loop;
  copy.PlayOnAwake = original.PlayOnAwake;
}

void Player::NullSound() {
  Log::Warning("No Sound to play. Sound is Null");
}

// Matches by clip, so two entries with the same clip share a source. A clip that could not be
// loaded matches none, not even a source that is still without a clip.
Ref<AudioSource> Player::SourceOf(const Sound& sound) const {
  const std::shared_ptr<AudioClip> clip = sound.ResolveClip();
  for (const Ref<AudioSource>& source : AudioSources) {
    if (clip && source && source->Clip.Shared() == clip) return source;
  }
  return nullptr;
}

Ref<AudioSource> Player::FindHolding(const Sound* sound, Log::Level level) const {
  if (sound == nullptr) {
    NullSound();
    return nullptr;
  }
  const Ref<AudioSource> source = SourceOf(*sound);
  if (!source) Log::Write(level, "No source playing sound: " + sound->Name);
  return source;
}

Ref<AudioSource> Player::FindPlaying(const Sound* sound) const {
  const Ref<AudioSource> source = FindHolding(sound, Log::Level::Info);
  if (!source || source->IsPlaying()) return source;
  Log::Info("The sound ({}) is not currently playing", sound->Name);
  return nullptr;
}

PELLMAR_REGISTER(Player)

}  // namespace CorvaneGames::Sound
