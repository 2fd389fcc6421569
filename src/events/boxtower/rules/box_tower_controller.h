#pragma once

#include "contests/system/contests_system_controller.h"
#include "core/scene_singleton.h"
#include "events/boxtower/rules/box_tower_configs.h"
#include "events/boxtower/rules/box_tower_references_config.h"
#include "save/records/box_tower_save_data.h"
#include "types/reward.h"

namespace Pellmar::BoxTower {

class BoxTowerLevelView;

/// What the tower's views still have to show. None of it is saved.
struct BoxTowerModel {
  /// Picked up in the level being played, and banked by a win.
  int LevelCollectedBoards = 0;
  int LevelCollectedBoxes = 0;
  int LevelFallenBoxes = 0;
  int BonusCollectedBoxes = 0;
  bool SupportNeedsUpdate = false;
  bool SupportCrafting = false;
  /// What each level-up really granted, oldest first, until its popup has shown it.
  std::deque<std::vector<Reward>> UnshownRewards;
};

/// The one place that changes the weekly tower. Won levels add boxes, supports secure them, and a loss fells the rest;
/// the height is the score in the week's contest. Callers test `Unlocked` and `ContestLive` themselves.
class BoxTowerController : public SceneSingleton<BoxTowerController> {
  PELLMAR_CLASS(BoxTowerController, SceneSingleton<BoxTowerController>)

 public:
  /// More unsecured boxes than the threshold are secured in segments of the safe height.
  static constexpr int SAFE_SUPPORT_HEIGHT = 51;
  static constexpr int SUPPORT_HEIGHT_THRESHOLD = 60;

  Event<> OnBoxesChanged;
  Event<> OnBoxesCollected;
  /// With the boxes that fell, the secured boxes before the build, and the final place.
  Event<int> OnTowerFall;
  Event<int> OnSupportCrafted;
  Event<int> OnContestEnded;
  Event<> OnContestChanged;
  Event<> OnNewContest;
  Event<> OnTestContestEnd;
  Event<> OnTestBoxesAdded;
  Event<> OnTestTowerFall;
  Event<> OnTestBoardsAdded;

  /// Set here, and cleared by whoever has shown it.
  bool JustStartedContest = false;
  bool JustEndedContest = false;
  bool JustFallen = false;
  /// The last level check of the ended contest, and its rewards.
  bool JustLeveledUp = false;
  std::vector<Reward> LevelUpRewards;
  /// May be left out.
  Ref<BoxTowerLevelView> View;

  void Initialize();
  bool Initialized() const { return initialized_; }
  static const BoxTowerConfigs& Config();
  static BoxTowerSaveData& SaveData();
  static bool Unlocked();
  static int StartLevel() { return Config().UnlockLevel; }

  static const BoxTowerReferencesConfig& ReferencesConfig();
  static const Template<>& GetBoardItem() { return ReferencesConfig().BoardItem; }
  static const Template<>& GetBoardEffect() { return ReferencesConfig().BoardEffect; }
  static const Template<>& GetBoxItem() { return ReferencesConfig().BoxItem; }
  static const Asset<Sprite>& GetBoxesIcon() { return ReferencesConfig().BoxesIcon; }
  static const Asset<Sprite>& GetBoardsIcon() { return ReferencesConfig().BoardsIcon; }
  /// One seed always gives the same.
  static Template<> GetBoxTowerBox(int seed, bool todo_box);
  static Template<> GetBoxTowerWallObject(int seed);

  static int Height() { return SaveData().CurrentHeight; }
  static int HeighestTower() { return SaveData().HeighestTower; }
  static int TowerLevel() { return SaveData().CurrentTowerLevel; }
  static int WeeklyTowerLevel() { return SaveData().CurrentWeeklyTowerLevel; }
  static int TotalCollectedBoxes() { return SaveData().TotalCollectedBoxes; }
  static int TotalSupportsCrafted() { return SaveData().TotalSupportsCrafted; }
  static int TotalDailyTasksCompleted() { return SaveData().TotalDailyTasksCompleted; }
  static int TotalDailyTasksReplaced() { return SaveData().TotalDailyTasksReplaced; }
  static int GetLevelBoxes(LevelDifficulty difficulty) { return Config().GetLevelBoxes(difficulty); }
  int LevelCollectedBoxes() const { return Model.LevelCollectedBoxes; }
  int BonusCollectedBoxes() const { return Model.BonusCollectedBoxes; }
  /// The tower as the page last showed it, before the boxes won, shot or felled since are played off.
  int ShownHeight() const {
    return Height() - Model.LevelCollectedBoxes - Model.BonusCollectedBoxes + Model.LevelFallenBoxes;
  }
  void AddTowerHeight(int boxes);
  void AddBonusBox(int boxes);
  void SeenBonusBox(int boxes) { Model.BonusCollectedBoxes = std::max(0, Model.BonusCollectedBoxes - boxes); }
  void ResetBonusBoxes() { Model.BonusCollectedBoxes = 0; }
  void ResetLevelCollectedBoxes() { Model.LevelCollectedBoxes = 0; }
  void SetTowerHeight(int height);
  static void ResetBoxTowerDistribution();

  static int MilestoneRewardsClaimed() { return SaveData().MilestoneRewardsClaimed; }
  /// The height of the first milestone whose popup has not been closed; the progress counts from the secured height.
  static int CurrentMilestone() { return Config().MilestoneHeight(MilestoneRewardsClaimed() + 1); }
  static int CurrentMilestoneProgress() { return TotalUnsecuredBoxes(); }
  static int TotalMilestoneProgress() { return CurrentMilestone() - TotalSecuredBoxes(); }
  /// That milestone has been granted, and the tower still stands at it.
  static bool MilestoneReached();
  static std::vector<Reward> GetMilestonRewards();
  /// For a milestone's popup: what was really granted, as far as that is still known.
  std::vector<Reward> TakeRewardsToShow();
  /// Rises by one level at most, and grants `rewards` then.
  bool TryToIncreaseTowerLevel(std::vector<Reward>& rewards);
  static void SetMilestoneReward(int rewards_claimed);
  static void SetWeeklyTowerLevel(int weekly_tower_level);

  /// Until the support tutorial has run no boards spawn, nothing falls, and the stock and costs are stand-ins.
  static bool SupportCraftingFTUE() { return SaveData().BoxTowerSupportFTUE; }
  static void SetSupportCraftingFTUE(bool done);
  static int BoxTowerBoards();
  static int GetRequiredBoards();
  static int GetRequiredCoins();
  static int GetNeededBoards() { return std::max(0, GetRequiredBoards() - SaveData().BoxTowerBoards); }
  static int GetLevelBoards(LevelDifficulty difficulty) {
    return std::min(Config().GetLevelBoards(difficulty), GetNeededBoards());
  }
  int LevelCollectedBoards() const { return Model.LevelCollectedBoards; }
  void CollectLevelBoard(int count);
  void AddCollectedBoardItems() const;
  void ResetLevelCollectedBoards() { Model.LevelCollectedBoards = 0; }
  static void SetBoards(int boards);
  /// Adds to the lifetime total.
  static void SetTotalBoards(int boards);

  static const std::vector<int>& BoxTowerSupports() { return SaveData().BoxTowerSupports; }
  static int CurrentSupport() { return static_cast<int>(BoxTowerSupports().size()); }
  static int TotalSecuredBoxes();
  static int TotalUnsecuredBoxes() { return Height() - TotalSecuredBoxes(); }
  static SupportCraftingData GetSupportCraftingData() { return Config().GetSupportCraftinglData(CurrentSupport() + 1); }
  static bool CanBuildSupport(bool free);
  bool TryBuildSupport(bool free);
  static void ResetSupports();
  bool SupportsNeedUpdate() const { return Model.SupportNeedsUpdate; }
  void SupportsUpdate() { Model.SupportNeedsUpdate = false; }
  /// The build's animation is running.
  bool SupportCrafting() const { return Model.SupportCrafting; }
  void SupportStartedCrafting() { Model.SupportCrafting = true; }
  void SupportFinishedCrafting() { Model.SupportCrafting = false; }

  static int GetBoxesToFall() { return SupportCraftingFTUE() ? TotalUnsecuredBoxes() : 0; }
  void TowerFall();
  int LevelFallenBoxes() const { return Model.LevelFallenBoxes; }
  void ResetLevelFallenBoxes();

  static const std::string& CurrentContestID() { return SaveData().CurrentContestID; }
  static bool IsInContest() { return !CurrentContestID().empty(); }
  static bool IsContestEnded();
  static bool ContestLive() { return IsInContest() && !IsContestEnded(); }
  /// Each is -1 without a contest.
  static int ContestWeek();
  static int ContestDay();
  static int Rank();
  static std::optional<Contest::Overtake> TryGetOvertakeNotificationDate();
  static void UpdatePlayerData();
  /// Ends the held contest once it is no longer the current one, and starts the one that is.
  void CheckNewContest();
  void NewContest() const { OnNewContest(); }
  void UpdateContesTempVariables();

  void TestEventEnd() const;
  void TestAddBoxes();
  void TestTowerFall();
  void TestAddBoards();

 private:
  void AddBoxes(int boxes);
  void TryToIncreaseTowerLevel();
  void StartWeeklyContest();
  void EndWeeklyContest(int final_place);
  void ResetWeek();
  void RefreshView() const;

  BoxTowerModel Model;
  bool initialized_ = false;
};

}  // namespace Pellmar::BoxTower
