#include "gameplay/board/game_view.h"

#include "ui/input/system_back.h"
#include "ui/popups/pop_ups_manager.h"

namespace Pellmar {

PELLMAR_REGISTER(GameView)

void GameView::OnEnable() {
  Listen(Get<SystemBackHandler>()->OnSystemBack, [] { PopUpsManager::ShowPopUp(PopUpType::Pause); });
}

}  // namespace Pellmar
