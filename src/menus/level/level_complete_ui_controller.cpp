#include "menus/level/level_complete_ui_controller.h"

#include "audio/audio_manager.h"
#include "audio/haptics_controller.h"
#include "economy/coins/economy_system_controller.h"
#include "gameplay/levels/level_controller.h"
#include "menus/level/bonus_items.h"
#include "menus/level/level_label.h"
#include "menus/overlay/menu_overlay_controller.h"
#include "progression/meta/meta_progression_system_controller.h"
#include "progression/meta/progress_view.h"
#include "services/ads/ad_controller.h"
#include "services/analytics/analytics_manager.h"
#include "ui/tabs/tab_controller.h"
#include "ui/widgets/cv_timer.h"

namespace Pellmar::UI {
namespace {

using Gameplay::LevelController;
using Progression::MetaProgressionSystemController;

LevelController& Level() {
  return *LevelController::Instance();
}

void Thump() {
  HapticsController::PlayVibration(HapticPreset::MediumImpact);
}

void ShowMenu() {
  Level().GoToHome();
  const bool to_tower = Level().IsInfinite();
  TabController::Instance()->ShowTab(to_tower ? TabType::BoxTower : TabType::Home);
  MenuOverlayController::Instance()->TopBarTransition(TopBarTransition::EndLevelMainMenu);
}

}  // namespace

PELLMAR_REGISTER(LevelCompleteUIController)

void LevelCompleteUIController::OnEnable() {
  Base::OnEnable();
  Initialize();
}

void LevelCompleteUIController::Initialize() {
  PopUpAnimator->Rebind();
  if (Level().CurrentLevelNumber() == 1) return PopUpAnimator->SetBool("FTUE", true);
  PopUpAnimator->SetBool("Infinite", Level().IsInfinite());
  InitializeStarProgress();
}

void LevelCompleteUIController::InitializeStarProgress() {
  MetaProgressionSystemController& meta = *MetaProgressionSystemController::Instance();
  ProgressView->SetProgressBarFill(meta.PreviousStars(), meta.PreviousRequiredStars());
  const auto [pack_id, keepsake] = meta.LevelItem(meta.PreviousMetaLevel());
  if (!keepsake.empty()) ProgressView->SetCharacterObjectIcon(pack_id, keepsake);
  ProgressView->ResetTag();
  ProgressView->HideTag();
}

void LevelCompleteUIController::InitializeScore() {
  LevelLabel(Level().CurrentLevelNumber()).ShowOn(*LevelNumber);
  BonusItemController->Initialize();
}

void LevelCompleteUIController::StartProgress() {
  Thump();
  ProgressView->ShowTag();
  ProgressView->AddXP(1, false);
}

void LevelCompleteUIController::ProgressFinished() {
  ProgressView->HideTag();
  if (!MetaProgressionSystemController::Instance()->JustUnlocked()) return PopUpAnimator->SetTrigger("Skip");
  AudioManager::PlaySFX(AudioConsts::CHARACTER_ITEM_REVEAL);
  Thump();
  PopUpAnimator->SetTrigger("Unlock");
}

void LevelCompleteUIController::OnClickContinue() {
  if (!InputEnabled) return;
  const int level_number = Level().CurrentLevelNumber();
  if (level_number == 1) {
    Level().LoadLevel();
    MenuOverlayController::Instance()->TopBarTransition(TopBarTransition::EndLevelGameplay);
  } else {
    GoToHome(level_number);
  }
  Close();
}

void LevelCompleteUIController::GoToHome(int /*level_number*/) {
  if (!Ads::AdController::Instance()->TryShowInterstitial(ShowMenu, "LevelComplete")) return ShowMenu();
  Log::Info("Showing Ad");
}

void LevelCompleteUIController::LoadNextLevel() {
  Level().LoadNextLevel(1);
  Closed();
}

void LevelCompleteUIController::BigStarHitSelf() {
  Thump();
}

void LevelCompleteUIController::PlayLevelCompleteSFX() {
  AudioManager::PlaySFX(AudioConsts::GAMEPLAY_LEVEL_COMPLETE);
}

void LevelCompleteUIController::PlayStarSFX() {
  AudioManager::PlaySFX(AudioConsts::UI_END_LEVEL_STAR_POPUP);
}

void LevelCompleteUIController::PlayWalletCountSFX() {
  AudioManager::PlaySFX(AudioConsts::GAMEPLAY_LEVEL_COMPLETE_WALLET_COUNT);
}

void LevelCompleteUIController::PlayWalletMaxSFX() {
  AudioManager::PlaySFX(AudioConsts::GAMEPLAY_LEVEL_COMPLETE_WALLET_MAX);
}

}  // namespace Pellmar::UI
