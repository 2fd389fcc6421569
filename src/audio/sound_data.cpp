/*
 * Resolves a catalogue entry to its clip, through the pool that AudioManager keeps, and picks
 * among the variants of a key.
 */
#include "audio/sound_data.h"

#include "audio/audio_manager.h"

namespace CorvaneGames::Sound {

std::shared_ptr<AudioClip> Sound::ResolveClip() const {
  if (Clip) return Clip.Shared();
  const Ref<AudioManager> manager = AudioManager::Instance();
  // Tests whether the path was tried before, not whether it gave a clip: a failed load is pooled
  // as null and is not tried again.
  if (const auto pooled = manager->GetClip(Path)) return *pooled;
  auto clip = Assets::Load<AudioClip>(Path);
  manager->ClipLoaded(Path, clip);
  Log::Info("Clip {} loaded from resources", Name);
  return clip;
}

std::shared_ptr<SoundData> SoundData::Load(const AssetFile& file) {
  return std::make_shared<SoundData>(file.Yaml().As<SoundData>());
}

const Sound* SoundData::GetSound(std::string_view name, int index) const {
  std::vector<const Sound*> variants;
  for (const Sound& sound : Sounds) {
    if (sound.Name == name) variants.push_back(&sound);
  }
  if (variants.empty()) {
    Fault("No Sound with name containing: {}", name);
    return nullptr;
  }
  const int count = static_cast<int>(variants.size());
  // A negative index picks at random. With 3 variants, index 4 gives the second, as 4 % 3 is 1.
  return variants[index < 0 ? Random::Effects().Range(0, count) : index % count];
}

PELLMAR_ASSET_KIND(SoundData)

}  // namespace CorvaneGames::Sound
