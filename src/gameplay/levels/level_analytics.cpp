/*
 * Reports the start, failure and completion of a level to analytics. These three events name their
 * level through GetBackpackDetails, which gives the endless mode its own labels, and the start and
 * complete events add the coin balance and power-up stock of the moment they are sent. The
 * complete event is followed by the match speed and by milestones, which count ordinary and
 * endless levels together.
 */
#include "core/extensions/list_extensions.h"
#include "core/extensions/string_extensions.h"
#include "gameplay/countdown/countdown_timer_controller.h"
#include "gameplay/levels/level_controller.h"
#include "gameplay/levels/level_packs_model.h"
#include "gameplay/powerups/boosters/boosters_controller.h"
#include "gameplay/powerups/power_ups_controller.h"
#include "save/player_save.h"
#include "save/records/power_ups_save_data.h"
#include "services/analytics/analytics_manager.h"

namespace Pellmar::Gameplay {
namespace {

using Analytics::AnalyticsManager;

// Compared with the milestone count, not with a level id.
constexpr int FirstHardLevel = 14;

int Coins() {
  return PlayerSave::Instance()->GetCurrency(Currency::Coins);
}

/// In matches a second. Added time can leave more on the clock than the level began with.
float MatchSpeed(int matches, float seconds_played) {
  // 30 matches in 60 seconds give 0.5; a level of 100 seconds that ends with 110 left has -10
  // played and gives 0.
  return std::isfinite(seconds_played) && seconds_played > 0 ? static_cast<float>(matches) / seconds_played : 0;
}

}  // namespace

BackpackDetails LevelController::GetBackpackDetails(const LevelKey& level) const {
  if (IsInfinite()) return {"box_tower", StringExtensions::ToLower(level.PackID), level.LevelID};
  // Only the level id comes from the argument; pack and chapter are asked of the controller.
  return {std::to_string(CurrentPack()), std::to_string(CurrentChapter()), level.LevelID};
}

OrderedMap<std::string, int> LevelController::PowerupsData() const {
  OrderedMap<std::string, int> inventory;
  for (const PowerUpType type : {PowerUpType::Undo, PowerUpType::Magnet, PowerUpType::Freeze, PowerUpType::Shuffle}) {
    inventory[EnumName(type)] = PowerUpsController::Instance()->GetPowerUpInventory(type);
  }
  return inventory;
}

void LevelController::SendLevelStartAnalyticEvent(const LevelKey& level) const {
  const auto [backpack, chapter, level_id] = GetBackpackDetails(level);
  const bool boosted = BoostersController::HasAnyBoosterSelected();
  AnalyticsManager::LogLevelStart(backpack, chapter, level_id, Attempts(), boosted, Coins(), PowerupsData(),
                                  IsInfinite());
}

void LevelController::LogLevelFailedEvent(Pellmar::LevelFailReason reason) const {
  const auto [backpack, chapter, level_id] = GetBackpackDetails(current_level_);
  AnalyticsManager::LogLevelFailed(backpack, chapter, level_id, EnumName(reason), IsInfinite());
}

void LevelController::LogLevelCompleteEvents(int coins_collected) const {
  AnalyticsManager::LogCoinsReceived(CurrentLevelNumber(), coins_collected, "Gameplay", "LevelCompleteReward");
  const auto [backpack, chapter, level_id] = GetBackpackDetails(current_level_);
  const float time_left = CountdownTimerController::Instance()->TimeLeft();
  // A clock that is not finite counts as 0, since casting infinity to int is undefined; 12.9
  // becomes 12, and a negative rest 0.
  const int whole_seconds = std::isfinite(time_left) ? std::max(static_cast<int>(time_left), 0) : 0;
  AnalyticsManager::LogLevelComplete(backpack, chapter, level_id, whole_seconds, coins_collected, IsBoostersUsed(),
                                     IsPowerUpsUsed(), Coins(), PowerupsData(), IsInfinite());
  // The unrounded time goes in, and an infinite one ends as speed 0 in MatchSpeed.
  AnalyticsManager::LogMatchSpeedEvent(level_id, MatchSpeed(total_matches_, current_level_data_.Time - time_left));

  // Level 10 with 4 endless levels completed is milestone 14, while endless levels count on from
  // TOTAL_LEVELS.
  const int milestone = IsInfinite()
                            ? level_id + LevelPacksModel::TOTAL_LEVELS
                            : CurrentLevelNumber() + LevelPacksModel::Instance()->TotalCompletedInfiniteLevels();
  if (milestone == FirstHardLevel) AnalyticsManager::LogFirstHardLevelCompleted();
  if (ListExtensions::Contains(AnalyticsManager::LevelsToSendEvent, milestone))
    AnalyticsManager::LogLevelEvent(milestone);
}

}  // namespace Pellmar::Gameplay
