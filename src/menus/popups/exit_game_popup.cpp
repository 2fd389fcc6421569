/*
 * Asks the app to quit when the exit button is clicked; until then nothing else happens.
 */
#include "menus/popups/exit_game_popup.h"

#include "engine/core/app.h"

namespace Pellmar::PopUps {

PELLMAR_REGISTER(ExitGamePopup)

void ExitGamePopup::OnEnable() {
  Base::OnEnable();
  Listen(exitButton->OnClicked, &ExitGamePopup::OnExitClicked);
}

void ExitGamePopup::OnExitClicked() {
  App::RequestQuit();
}

}  // namespace Pellmar::PopUps
