/*
 * Times the wait between two claims of help and hands each claim to a level once. Initialize loads
 * the last claim's time, Check ticks until the wait ends, ClaimHelp stamps and saves a new time
 * and restarts Check, and UseHelp takes the claim. CanClaimCache records that the end of the wait
 * was announced, and while it is set no tick is scheduled.
 */
#include "offers/neighbor/neighbor_help_controller.h"

#include "config/config_controller.h"
#include "economy/coins/economy_system_controller.h"
#include "gameplay/levels/level_controller.h"
#include "gameplay/levels/level_packs_model.h"
#include "progression/streak/streak_crown_controller.h"
#include "save/player_save.h"
#include "services/analytics/analytics_manager.h"

namespace Pellmar::Offers {

using Gameplay::LevelPacksModel;

PELLMAR_REGISTER(NeighborHelpConfigs)
PELLMAR_REGISTER(NeighborHelpController)

bool NeighborHelpModel::ClaimHelp() {
  if (!CanClaimHelp()) return false;
  LastUseTime = WallClock::UtcNow();
  HelpClaimed = true;
  return true;
}

void NeighborHelpController::Initialize() {
  model_ = {TimeSpan::FromSeconds(Config<NeighborHelpConfigs>().RefreshTime),
            PlayerSave::Instance()->LastNeighborHelpUsedTime()};
  // A claim stamped ahead of the clock, which was set back since, starts the wait over from now.
  if (WallClock::HoldToNow(model_.LastUseTime)) PlayerSave::Instance()->SetLastNeighborHelpUsedTime(model_.LastUseTime);
  // If the help is already due, this makes the Check below return at once, so the event is not
  // raised a second time.
  CanClaimCache = model_.CanClaimHelp();
  OnHelpAvailable(model_);
  OnTimerUpdate(model_);
  Initialized = true;
  Check();
}

void NeighborHelpController::OnEnable() {
  Base::OnEnable();
  Listen(WallClock::OnSetBack(), [this](TimeSpan back) {
    // The stamp moves with the clock, so the time left stays the same. With a claim at 10:00, a
    // wait of 4 hours and a clock set from 11:00 back to 9:00, the stamp becomes 8:00 and 3 hours
    // remain.
    model_.LastUseTime = model_.LastUseTime.AddClamped(-back);
    // Before Initialize the model does not hold the saved time yet, and storing it would overwrite
    // that time.
    if (Initialized) PlayerSave::Instance()->SetLastNeighborHelpUsedTime(model_.LastUseTime);
  });
  Check();
}

void NeighborHelpController::Check() {
  tick_.Cancel();
  if (!Initialized || CanClaimCache) return;
  if (model_.CanClaimHelp()) UnlockedHelp();
  OnTimerUpdate(model_);
  if (!CanClaimCache) tick_.Set(WallClock::NextSecondOf(TimeUntilHelpAvailable()), [this] { Check(); });
}

int NeighborHelpController::StartLevel() {
  return Config<NeighborHelpConfigs>().StartLevel;
}

int NeighborHelpController::NumPowerUps() {
  return Config<NeighborHelpConfigs>().PowerUpAmount;
}

bool NeighborHelpController::Unlocked() {
  return LevelPacksModel::Instance()->GetCurrentLevelNumber() > StartLevel();
}

bool NeighborHelpController::ShowInfoAutomatically() const {
  return !IsInfoPopupShown && LevelPacksModel::Instance()->GetCurrentLevelNumber() == StartLevel() + 1;
}

int NeighborHelpController::ClaimHelp() {
  if (!model_.ClaimHelp()) return 0;
  SaveData();
  OnHelpUsed(model_);
  // Check returns early while this is set, so it must be cleared first or the new countdown would
  // not start.
  CanClaimCache = false;
  Check();
  return NumPowerUps();
}

bool NeighborHelpController::UseHelp() {
  if (!model_.UseHelp()) return false;
  Analytics::AnalyticsManager::LogUsedNeighborHelp(
      Gameplay::LevelController::Instance()->CurrentLevelNumber(),
      Economy::EconomySystemController::Instance()->GetCurrency(Currency::Coins),
      static_cast<int>(Progression::StreakCrownController::Instance()->Streak()));
  return true;
}

void NeighborHelpController::UnlockedHelp() {
  CanClaimCache = true;
  OnHelpAvailable(model_);
}

void NeighborHelpController::SaveData() const {
  PlayerSave::Instance()->SetLastNeighborHelpUsedTime(model_.LastUseTime);
  PlayerSave::Instance()->SetNeighborHelpUsedCount(1);
}

}  // namespace Pellmar::Offers
