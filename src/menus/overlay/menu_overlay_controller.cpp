/*
 * Keeps the top bars, bottom bar, overlay and menu music in step with the page on show. Page
 * changes arrive through the tab controller's event at `TabChanged`, which sets up either the
 * gameplay bars or the menu ones; `Refresh` sends the current page down the same path. `LoadTheme`
 * has to create both bars before the first page change, since the switch calls them directly. The
 * remaining calls go to the overlay, or to whichever bar `CurrentTopBar` picks for the page.
 */
#include "menus/overlay/menu_overlay_controller.h"

#include "audio/audio_manager.h"
#include "gameplay/themes/gameplay_theme.h"
#include "ui/tabs/menu_bottom_bar.h"
#include "ui/tabs/tab_controller.h"

namespace Pellmar {
namespace {

void PlayMenuMusic() {
  const AudioManager& audio = *AudioManager::Instance();
  audio.StopCurrent(SoundType::Music, true);
  audio.Play(AudioConsts::MUSIC_MENU, SoundType::Music);
}

}  // namespace

PELLMAR_REGISTER(MenuOverlayController)

void MenuOverlayController::OnCreate() {
  Base::OnCreate();
  EnableInput(true);
}

void MenuOverlayController::OnEnable() {
  Listen(TabController::OnTabTransition, &MenuOverlayController::TabChanged);
}

// With `enabled` false and `tabs` true, `InputEnabled()` still reports false, although this node's
// own group goes on taking input.
void MenuOverlayController::EnableInput(bool enabled, bool tabs) {
  input_enabled_ = enabled;
  Get<CanvasGroup>()->TakesInput = enabled || tabs;
  MenuOverlay->Get<CanvasGroup>()->TakesInput = enabled;
  TopBarParent->Get<CanvasGroup>()->TakesInput = enabled;
}

void MenuOverlayController::LoadTheme(const TopBarTheme& theme) {
  TopBarParent->DestroyChildren();
  TopBarParent->SetActive(false);
  const auto create = [this](const Template<>& source) {
    // Each bar starts inactive, so turning the parent on in `TabChanged` reveals neither of them
    // by itself.
    return Template<TopBar>(source).Instantiate(TopBarParent, [](Node& bar) { bar.SetActive(false); });
  };
  MenuTopBar = create(theme.MenuTopBar);
  GameplayTopBar = create(theme.GameplayTopBar);
}

void MenuOverlayController::TabChanged(TabType type) {
  TopBarParent->SetActive(true);
  if (TabHelper::IsGameplayTab(type)) ShowGameBars();
  // A page that is neither gameplay nor main menu loses the overlay here but keeps the bars as the
  // previous page left them.
  if (!TabHelper::IsMainMenuTab(type)) return HideOverlay(false);
  PlayMenuMusic();
  ShowMenuBars();
  ShowOverlay(false);
  MenuOverlay->Initialize(type);
}

void MenuOverlayController::Refresh() {
  TabChanged(TabController::Instance()->CurrentTabType());
}

void MenuOverlayController::ShowGameBars() const {
  MenuBottomBar::Instance()->Hide(true);
  GameplayTopBar->Show(true);
  // Calling `Hidden` instead of `Hide` goes straight to the end of hiding, which also turns the
  // bar's input off.
  MenuTopBar->Hidden();
  GameplayTopBar->SetState(TopBarTransition::MainMenuGameplay, true);
}

void MenuOverlayController::ShowMenuBars() const {
  MenuBottomBar::Instance()->Show(true);
  GameplayTopBar->Hidden();
  MenuTopBar->Show(true);
  MenuTopBar->SetState(TopBarTransition::MainMenu, true);
  // The `MainMenu` state leaves the sorting as it is, so a bar that was raised over the popups has
  // to be lowered here.
  MenuTopBar->BringUp(false);
}

Ref<TopBar> MenuOverlayController::CurrentTopBar() const {
  return TabHelper::IsGameplayTab(TabController::Instance()->CurrentTabType()) ? GameplayTopBar : MenuTopBar;
}

void MenuOverlayController::TopBarTransition(Pellmar::TopBarTransition transition) const {
  // Until a theme has been loaded there is no bar, and the request is dropped.
  if (const Ref<TopBar> bar = CurrentTopBar()) bar->SetState(transition, false);
}

void MenuOverlayController::BringTopBarUp(bool up) const {
  if (const Ref<TopBar> bar = CurrentTopBar()) bar->BringUp(up);
}

void MenuOverlayController::BringTopBarBackToPreviousState() const {
  if (const Ref<TopBar> bar = CurrentTopBar()) bar->BarToPreviousUpState();
}

void MenuOverlayController::ShowOverlay(bool instant) const {
  MenuOverlay->Show(instant);
}

void MenuOverlayController::HideOverlay(bool instant) const {
  MenuOverlay->Hide(instant);
}

void MenuOverlayController::ShowFloatingButtons(bool instant) const {
  MenuOverlay->ShowFloatingButtons(instant);
}

void MenuOverlayController::HideFloatingButtons(bool instant) const {
  MenuOverlay->HideFloatingButtons(instant);
}

}  // namespace Pellmar
