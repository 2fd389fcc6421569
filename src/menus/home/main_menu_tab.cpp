#include "menus/home/main_menu_tab.h"

#include "characters/chapters/chapter_controller.h"
#include "core/coroutine_manager.h"
#include "gameplay/levels/level_packs_model.h"
#include "gameplay/themes/background_controller.h"
#include "menus/home/menu_flow_controller.h"
#include "menus/overlay/menu_overlay_controller.h"
#include "menus/popups/level_begin_pop_up.h"
#include "progression/meta/meta_progression_system_controller.h"
#include "tutorial/ftue_controller.h"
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

Progression::MetaProgressionSystemController& Meta() {
  return *Progression::MetaProgressionSystemController::Instance();
}

/// The first keepsake's tutorial waits for its bag to fill, and the tabs stay live meanwhile: one that is tapped first
/// leaves it for another time.
bool MayTutorialFollow() {
  return !FTUE::FTUEController::FTUESeen(FTUEType::StarProgress);
}

/// The page is about to animate, and takes no taps of its own until it has.
bool IsAboutToAnimate() {
  return Meta().JustUnlocked() || ChapterController::Instance()->IsChapterEnd();
}

void LeaveForBoxTower() {
  MenuFlowController::AnimatingMenu = false;
  TabController::Instance()->ShowTab(TabType::BoxTower);
}

}  // namespace

PELLMAR_REGISTER(MainMenuTab)

void MainMenuTab::OnEnable() {
  auto& screen = *CharacterItemsScreen;
  Listen(screen.OnAnimationFinished, &MainMenuTab::OnAnimationFinished);
  Listen(screen.OnPackChanged,
         [](const std::string& pack_id, bool) { BackgroundController::Instance()->Initialize(pack_id, true, 0); });
  Listen(screen.OnPackOpen, &MainMenuTab::OnPackOpen);
  Listen(Gameplay::LevelPacksModel::OnTestCharacterComplete, [this] { CharacterItemsScreen->HandlePackCompletion(); });
  Listen(PopUps::LevelBeginPopUp::OnLevelBeginPopUp, &MainMenuTab::OnLevelBeginPopUp);
}

void MainMenuTab::Initialize() {
  Base::Initialize();
  BackgroundController::Instance()->Initialize(Packs().CurrentLevel(), true);
  CharacterItemsScreen->Initialize();
}

void MainMenuTab::Show(bool instant, TabDirection direction) {
  Base::Show(instant, direction);
  MenuFlowController::FlowRunning = true;
  MainMenuInputEnabled(!IsAboutToAnimate() && !MayTutorialFollow());
  ClosePack();
  Meta().JustUnlocked() || Meta().MetaJustUpdated() ? OnAnimationStarted() : OnAnimationFinished(false);
  CharacterItemsScreen->Show(instant, direction);
}

void MainMenuTab::Hide(bool instant, TabDirection direction) {
  Base::Hide(instant, direction);
  CharacterItemsScreen->Hide(instant, direction);
  settling_.Stop();
  MenuFlowCR.Stop();
  MenuFlowController::StopCoroutines();
  // The flow that would have lifted these has just been stopped, and the other pages share them.
  MenuFlowController::AnimatingMenu = false;
  MenuFlowController::FlowRunning = false;
  Bars().EnableInput(true);
}

void MainMenuTab::MainMenuInputEnabled(bool enabled) {
  // Only a tutorial that is about to point at the page keeps the player on it.
  Bars().EnableInput(enabled, !MayTutorialFollow());
  SetInputEnabled(enabled);
}

void MainMenuTab::SetInputEnabled(bool enabled) {
  Base::SetInputEnabled(enabled);
  CharacterItemsScreen->SetInputEnabled(enabled);
}

void MainMenuTab::OnAnimationStarted() {
  SetInputEnabled(false);
  Bars().HideFloatingButtons(true);
  MenuFlowController::AnimatingMenu = true;
  MenuFlowController::FlowRunning = true;
}

void MainMenuTab::OnAnimationFinished(bool new_pack) {
  SetInputEnabled(true);
  if (new_pack) {
    Initialize();
    ClosePack();
  }
  settling_.Stop();
  settling_ = new_pack && Packs().IsCurrentInfinite()
                  ? DelayedCallsManager::WaitForSeconds(LeaveForBoxTower, BoxTowerDelay, this)
                  : DelayedCallsManager::WaitForSeconds([this] { Settle(); }, SettleDelay, this);
}

void MainMenuTab::Settle() {
  MenuFlowController::AnimatingMenu = false;
  // At rest the page takes taps while the chain waits for its turn: the popups lock what lies below them, a tab
  // that is tapped first stops the chain, and a popup that the player opens first holds it back until it closes.
  MainMenuInputEnabled(true);
  MenuFlowCR.Stop();
  MenuFlowCR = StartRoutine(TryShowMenuFlow());
}

Routine MainMenuTab::TryShowMenuFlow() {
  co_await Until([] { return MenuFlowController::CanShowFloatingButtons(); });
  Bars().ShowFloatingButtons(false);
  MenuFlowController::TryShowFlaotingButtonsParticles();
  // The chain waits while a pack is open, such as one that a tutorial opened, and only the player can close it.
  co_await MenuFlowController::TryShowPopUps();
  MainMenuInputEnabled(true);
  MenuFlowController::FlowRunning = false;
}

void MainMenuTab::OpenPack() {
  HideBars();
  CharacterItemsScreen->Open();
}

void MainMenuTab::ClosePack() {
  if (Packs().HasPack(CharacterItemsScreen->CurrentPack()) && CharacterItemsScreen->IsCurrentPack()) ShowBars();
  CharacterItemsScreen->Close(false);
}

void MainMenuTab::OnPackOpen(bool open) const {
  if (open || !Packs().HasPack(CharacterItemsScreen->CurrentPack())) return HideBars();
  ShowBars();
}

void MainMenuTab::ShowBars() const {
  Overlay->Show(false);
  Bars().ShowOverlay(false);
  Bars().ShowFloatingButtons(false);
}

void MainMenuTab::HideBars() const {
  Overlay->Hide(false);
  Bars().HideOverlay(false);
}

void MainMenuTab::OnLevelBeginPopUp() {
  // A pack left open would collect the next keepsake a second time when the player comes back.
  if (CharacterItemsScreen->IsCracterPackOpen()) ClosePack();
  if (Packs().IsCurrentInfinite()) return TabController::Instance()->ShowTab(TabType::BoxTower);
  CharacterItemsScreen->ShowCurrent(true);
}

}  // namespace Pellmar
