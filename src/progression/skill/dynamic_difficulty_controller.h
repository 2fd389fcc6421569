#pragma once

#include "config/abstract_config.h"
#include "core/scene_singleton.h"
#include "save/records/stat_records.h"
#include "types/player_skill.h"

namespace Pellmar::Progression {

/// A value beyond a threshold speaks for that skill; one on it does not.
struct PlayerParameter {
  int BadThreshold = 0;
  int GoodThreshold = 0;

  PELLMAR_FIELDS(BadThreshold, GoodThreshold)
};

struct DynamicDifficultyConfig : AbstractConfig {
  PELLMAR_CLASS(DynamicDifficultyConfig, AbstractConfig)

  PlayerParameter TotalCoins;
  PlayerParameter Aids;
  PlayerParameter AvgLivesLost;
  PlayerParameter Streak;
  PlayerParameter Attempts;

  PELLMAR_FIELDS(TotalCoins, Aids, AvgLivesLost, Streak, Attempts)
  // A threshold below every average stands for "never bad".
  CONFIG_REMOTE_RANGES({"AvgLivesLost.BadThreshold", -1, 100}, {"AvgLivesLost.GoodThreshold", -1, 100})
};

/// Keeps the player's statistics, and estimates from them the skill that a level's content is suited to.
class DynamicDifficultyController : public SceneSingleton<DynamicDifficultyController> {
  PELLMAR_CLASS(DynamicDifficultyController, SceneSingleton<DynamicDifficultyController>)

 public:
  Pellmar::PlayerSkill PlayerSkill() const { return GetPlayerSkill(); }
  Pellmar::PlayerSkill GetPlayerSkill() const;

  /// How often the level that was loaded last has been started.
  static int Attempt();
  static int TotalNumberOfLevelsCompleted();
  /// The stock of a power-up, on average and rounded down.
  static float GetAidAverage();
  static Save::PlayerStatSaveData& PlayerStatSaveData();

  /// Both add to what is stored.
  static void SetAttempt(const LevelAttemptPair& attempt);
  static void SetLivesLost(int lives_lost);

 private:
  void OnEnable() override;
  static void OnLevelComplete();
  static void OnLevelLost();
};

}  // namespace Pellmar::Progression
