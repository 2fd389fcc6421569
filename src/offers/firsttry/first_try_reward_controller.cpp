/*
 * Offers a reward for winning a level at the first attempt and shows it in the menu. A win stores
 * the reward's data and sets `Claim` if the reward is due. When a suitable tab is shown, the menu
 * first plays the claim for the level that was won, and then shows or hides the offer for the
 * current level.
 */
#include "offers/firsttry/first_try_reward_controller.h"

#include "config/config_controller.h"
#include "gameplay/levels/level_controller.h"
#include "gameplay/levels/level_packs_model.h"
#include "offers/firsttry/first_try_reward_view.h"
#include "save/player_save.h"
#include "save/records/stat_records.h"
#include "ui/tabs/tab_controller.h"

namespace Pellmar::Offers {

using Gameplay::LevelController;
using Gameplay::LevelPacksModel;

PELLMAR_REGISTER(FirstTryRewardConfigs)
PELLMAR_REGISTER(FirstTryRewardController)

FirstTryRewardData FirstTryRewardConfigs::GetRewardData(LevelDifficulty difficulty) const {
  const auto* data = Save::FindEntry(FirstTryRewardData, &Offers::FirstTryRewardData::LevelDifficulty, difficulty);
  if (data != nullptr) return *data;
  Log::Error("No first-try reward for {}", EnumName(difficulty));
  return {};
}

void FirstTryRewardController::Initialize() {
  View->Hide();
}

FirstTryRewardData FirstTryRewardController::GetRewardData(LevelDifficulty difficulty) {
  return Config<FirstTryRewardConfigs>().GetRewardData(difficulty);
}

int FirstTryRewardController::GetAttemptsForLevel(const LevelKey& level) {
  return PlayerSave::Instance()->PlayerStatSaveData().GetAttemptsForLevel(level);
}

void FirstTryRewardController::OnEnable() {
  Listen(LevelController::OnLevelComplete, &Self::OnLevelComplete);
  Listen(LevelController::OnLevelLoaded, [this] { HomeTabShown = false; });
  Listen(TabController::TabShown, &Self::OnTabShown);
}

void FirstTryRewardController::OnLevelComplete() {
  const LevelController& level = *LevelController::Instance();
  View->ResetAllTriggers();
  won_ = GetRewardData(level.CurrentLevelDifficulty());
  // A count of 1 at the win marks a first try, while in `Refresh` a count of 0 marks a level not
  // yet tried.
  Claim = won_.Active && GetAttemptsForLevel(level.CurrentLevel()) == 1;
}

void FirstTryRewardController::OnTabShown(TabType tab) {
  if (tab != TabType::Home && (tab != TabType::BoxTower || !LevelPacksModel::Instance()->IsCurrentInfinite())) return;
  HomeTabShown = true;
  StartRoutine(RefreshMenu());
}

Routine FirstTryRewardController::RefreshMenu() {
  co_await NextFrame();
  if (Claim) {
    // The level that was won need not be the one that the menu showed last.
    View->Refresh(won_.RewardAmount, won_.BackgroundColor, true, true);
    // Passes 1 because `Claim` is set only after a single attempt. The flag makes
    // `UpdateRewardView` return false, so the claim is played, and it is cleared before the
    // current level is refreshed below.
    Refresh(won_, 1);
  }
  LevelPacksModel& packs = *LevelPacksModel::Instance();
  Refresh(GetRewardData(packs.CurrentLevelDifficulty()), GetAttemptsForLevel(packs.CurrentLevel()));
}

void FirstTryRewardController::Refresh(const FirstTryRewardData& data, int attempts) {
  if (UpdateRewardView(data) && attempts == 0) return View->Show();
  // The count is tested first, so the flag is cleared only when the claim is played; a count of 2
  // hides the view and leaves the flag alone.
  attempts == 1 && std::exchange(Claim, false) ? View->Claim() : View->Hide();
}

bool FirstTryRewardController::UpdateRewardView(const FirstTryRewardData& data) const {
  if (Claim || !data.Active) return false;
  View->Refresh(data.RewardAmount, data.BackgroundColor, true, true);
  return true;
}

}  // namespace Pellmar::Offers
