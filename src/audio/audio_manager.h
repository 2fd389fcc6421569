#pragma once

#include <map>
#include <optional>

#include "audio/audio_consts.h"
#include "audio/sound_data.h"
#include "core/scene_singleton.h"
#include "save/settings_controller.h"

namespace CorvaneGames::Sound {

class Player;

/// Plays every sound of the game by its key (`AudioConsts`), and mutes channels as the settings say. The template
/// "Audio/AudioManager" gives it its players and catalogues; a channel without them does nothing.
class AudioManager : public SceneSingleton<AudioManager> {
  PELLMAR_CLASS(AudioManager, SceneSingleton<AudioManager>)

 public:
  /// `Play(name, SoundType::SFX)` on the instance.
  static void PlaySFX(std::string_view name, int index = SoundData::RandomVariant);

  /// After the save has loaded.
  void Initialize();

  void Play(std::string_view name, SoundType type, bool ease_in = false, float ease_time = 1, float pitch = 1,
            int index = SoundData::RandomVariant) const;
  void Play(const Sound* sound, SoundType type, bool ease_in, float ease_time = 1, float pitch = 1) const;
  void Stop(std::string_view name, SoundType type, bool ease_out = false, float ease_time = 1) const;
  void Stop(const Sound* sound, SoundType type, bool ease_out, float ease_time = 1) const;
  void Pause(std::string_view name, SoundType type, bool ease_out = false, float ease_time = 1) const;
  void Pause(const Sound* sound, SoundType type, bool ease_out, float ease_time = 1) const;
  void Resume(std::string_view name, SoundType type, bool ease_in = false, float ease_time = 1) const;
  void Resume(const Sound* sound, SoundType type, bool ease_in, float ease_time = 1) const;
  void StopCurrent(SoundType type, bool ease_out, float ease_time = 1) const;
  /// False during a fade.
  bool IsPlaying(SoundType type, const Sound* sound) const;

  const Sound* GetSound(std::string_view name, SoundType type, int index = SoundData::RandomVariant) const;
  Ref<Player> GetPlayer(SoundType type) const;

  /// Takes the place of a fade on that channel, and leaves the others alone.
  void SetMute(SoundType type, bool mute, bool instant = true) const;
  /// From 0 to 1.
  void SetVolume(SoundType type, float value);
  static bool IsMute(SoundType type);
  void UpdateSetting(Setting setting, bool instant = true) const;
  static bool SFX();
  static bool Music();

  /// The clips that were loaded by path; one that failed to load is kept as null.
  std::optional<std::shared_ptr<AudioClip>> GetClip(const std::string& path) const;
  void ClipLoaded(const std::string& path, std::shared_ptr<AudioClip> clip);

 private:
  void OnEnable() override;
  void OnSettingChanged(Setting setting) const { UpdateSetting(setting, false); }
  const SoundData* CatalogueOf(SoundType type) const;

  Ref<Player> MusicPlayer;
  Ref<Player> SFXPlayer;
  Ref<Player> AmbiencePlayer;
  Asset<SoundData> MusicSoundData;
  Asset<SoundData> SFXSoundData;
  Asset<SoundData> AmbienceSoundData;
  std::map<std::string, std::shared_ptr<AudioClip>> AudioClipsPool;
  OrderedMap<SoundType, float> Volumes = {{SoundType::Music, 1}, {SoundType::SFX, 1}, {SoundType::Ambience, 1}};

  PELLMAR_FIELDS(MusicPlayer, SFXPlayer, AmbiencePlayer, MusicSoundData, SFXSoundData, AmbienceSoundData)
};

}  // namespace CorvaneGames::Sound
