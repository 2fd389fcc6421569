#include "menus/overlay/menu_overlay.h"

namespace Pellmar {

PELLMAR_REGISTER(MenuOverlay)

void MenuOverlay::Initialize(TabType tab_type) {
  if (!TabHelper::IsMainMenuTab(tab_type)) return;
  ButtonsAnimator->SetBool("BoxTower", false);
  PlayButton->Initialize();
}

void MenuOverlay::Hide(bool instant) {
  Base::Hide(instant);
  HideFloatingButtons(instant);
}

}  // namespace Pellmar
