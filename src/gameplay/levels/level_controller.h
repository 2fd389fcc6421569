#pragma once

#include <mutex>
#include <span>

#include "core/scene_singleton.h"
#include "gameplay/levels/level_model.h"
#include "types/level_fail_reason.h"
#include "types/level_key.h"
#include "types/power_up_type.h"

namespace Pellmar::Engine {
class Model;
class RigidBody;
class Sprite;
}  // namespace Pellmar::Engine

namespace Pellmar::Gameplay {

class Item;

/// Where a level lies, as analytics reports it.
struct BackpackDetails {
  std::string Backpack;
  std::string Chapter;
  int LevelID = 0;
};

/// Owns one level from its load until it is won, lost or left; its events are the hub of the game. The life cycle is
/// in level_controller.cpp, the board's contents in level_construction.cpp and the win in level_completion.cpp.
class LevelController : public SceneSingleton<LevelController> {
  PELLMAR_CLASS(LevelController, SceneSingleton<LevelController>)

 public:
  /// A `Failed` level can still be resumed; a `Lost` one has been given up.
  PELLMAR_NESTED_ENUM(LevelPhase, Idle, Loading, Playing, Completing, Completed, Failed, Lost)

  /// The first frame of a load, before the trays and the board are set up.
  static inline Event<LevelKey> OnLevelBeginLoad;
  /// The items have begun to fall; `OnLevelStarted` follows in the same frame, after the event items.
  static inline Event<LevelKey> OnLevelLoaded;
  static inline Event<LevelKey> OnLevelStarted;
  /// The rewards are granted, but the level is not yet marked completed.
  static inline Event<> OnLevelComplete;
  static inline Event<Pellmar::LevelFailReason> OnLevelFail;
  /// Before the life is taken.
  static inline Event<Pellmar::LevelFailReason, LevelKey> OnLevelLost;
  static inline Event<> OnLevelResume;
  static inline Event<> OnGoToMenu;

  /// The parent of everything on the board.
  Ref<Node> GameWorld;
  LevelModel Model;
  /// How many items of each live event, and how many of the tower's boards, this level has.
  OrderedMap<std::string, int> CurrentSeasonalEventItems;
  OrderedMap<std::string, int> CurrentGarageEventItems;
  int CurrentBoardsCount = 0;

  void Initialize();

  // Loading. A load can start at any time, and ends the one before it.
  /// The player's next level.
  void LoadLevel();
  void LoadLevel(LevelKey level);
  void ReloadLevel() { LoadLevel(current_level_); }
  void LoadNextLevel(int steps);
  void LoadPreviousLevel(int steps);
  void ClearGameWorld();
  /// Starts building, on other threads, the models of the items that a level about to be played would spawn, so that
  /// its load finds them built. The next construction lets go of those it did not take. Models that are not prepared
  /// are built as they are spawned, since building them at the tap would slow the level's first frame. It also makes
  /// the counters that a load starts anew, whose first use searches the whole scene tree.
  void PrepareLevel(const LevelKey& level);
  void GoToHome();

  // The level that was loaded last, which after a win is no longer the player's next.
  const LevelKey& CurrentLevel() const { return current_level_; }
  const LevelData& CurrentLevelData() const { return current_level_data_; }
  int CurrentLevelNumber() const;
  LevelDifficulty CurrentLevelDifficulty() const;
  PlayerSkill CurrentPlayerSkill() const { return current_player_skill_; }
  bool IsInfinite() const;
  int CurrentPack() const;
  int CurrentChapter() const;
  int Attempts() const;
  int TotalLevels() const;
  bool AllLevelCompleted() const { return CurrentLevelNumber() >= TotalLevels(); }
  static Gameplay::ItemsData& ItemsData();

  // How it stands.
  LevelPhase Phase() const { return phase_; }
  /// Won, failed or left: nothing but `Resume` or a load may set it going again.
  bool HasEnded() const { return phase_ != LevelPhase::Loading && phase_ != LevelPhase::Playing; }
  bool LevelCompleted() const { return level_completed_; }
  /// The board is on the screen and its countdown is on.
  bool IsGameplay() const;
  /// That of the last failure.
  Pellmar::LevelFailReason LevelFailReason() const { return fail_reason_; }
  int TotalMatches() const { return total_matches_; }
  const OrderedMap<PowerUpType, int>& PowerUpUses() const { return power_up_uses_; }
  void PowerUpUsed(PowerUpType type) { ++power_up_uses_[type]; }
  bool IsBoostersUsed() const { return IsAnyUsed(true); }
  bool IsPowerUpsUsed() const { return IsAnyUsed(false); }
  /// Failures since the last win.
  int LostBySpaceCount() const { return lost_by_space_count_; }
  int LostByTimeCount() const { return lost_by_time_count_; }
  int LostWithFewGoalsCount() const { return lost_with_few_goals_count_; }

  // Failing. Once the level has ended, further failures are ignored.
  void CheckCollectorSpace();
  void OutOfTime();
  void QuitLevel();
  void LevelFail(Pellmar::LevelFailReason reason);
  /// The player gives up, which costs a life.
  void LevelLost();
  /// The player keeps playing. The caller has made room or added time.
  void Resume();

  // Winning. A win that arrives while the level is failed waits for `Resume`.
  void CheckLevelComplete(const std::vector<ItemsData::Item>& objectives);
  void LevelComplete();
  void GetLevelUpRewards();

  // The board.
  Ref<Node> SpawnPoint() const;
  Ref<Node> TopWall() const;
  Ref<Node> BotomWall() const;
  Ref<Node> RightWall() const;
  Ref<Node> LeftWall() const;
  Ref<Node> Floor() const;
  float SpawnAreaWidth() const { return std::abs(RightWall()->Position().x - LeftWall()->Position().x); }
  float SpawnAreaLength() const { return std::abs(TopWall()->Position().z - BotomWall()->Position().z); }
  /// The gravity of play, to which the drop's own eases after the drop.
  Vec3 PlayGravity() const { return RegularGravity; }
  const std::vector<Vec3>& CurrentSpawnPoints() const { return current_spawn_points_; }
  std::vector<Vec3> CalculateItemSpawnPositions(int number_of_items, Vec3 center, float length, bool ftue) const;
  Vec3 GetItemSpawnOffsetXZ() const;
  float DistanceToSpwanPoint(const Item& item) const;
  static bool ShouldSpawnBasedOnPlayerSkill(SkillLevel item_skill, PlayerSkill player_skill);
  /// These put a new item on the board, and give an empty `Ref` when there is no template.
  Ref<Item> SpawnItem(const ItemsData::Item& record, Vec3 position, bool ftue);
  Ref<Item> SpawnItem(const Template<>& source, Vec3 position, bool ftue, ItemType type, ItemCategory category);
  Ref<Item> SpawnItem(const std::string& name, const ItemsData::Item& record, Vec3 position, bool ftue,
                      const Asset<Engine::Model>& mesh, const Asset<Sprite>& texture);
  /// Drops copies in at the first spawn points, and gives how many of them found one.
  /// From the spawn point `first_point` on, one at each; tells how many fitted.
  int SpawnEventItems(const Template<>& source, int count, ItemType type, ItemCategory category, const std::string& id,
                      int first_point = 0);
  /// Random books, besides those among the level's own records.
  void SpawnSpecialItems(const LevelKey& level, const LevelData& level_data);
  /// Takes back items that have left the tray.
  void ResetItems(const std::vector<Ref<Item>>& items);
  static void ApplyOutwardForce(RigidBody& body);
  /// The boosters and power-ups that open a level have all dropped.
  bool AreLevelPowerUpsSpawned() const { return level_power_ups_spawned_; }

  // Analytics.
  BackpackDetails GetBackpackDetails(const LevelKey& level) const;
  OrderedMap<std::string, int> PowerupsData() const;
  void NewerSaveLoaded() { HaveNewerSave = true; }

  // For testers. The last two win without `OnLevelComplete` and load what follows.
  void TestCompleteLevel();
  void TestFinishLevel();
  void TestFinishLevels();

 private:
  void OnEnable() override;
  void OnBackground() override;

  Routine Load();
  LevelData ResolveLevelData() const;
  void BeginLoad();
  void LogLoad() const;
  void ResetLevelCounters();
  Routine ShowIntroStory();
  static bool CanShowGoals();
  static bool CanConstructLevel();
  void LevelLoaded();
  void OnItemsMatched() { ++total_matches_; }
  bool IsAnyUsed(bool boosters) const;

  Routine ConstructLevel(LevelKey level, LevelData level_data);
  void ShowItems(bool is_first_level);
  void SpawnRecurringEventItems();
  void SpawnBoxTowerItems();
  Routine TrySpawnLevelPowerUps();
  static bool CanSpawnBoosters();
  Routine DropStreakBoosters(int crowns);
  Routine DropNeighborHelp();
  void DropPowerUp(const std::string& id);
  /// Packs some of the board's items away; in level_crates.cpp.
  std::vector<Ref<Node>> SpawnJamesCrates(const LevelData& level_data, const std::vector<Vec3>& spawn_points);

  void DebugObjectives(const std::vector<ItemsData::Item>& objectives) const;
  void BeginCompletion();
  void Complete(bool announce);
  void LevelCompleteRewards();

  void SendLevelStartAnalyticEvent(const LevelKey& level) const;
  void LogLevelFailedEvent(Pellmar::LevelFailReason reason) const;
  void LogLevelCompleteEvents(int coins_collected) const;
  void Log(std::string_view message) const;

  float ItemSpawnBaseRange = 4;
  /// Gravity goes from the initial to the regular value, starting so many seconds after the items show.
  Vec3 RegularGravity{0, -1, 0};
  Vec3 InitialGravity{0};
  float TimeToNormalGravity = 0;
  Vec3 ItemsInitialTorque{20, 0, 0};
  /// The layout of the tutorial level.
  float FTUEMargin = 10;
  float FloorOffset = 2.5F;
  float FTUEItemsScale = 1.2F;
  float CrownInitialDelay = 1;
  float CrownVFXToSpawnDelay = 0.75F;
  float NeighborHelpDelay = 1;
  float NeighborHelpItemDelay = 0.25F;

  std::recursive_mutex LevelEndLock;
  bool HaveNewerSave = false;
  LevelKey current_level_;
  LevelData current_level_data_;
  PlayerSkill current_player_skill_ = PlayerSkill::Average;
  std::vector<Vec3> current_spawn_points_;
  LevelPhase phase_ = LevelPhase::Idle;
  Pellmar::LevelFailReason fail_reason_{};
  bool level_completed_ = false;
  bool completion_waiting_ = false;
  bool level_power_ups_spawned_ = false;
  int total_matches_ = 0;
  OrderedMap<PowerUpType, int> power_up_uses_;
  int lost_by_space_count_ = 0;
  int lost_by_time_count_ = 0;
  int lost_with_few_goals_count_ = 0;
  /// Ends, with the routines of the level, when the game world is cleared.
  Lifetime level_span_;

  PELLMAR_FIELDS(GameWorld, ItemSpawnBaseRange, RegularGravity, InitialGravity, TimeToNormalGravity, ItemsInitialTorque,
                 FTUEMargin, FloorOffset, FTUEItemsScale, CrownInitialDelay, CrownVFXToSpawnDelay, NeighborHelpDelay,
                 NeighborHelpItemDelay)
};

}  // namespace Pellmar::Gameplay
