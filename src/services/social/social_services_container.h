#pragma once

#include "core/scene_singleton.h"
#include "platform/social/game_services.h"

namespace Pellmar::Social {

struct AchievmentsData {
  std::string name;
  double percentCompleted = 0;
  bool isCompleted = false;

  PELLMAR_FIELDS(name, percentCompleted, isCompleted)
};

struct AchievmentsDataBucket {
  std::vector<AchievmentsData> data;

  PELLMAR_FIELDS(data)
};

/// Turns what happens in the game into achievement progress and leaderboard scores. The table is kept here; what each
/// achievement counts is in achievement_checks.cpp, and its target in the game services' settings.
class SocialServicesContainer : public SceneSingleton<SocialServicesContainer> {
  PELLMAR_CLASS(SocialServicesContainer, SceneSingleton<SocialServicesContainer>)

 public:
  static constexpr const char* ACHIEVEMENT_DATA = "ACHIEVEMENT_DATA";

  static inline Event<> OnAchievementUnlocked;

  /// Cleared by the bottom bar's buttons.
  bool HasJustUnlocked = false;

  void Initialize();
  const OrderedMap<std::string, AchievmentsData>& Achievements() const { return LocalAchievementData; }
  /// A completed achievement stays completed, and an unknown name is passed over.
  void CheckAchievement(const std::string& name, int progress, int target);
  /// Against its configured target.
  void CheckAchievement(const std::string& name, int progress);
  /// Gives the table and the service whatever the other has more of.
  void TrySync();

  void LevelComplete();
  void CheckHeartAchievements();
  void CheckAchLb();

 private:
  void OnEnable() override;
  void OnCloudDataSync();
  void SaveAchievementsData() const;
  void Reconcile(const GameServices::Achievements& remote);

  void HookLevels();
  void HookTower();
  void HookOffers();
  void HookContests();
  void HookEvents();
  void HookSalesman();
  void CompleteIf(const std::string& name, bool done) { CheckAchievement(name, done ? 1 : 0); }
  static void CheckLeaderBoards();
  void CheckGenericAchievements();
  void CheckLevelWonAchievements();
  void CheckCrateAchievements();
  void CheckEventAchievements();
  void CheckStoryAchievements();
  void CheckPowerUpAchievements();
  void CheckBoxTowerAchievements();
  void CheckShoppingRunAchievements(int rank);
  void OnLevelFail();
  void OnSupportCrafted();

  OrderedMap<std::string, AchievmentsData> LocalAchievementData;
  RoutineHandle WaitForCheck;

  PELLMAR_OPERATIONS(TrySync)
};

}  // namespace Pellmar::Social
