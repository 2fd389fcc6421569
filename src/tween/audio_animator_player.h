#pragma once

#include <optional>
#include <vector>

#include "core/namespaces.h"
#include "engine/audio/audio_source.h"

namespace Pellmar {

/// Lets animation events play audio sources, which then no longer play by themselves.
class AudioAnimatorPlayer : public Component {
  PELLMAR_CLASS(AudioAnimatorPlayer, Component)

 public:
  std::vector<Ref<AudioSource>> AudioSources;

  /// All of them, or the one at an index if there is one, from the start.
  void PlaySound(std::optional<int> index = {});
  void PlaySounds(int index) { PlaySound(index); }

 protected:
  void OnCreate() override;

  PELLMAR_FIELDS(AudioSources)
  PELLMAR_OPERATIONS(PlaySound, PlaySounds)
};

}  // namespace Pellmar
