#pragma once

#include <optional>

#include "core/scene_singleton.h"
#include "progression/meta/meta_progression_system_model.h"

namespace Pellmar::Progression {

/// The star ladder: a won level is a star, enough stars are a keepsake, and the next keepsake's pack is the one played.
/// A snapshot of the place before the last star tells the menus what they still have to show.
/// An entry outside the ladder reads as empty.
class MetaProgressionSystemController : public SceneSingleton<MetaProgressionSystemController> {
  PELLMAR_CLASS(MetaProgressionSystemController, SceneSingleton<MetaProgressionSystemController>)

 public:
  static inline Event<std::vector<MetaProgression>> OnInitialized;
  /// With the index of the entry.
  static inline Event<int> OnItemCollected;

  void Initialize();
  void Initialize(const MetaProgressionData& data) { UseLadder(data.MetaProgressions); }
  void Initialize(const std::string& meta_levels_json);
  void Initialize(std::vector<MetaProgression> meta_levels);
  /// Over the config's ladder when asked before `Initialize`.
  const MetaProgressionSystemModel& Model();

  int CurrentStars() { return Model().CurrentStars(); }
  int CurrentMetaLevel() { return Model().CurrentMetaLevel(); }
  int CurrentXP() { return Model().CurrentXP(); }
  bool IsMetaCollectionCompleted() { return Model().IsMetaCollectionCompleted(); }
  const MetaProgression& CurrentMetaLevelData() { return Model().Entry(CurrentMetaLevel()); }
  int CurrentRequiredStars() { return RequiredStars(CurrentMetaLevel()); }
  float CurrentProgress();
  int TotalCollectedStars();
  /// Stays the last pack once the ladder is complete.
  std::string CurrentPackID();

  int RequiredStars(int meta_level) { return Model().Entry(meta_level).RequiredStars; }
  /// The pack's id and the item's name.
  std::pair<std::string, std::string> LevelItem(int level);
  /// The ladder's last entry for a pack that has none.
  int PackEndIndex(const std::string& pack_id);
  const std::vector<Reward>& PackCompletionRewards(const std::string& pack_id);

  // Against the snapshot.
  int PreviousMetaLevel() const { return previous_meta_level_; }
  int PreviousStars() const { return previous_stars_; }
  int PreviousRequiredStars() { return RequiredStars(previous_meta_level_); }
  bool JustUnlocked() { return CurrentMetaLevel() != previous_meta_level_; }
  bool MetaJustUpdated() { return CurrentStars() != previous_stars_; }
  /// The entries whose items the player has been shown.
  int CollectedMetas() { return CurrentMetaLevel() - (JustUnlocked() ? 1 : 0); }
  const std::vector<Reward>& CurrentRewards() { return Model().Entry(CollectedMetas()).TierRewards; }
  /// None once every item has been shown.
  std::optional<std::string> CurrenCollectingPackID();

  void LevelCompleted() { CalculateStarProgression(1); }
  void TestComplete() { LevelCompleted(); }
  void CalculateStarProgression(int stars);
  /// Feeds the ladder with a score, over as many entries as it reaches, but never completes the last.
  void CalculateProgression(int remaining_score);
  /// The item of the entry that was just completed has been collected on the screen.
  void MetaCollected();
  /// Takes the snapshot.
  void UpdatePreviousVariables();

 private:
  void UseLadder(const std::vector<MetaProgression>& meta_levels);

  std::optional<MetaProgressionSystemModel> model_;
  /// A ladder that belongs to no config.
  std::vector<MetaProgression> own_ladder_;
  int previous_meta_level_ = 0;
  int previous_stars_ = 0;
};

}  // namespace Pellmar::Progression
