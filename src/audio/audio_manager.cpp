/*
 * Routes each sound request by its type to one of three players, and keeps their loudness in line
 * with the player's settings. Requests by name first find the sound in the type's catalogue and
 * then take the same path as requests by sound. Muting does not stop a player: it fades the mixer
 * bus of that type, so sounds run on silently. Loaded clips are pooled by path and shared until
 * Initialize empties the pool.
 */
#include "audio/audio_manager.h"

#include "audio/player.h"
#include "core/extensions/float_extension.h"
#include "engine/audio/mixer.h"

namespace CorvaneGames::Sound {
namespace {

constexpr float MuteFadeSeconds = 0.2F;

// A type other than ambience and music falls to the effects bus.
AudioBus BusOf(SoundType type) {
  if (type == SoundType::Ambience) return AudioBus::Ambience;
  return type == SoundType::Music ? AudioBus::Music : AudioBus::Effects;
}

}  // namespace

// Plays at once, without easing in and at normal pitch.
void AudioManager::PlaySFX(std::string_view name, int index) {
  Instance()->Play(name, SoundType::SFX, false, 1, 1, index);
}

void AudioManager::OnEnable() {
  Listen(SettingsController::Instance()->OnSettingChanged, &AudioManager::OnSettingChanged);
}

// Applies both switches at the start, since OnSettingChanged only reports later changes. Ambience
// has no switch and is left alone.
void AudioManager::Initialize() {
  AudioClipsPool.clear();
  UpdateSetting(Setting::SFX);
  UpdateSetting(Setting::Music);
}

void AudioManager::Play(std::string_view name, SoundType type, bool ease_in, float ease_time, float pitch,
                        int index) const {
  Play(GetSound(name, type, index), type, ease_in, ease_time, pitch);
}

// Without a player for the type the request is dropped silently, as in the stop, pause and resume
// methods.
void AudioManager::Play(const Sound* sound, SoundType type, bool ease_in, float ease_time, float pitch) const {
  if (const auto player = GetPlayer(type)) player->Play(sound, ease_in, ease_time, pitch);
}

void AudioManager::Stop(std::string_view name, SoundType type, bool ease_out, float ease_time) const {
  Stop(GetSound(name, type), type, ease_out, ease_time);
}

void AudioManager::Stop(const Sound* sound, SoundType type, bool ease_out, float ease_time) const {
  if (const auto player = GetPlayer(type)) player->Stop(sound, ease_out, ease_time);
}

void AudioManager::Pause(std::string_view name, SoundType type, bool ease_out, float ease_time) const {
  Pause(GetSound(name, type), type, ease_out, ease_time);
}

void AudioManager::Pause(const Sound* sound, SoundType type, bool ease_out, float ease_time) const {
  if (const auto player = GetPlayer(type)) player->Pause(sound, ease_out, ease_time);
}

void AudioManager::Resume(std::string_view name, SoundType type, bool ease_in, float ease_time) const {
  Resume(GetSound(name, type), type, ease_in, ease_time);
}

void AudioManager::Resume(const Sound* sound, SoundType type, bool ease_in, float ease_time) const {
  if (const auto player = GetPlayer(type)) player->Resume(sound, ease_in, ease_time);
}

void AudioManager::StopCurrent(SoundType type, bool ease_out, float ease_time) const {
  if (const auto player = GetPlayer(type)) player->StopAll(ease_out, ease_time);
}

// Also false when the type has no player.
bool AudioManager::IsPlaying(SoundType type, const Sound* sound) const {
  const Ref<Player> player = GetPlayer(type);
  return player && player->IsPlaying(sound);
}

// Gives null when the type has no catalogue, and the callers above pass that null on to the
// player.
const Sound* AudioManager::GetSound(std::string_view name, SoundType type, int index) const {
  const SoundData* catalogue = CatalogueOf(type);
  return catalogue != nullptr ? catalogue->GetSound(name, index) : nullptr;
}

const SoundData* AudioManager::CatalogueOf(SoundType type) const {
  switch (type) {
    case SoundType::Ambience:
      return AmbienceSoundData.Get();
    case SoundType::Music:
      return MusicSoundData.Get();
    case SoundType::SFX:
      return SFXSoundData.Get();
  }
  // Reached only with a value outside the three named types.
  return nullptr;
}

Ref<Player> AudioManager::GetPlayer(SoundType type) const {
  switch (type) {
    case SoundType::Ambience:
      return AmbiencePlayer;
    case SoundType::Music:
      return MusicPlayer;
    case SoundType::SFX:
      return SFXPlayer;
  }
  return nullptr;
}

// Leaves the stored volume untouched, which is how unmuting finds its way back. A type without an
// entry in Volumes is skipped.
void AudioManager::SetMute(SoundType type, bool mute, bool instant) const {
  const float* volume = Volumes.Find(type);
  if (volume == nullptr) return;
  // With a stored volume of 0.8, muting fades the bus to the level for 0 and unmuting to the level
  // for 0.8, over 0.2 seconds or at once when instant.
  Mixer::FadeVolume(BusOf(type), AudioExtensions::ToVolume(mute ? 0 : *volume), instant ? 0 : MuteFadeSeconds);
}

// Goes through SetMute so that a muted type stays silent: the new value is stored now and heard
// once the setting is switched on again.
void AudioManager::SetVolume(SoundType type, float value) {
  if (float* volume = Volumes.Find(type)) *volume = value;
  SetMute(type, IsMute(type));
}

// Ambience never counts as muted, since no setting governs it.
bool AudioManager::IsMute(SoundType type) {
  return (type == SoundType::SFX && !SFX()) || (type == SoundType::Music && !Music());
}

void AudioManager::UpdateSetting(Setting setting, bool instant) const {
  if (setting == Setting::Music) SetMute(SoundType::Music, !Music(), instant);
  if (setting == Setting::SFX) SetMute(SoundType::SFX, !SFX(), instant);
}

bool AudioManager::SFX() {
  return SettingsController::SoundEnabled();
}

bool AudioManager::Music() {
  return SettingsController::MusicEnabled();
}

// An empty optional means that the path is not in the pool, which differs from an entry holding a
// null clip.
std::optional<std::shared_ptr<AudioClip>> AudioManager::GetClip(const std::string& path) const {
  const auto pooled = AudioClipsPool.find(path);
  if (pooled == AudioClipsPool.end()) return std::nullopt;
  return pooled->second;
}

void AudioManager::ClipLoaded(const std::string& path, std::shared_ptr<AudioClip> clip) {
  // The first clip for a path stays: a second one is neither stored nor logged, so holders of the
  // pooled clip keep sharing it.
  if (AudioClipsPool.try_emplace(path, std::move(clip)).second) Log::Info("Clip {} added to pool", path);
}

PELLMAR_REGISTER(AudioManager)

}  // namespace CorvaneGames::Sound
