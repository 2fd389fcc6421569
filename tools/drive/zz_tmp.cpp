/*
 * Registers a command "t" whose first word picks a shortcut into the game: some branches change
 * progress or rewards, others open a popup, and a word that matches none does nothing. Numbers
 * that follow are taken from the same arguments in order, and std::stoi throws when one is not
 * numeric.
 */
#include "drive/driver.h"
#include "economy/lives/lives_system_controller.h"
#include "economy/rewards/tier_reward_controller.h"
#include "menus/overlay/main_menu_play_button.h"
#include "menus/popups/gift_pop_up.h"
#include "offers/bundles/iap_controller.h"
#include "progression/upgrades/upgrade_progression_system_controller.h"
#include "ui/popups/pop_ups_manager.h"
namespace Pellmar::Drive {
namespace {
const Command T("t", [](Driver&, Arguments& a, Data&) {
  const std::string w = a.Word();
  if (w == "lives") Gameplay::LivesSystemController::Instance()->SinkLives(5);
  if (w == "gift") {
    auto r = Rewards::TierRewardController::GetRandomRewardsAtTier(3, std::stoi(a.Word()), {}, 1);
    // Overwrites the first reward with 120 coins before EvaluateRewards and the popup use the
    // list, so both see the same entry.
    r[0] = {RewardType::Coins, RewardCategory::Quantity, 120};
    Rewards::TierRewardController::EvaluateRewards(r, "x");
    PopUpsManager::ShowPopUp<Pellmar::PopUps::GiftPopUp>()->Init(r, "x");
  }
  if (w == "pack") {
    Offers::IAPController::Instance()->GrantBundle("starter_pack", false);
    PopUpsManager::ShowPopUp(PopUpType::StoreSuccess);
  }
  if (w == "survey") PopUpsManager::ShowPopUp(PopUpType::Survey);
  if (w == "begin") {
    auto d = LevelDifficulty(std::stoi(a.Word()));
    UI::MainMenuPlayButton::LoadLevelBeginPopUp(d);
    UI::MainMenuPlayButton::Instance()->SetDifficulty(d);
  }
  if (w == "book") {
    // Read in its own statement because the order in which call arguments are evaluated is
    // unspecified; "book 2 5" thus reliably gives c = 2 and then 5.
    int c = std::stoi(a.Word());
    Progression::UpgradeProgressionSystemModel::SetUpgradeData("BK_Recipes", 1, c, std::stoi(a.Word()));
  }
});
}  // namespace
}  // namespace Pellmar::Drive
