/*
 * Raises, lowers and gates the buttons of the bottom bar. The animator's "Selected" flag is the
 * state itself: Select and Deselect test it, so the hooks Selected and Deselected run once for
 * each change. A tab button also sends its click to TabController and takes the next shown page as
 * the end of its own transition.
 */
#include "ui/tabs/menu_bottom_bar_button.h"

#include "ui/popups/pop_up_type.h"
#include "ui/popups/pop_ups_manager.h"
#include "ui/tabs/menu_bottom_bar.h"
#include "ui/tabs/tab_controller.h"

namespace CorvaneGames::UI {

void MenuBottomBarButton::OnEnable() {
  for (const Ref<Node>& decoration : InfiniteToggles) decoration->SetActive(MenuBottomBar::IsInfinitePack());
}

void MenuBottomBarButton::Select() {
  if (!IsSelected()) {
    SetAnimatorFlag("Selected", true);
    // Cleared before the hook, which may arrange for it to be set again.
    TransitionFinished = false;
    Selected();
  }
  // Outside the check, so that selecting a button again still restores its sorting.
  const Ref<Canvas> canvas = GetNode().GetOrAdd<Canvas>();
  canvas->OverrideSorting = true;
  canvas->SortingOrder = SelectedSortingOrder;
}

void MenuBottomBarButton::Deselect() {
  if (IsSelected()) {
    SetAnimatorFlag("Selected", false);
    Deselected();
  }
  if (const Ref<Canvas> canvas = Get<Canvas>()) canvas->OverrideSorting = false;
}

void MenuBottomBarButton::OnButtonClick() {
  if (!Enabled) return;
  Base::OnButtonClick();
  OnBottomBarButtonClicked(ButtonType);
}

void MenuBottomBarButton::SetButtonEnabled(bool enabled, bool /*update*/) {
  Enabled = enabled;
  Button()->Interactable = enabled;
  if (!enabled) SetAnimatorFlag("Pressed", false);
}

void MenuBottomBarTabButton::OnButtonClick() {
  // The base tests Enabled too, but its return would not stop the page switch below.
  if (!Enabled) return;
  Base::OnButtonClick();
  TabController::Instance()->ShowTab(TabType);
}

void MenuBottomBarTabButton::Selected() {
  TabController::TabShown.Once(this, [this] { ActionTransitionFinished(); });
}

void CollectionTabButton::OnButtonClick() {
  PopUpsManager::ShowPopUp(PopUpType::ComingSoonMeta);
}

void UpgradeTabButton::OnButtonClick() {
  if (Enabled) PopUpsManager::ShowPopUp(PopUpType::ComingSoonLibrary);
}

PELLMAR_REGISTER(MenuBottomBarButton)
PELLMAR_REGISTER(MenuBottomBarTabButton)
PELLMAR_REGISTER(CollectionTabButton)
PELLMAR_REGISTER(UpgradeTabButton)

}  // namespace CorvaneGames::UI
