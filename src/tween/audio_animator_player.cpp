/*
 * Stops the listed sources from playing on awake, then rewinds and plays them on request.
 */
#include "tween/audio_animator_player.h"

namespace Pellmar {

PELLMAR_REGISTER(AudioAnimatorPlayer)

void AudioAnimatorPlayer::OnCreate() {
  for (const Ref<AudioSource>& source : AudioSources) source->PlayOnAwake = false;
}

void AudioAnimatorPlayer::PlaySound(std::optional<int> index) {
  for (int i = 0; i < std::ssize(AudioSources); ++i) {
    // With no index every i passes; one outside the list passes none, so nothing plays.
    if (index.value_or(i) != i) continue;
    AudioSources[i]->SetTime(0);
    if (!AudioSources[i]->IsPlaying()) AudioSources[i]->Play();
  }
}

}  // namespace Pellmar
