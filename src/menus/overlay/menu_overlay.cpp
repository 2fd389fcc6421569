/*
 * Fits the play button, the button row and the tower contest to the main menu page being entered,
 * and takes the floating buttons away together with the overlay.
 */
#include "menus/overlay/menu_overlay.h"

#include "events/boxtower/rules/box_tower_controller.h"
#include "events/boxtower/tab/box_tower_buttons.h"

namespace Pellmar {

PELLMAR_REGISTER(MenuOverlay)

void MenuOverlay::Initialize(TabType tab_type) {
  if (!TabHelper::IsMainMenuTab(tab_type)) return;
  // The tower layout needs both the Box Tower page and the unlocked feature; otherwise the row
  // looks as on Home.
  const bool on_tower = tab_type == TabType::BoxTower && BoxTower::BoxTowerController::Unlocked();
  ButtonsAnimator->SetBool("BoxTower", on_tower);
  PlayButton->Initialize();
  if (on_tower) BoxTowerContestButton->Initialize(BoxTower::BoxTowerController::CurrentContestID());
}

void MenuOverlay::Hide(bool instant) {
  Base::Hide(instant);
  HideFloatingButtons(instant);
}

}  // namespace Pellmar
