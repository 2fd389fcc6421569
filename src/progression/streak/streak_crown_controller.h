#pragma once

#include "config/abstract_config.h"
#include "core/scene_singleton.h"
#include "engine/sprite/sprite.h"

namespace Pellmar::Progression {

struct StreakCrownConfig : AbstractConfig {
  PELLMAR_CLASS(StreakCrownConfig, AbstractConfig)

  float PerLevelStreak = 1;
  float MaxStreak = 3;

  PELLMAR_FIELDS(PerLevelStreak, MaxStreak)
  // The crown popup draws and names three steps, and its bar has a crown for each.
  CONFIG_REMOTE_RANGES({"PerLevelStreak", 0, MostCrowns}, {"MaxStreak", 1, MostCrowns})

 private:
  static constexpr double MostCrowns = 3;
};

struct StreakCrownReferencesConfig : AbstractConfig {
  PELLMAR_CLASS(StreakCrownReferencesConfig, AbstractConfig)

  /// By the whole part of the streak.
  std::vector<Asset<Sprite>> StreakIcons;

  PELLMAR_FIELDS(StreakIcons)
};

struct StreakCrownModel {
  float Streak = 0;
  float MaxStreak = 0;
  /// Levels won in a row, with no cap.
  int LevelStreak = 0;
};

/// The crown for wins in a row, which drops boosters into the next level. It is locked during the first pack.
class StreakCrownController : public SceneSingleton<StreakCrownController> {
  PELLMAR_CLASS(StreakCrownController, SceneSingleton<StreakCrownController>)

 public:
  static inline Event<float> OnStreakChanged;
  static inline Event<> OnStreakAdded;
  static inline Event<> OnStreakLost;

  void Initialize();
  bool Initialized() const { return initialized_; }
  const StreakCrownModel& Model() const { return model_; }

  bool Unlocked() const;
  float Streak() const { return model_.Streak; }
  float MaxStreak() const { return model_.MaxStreak; }
  int LevelStreak() const { return model_.LevelStreak; }
  bool HasStreak() const { return Streak() > 0; }
  /// The streak can still grow, despite the name.
  bool CanGetMoreLives() const { return Streak() < MaxStreak(); }
  Asset<Sprite> GetStreakIcon() const;

  /// These two do nothing while the crown is locked.
  void GainStreak();
  void LoseStreak();
  void GainStreak(float streak);
  void SaveData() const;

 private:
  void Announce(const Event<>& what) const;

  StreakCrownModel model_;
  bool initialized_ = false;
};

}  // namespace Pellmar::Progression
