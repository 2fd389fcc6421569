#pragma once

#include <optional>

#include "config/abstract_config.h"
#include "core/scene_singleton.h"
#include "platform/haptics_service.h"

namespace CorvaneGames::Sound {

PELLMAR_ENUM(HapticNames, ButtonPress, CollectItem, ExplodingTrayHolder, MatchItems, OpenGiftBox, CompletionBar,
             ExplodingPig, RemoveItem, PowerUpPlayButtonHit, GainLife, UndoPowerUp, CharacterItemBackpackHit,
             KeyChestOpen, CompleteBackpack, ClearBox, ExplodeEventObject, ChapterProgress, SelectBoosters,
             BackpackInteraction, BackpackProgress, CharacterItemCollect, EventItemCollideButton, BigStarHitSelf,
             StarCrashingPolaroid, CoinCollected, LightImpact, MediumImpact, HeavyImpact, RigidImpact, SoftImpact)

struct HapticMap {
  std::string ID;
  HapticNames Name = HapticNames::ButtonPress;
  HapticPreset Type = HapticPreset::Selection;

  PELLMAR_FIELDS(ID, Name, Type)
};

/// The pattern of each named haptic event.
struct HapticsConfig : AbstractConfig {
  PELLMAR_CLASS(HapticsConfig, AbstractConfig)

  bool StartEnabled = false;
  HapticPreset DefaultHapticType = HapticPreset::Selection;
  std::vector<CorvaneGames::Sound::HapticMap> HapticMap;

  /// The rows are read once, at the first call; of two for one event the later holds.
  HapticPreset GetHapticType(HapticNames name);

 private:
  std::optional<OrderedMap<HapticNames, HapticPreset>> HapticMapDict;

  PELLMAR_FIELDS(StartEnabled, DefaultHapticType, HapticMap)
};

/// Vibrates, while the player's setting allows it. It has no state, so its operations need no instance.
class HapticsController : public SceneSingleton<HapticsController> {
  PELLMAR_CLASS(HapticsController, SceneSingleton<HapticsController>)

 public:
  static void PlayVibration(HapticPreset preset);
  static void PlayVibration(HapticNames name) { PlayVibration(GetHapticsType(name)); }
  static HapticPreset GetHapticsType(HapticNames name) { return Config().GetHapticType(name); }
  static HapticsConfig& Config();
  void Log(std::string_view message) const;
};

}  // namespace CorvaneGames::Sound
