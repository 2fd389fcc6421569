/*
 * Answers the end of a level with a timed routine: a wait, the tray's animation where there is
 * one, then the popup and the top bar's change. A new level or a win first stops whatever routine
 * still runs. A failure popup is given its banner offer here, and the retry count kept here sets
 * the price that the popup asks.
 */
#include "menus/level/in_game_ui_controller.h"

#include "core/extensions/debug_extensions.h"
#include "gameplay/levels/level_controller.h"
#include "gameplay/tray/collection_tray_controller.h"
#include "menus/level/level_fail_ui_controller.h"
#include "menus/overlay/menu_overlay_controller.h"
#include "offers/banners/banner_offers_controller.h"
#include "save/player_save.h"
#include "ui/popups/pop_up_type.h"
#include "ui/popups/pop_ups_manager.h"

namespace Pellmar::UI {

using Gameplay::CollectionTrayController;
using Gameplay::LevelController;

PELLMAR_REGISTER(InGameUIController)

void InGameUIController::OnEnable() {
  Listen(LevelController::OnLevelBeginLoad, &InGameUIController::Reset);
  Listen(LevelController::OnLevelComplete, &InGameUIController::LevelCompleted);
  Listen(LevelController::OnLevelFail, &InGameUIController::LevelFailed);
}

void InGameUIController::Reset() {
  retry_count_ = 0;
  // A popup that is still on its way belongs to what went before.
  StopAllRoutines();
}

void InGameUIController::LevelCompleted() {
  Reset();
  StartRoutine(ShowLevelComplete());
}

Routine InGameUIController::ShowLevelComplete() {
  co_await Seconds(LevelCompleteTrayDelay);
  CollectionTrayController::Instance()->LevelComplete();
  // Takes off the time already waited: with the defaults, 1 - 0.75 leaves 0.25 seconds.
  co_await Seconds(LevelCompletePopUpDelay - LevelCompleteTrayDelay);
  PopUpsManager::ShowPopUp(PopUpType::LevelComplete);
  if (LevelController::Instance()->CurrentLevelNumber() == 1) co_return;
  MenuOverlayController::Instance()->TopBarTransition(TopBarTransition::GameplayEndLevel);
}

void InGameUIController::LevelFailed(LevelFailReason reason) {
  if (reason == LevelFailReason::Quit) {
    // Quitting is the player's own choice, so the popup opens without a delay and the retry count
    // stays as it is.
    ShowPopUp(PopUpType::QuitLevel);
    MenuOverlayController::Instance()->TopBarTransition(TopBarTransition::PauseHearts);
    return;
  }
  // Until the free revive has been given, a failure does not raise the price. The popup marks it
  // as given when it opens, after this test, so the count starts with the failure that follows.
  if (PlayerSave::Instance()->GetFTUESeen(FTUEType::FreeRevive)) ++retry_count_;
  StartRoutine(ShowLevelFail(reason));
}

Routine InGameUIController::ShowLevelFail(LevelFailReason reason) {
  const bool out_of_space = reason == LevelFailReason::OutOfSpace;
  if (out_of_space) {
    co_await Seconds(LevelFailTrayDelay);
    CollectionTrayController::Instance()->LevelFailOutOfSpace();
  }
  // Out of time waits the full 0.75 seconds here; out of space has waited them before the tray's
  // animation, and 0 remain.
  co_await Seconds(LevelFailPopUpDelay - (out_of_space ? LevelFailTrayDelay : 0));
  const Offers::BannerOfferConfig* offer =
      Offers::BannerOffersController::Instance()->TryGetBannerOffer(Offers::BannerOfferPlacement::LevelLose);
  Log(fmt::format("ShowPopUp({})", EnumName(reason)));
  ShowPopUp(out_of_space ? PopUpType::LevelFailOutOfSpace : PopUpType::LevelFailOutOfTime, offer);
  MenuOverlayController::Instance()->TopBarTransition(TopBarTransition::GameplayEndLevel);
}

Ref<LevelFailUIController> InGameUIController::ShowPopUp(PopUpType type, const Offers::BannerOfferConfig* offer) const {
  const auto popup = PopUpsManager::ShowPopUp(type).As<LevelFailUIController>();
  if (popup) popup->Initialize(offer);
  return popup;
}

void InGameUIController::Log(std::string_view message) const {
  DebugExtensions::Log(this, message);
}

}  // namespace Pellmar::UI
