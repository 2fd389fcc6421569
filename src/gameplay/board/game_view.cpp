/*
 * Turns the system back key into a pause request once the page is enabled.
 */
#include "gameplay/board/game_view.h"

#include "menus/level/pause_popup.h"
#include "ui/input/system_back.h"

namespace Pellmar {

PELLMAR_REGISTER(GameView)

void GameView::OnEnable() {
  Listen(Get<SystemBackHandler>()->OnSystemBack, &Gameplay::PausePopup::Request);
}

}  // namespace Pellmar
