#pragma once

#include <string>
#include <vector>

#include "core/namespaces.h"
#include "engine/audio/audio_clip.h"

namespace CorvaneGames::Sound {

PELLMAR_ENUM(SoundType, Ambience, Music, SFX)

/// One entry of a channel's catalogue. Entries that share a name are variants of that key.
struct Sound {
  std::string Name;
  Asset<AudioClip> Clip;
  /// Where the clip is loaded from when none is assigned.
  std::string Path;
  float Volume = 1;
  bool Loop = false;

  /// Null when there is no such clip.
  std::shared_ptr<AudioClip> ResolveClip() const;

  PELLMAR_FIELDS(Name, Clip, Path, Volume, Loop)
};

/// The catalogue of one channel.
struct SoundData {
  static constexpr std::string_view Extension = ".catalogue.yaml";
  static constexpr int RandomVariant = -1;
  static std::shared_ptr<SoundData> Load(const AssetFile& file);

  std::vector<Sound> Sounds;
  std::string Prefix;
  std::string AudioConstsPath;

  /// `index` counts round the key's variants. Null and a fault for an unknown key.
  const Sound* GetSound(std::string_view name, int index) const;

  PELLMAR_FIELDS(Sounds, Prefix, AudioConstsPath)
};

}  // namespace CorvaneGames::Sound
