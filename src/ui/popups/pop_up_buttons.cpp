/*
 * A click shows a popup of the button's type and initialises it, unless the show gives none.
 */
#include "ui/popups/pop_up_buttons.h"

#include "ui/popups/pop_ups_manager.h"

namespace CorvaneGames::UI::PopUps {

void PopUpButton::OnButtonClick() {
  Base::OnButtonClick();
  if (const Ref<PopUp> popup = PopUpsManager::ShowPopUp(PopUpType)) popup->Initialize();
}

PELLMAR_REGISTER(PopUpCloseButton)
PELLMAR_REGISTER(PopUpButton)

}  // namespace CorvaneGames::UI::PopUps
