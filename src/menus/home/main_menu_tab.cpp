#include "menus/home/main_menu_tab.h"

#include "core/coroutine_manager.h"
#include "gameplay/levels/level_packs_model.h"
#include "menus/home/menu_flow_controller.h"
#include "menus/overlay/menu_overlay_controller.h"
#include "menus/popups/level_begin_pop_up.h"
#include "ui/tabs/tab_controller.h"

namespace Pellmar {
namespace {

constexpr float SettleDelay = 0.5F;
constexpr float BoxTowerDelay = 1;

Gameplay::LevelPacksModel& Packs() {
  return *Gameplay::LevelPacksModel::Instance();
}

MenuOverlayController& Bars() {
  return *MenuOverlayController::Instance();
}

void LeaveForBoxTower() {
  MenuFlowController::AnimatingMenu = false;
  TabController::Instance()->ShowTab(TabType::BoxTower);
}

}  // namespace

PELLMAR_REGISTER(MainMenuTab)

void MainMenuTab::OnEnable() {
  Listen(PopUps::LevelBeginPopUp::OnLevelBeginPopUp, &MainMenuTab::OnLevelBeginPopUp);
}

void MainMenuTab::Show(bool instant, TabDirection direction) {
  Base::Show(instant, direction);
  MainMenuInputEnabled(!MenuFlowController::ShouldShowPopUp());
  OnAnimationFinished(false);
}

void MainMenuTab::Hide(bool instant, TabDirection direction) {
  Base::Hide(instant, direction);
  settling_.Stop();
  MenuFlowCR.Stop();
  MenuFlowController::StopCoroutines();
  // The flow that would have lifted these has just been stopped, and the other pages share them.
  MenuFlowController::AnimatingMenu = false;
  Bars().EnableInput(true);
}

void MainMenuTab::MainMenuInputEnabled(bool enabled) {
  Bars().EnableInput(enabled);
  SetInputEnabled(enabled);
}

void MainMenuTab::OnAnimationStarted() {
  SetInputEnabled(false);
  Bars().HideFloatingButtons(true);
  MenuFlowController::AnimatingMenu = true;
}

void MainMenuTab::OnAnimationFinished(bool new_pack) {
  SetInputEnabled(true);
  if (new_pack) Initialize();
  settling_.Stop();
  settling_ = new_pack && Packs().IsCurrentInfinite()
                  ? DelayedCallsManager::WaitForSeconds(LeaveForBoxTower, BoxTowerDelay, this)
                  : DelayedCallsManager::WaitForSeconds([this] { Settle(); }, SettleDelay, this);
}

void MainMenuTab::Settle() {
  MenuFlowController::AnimatingMenu = false;
  MainMenuInputEnabled(!MenuFlowController::ShouldShowPopUp());
  MenuFlowCR.Stop();
  MenuFlowCR = StartRoutine(TryShowMenuFlow());
}

Routine MainMenuTab::TryShowMenuFlow() {
  co_await Until([] { return MenuFlowController::CanShowFloatingButtons(); });
  Bars().ShowFloatingButtons(false);
  MenuFlowController::TryShowFlaotingButtonsParticles();
  co_await MenuFlowController::TryShowPopUps();
  MainMenuInputEnabled(true);
}

void MainMenuTab::ShowBars() const {
  if (Overlay) Overlay->Show(false);
  Bars().ShowOverlay(false);
  Bars().ShowFloatingButtons(false);
}

void MainMenuTab::HideBars() const {
  if (Overlay) Overlay->Hide(false);
  Bars().HideOverlay(false);
}

void MainMenuTab::OnLevelBeginPopUp() const {
  if (Packs().IsCurrentInfinite()) TabController::Instance()->ShowTab(TabType::BoxTower);
}

}  // namespace Pellmar
