/*
 * Opening the popup raises the pause notice, then fills in the level's label; leaving raises the
 * chosen notice before closing.
 */
#include "menus/level/pause_popup.h"

#include "gameplay/levels/level_controller.h"
#include "gameplay/levels/level_packs_model.h"
#include "menus/level/level_label.h"
#include "ui/buttons/corvane_button.h"
#include "ui/popups/pop_up_type.h"
#include "ui/popups/pop_ups_manager.h"

namespace Pellmar::Gameplay {

PELLMAR_REGISTER(PausePopup)

void PausePopup::Request() {
  if (!LevelController::Instance()->HasEnded()) PopUpsManager::ShowPopUp(PopUpType::Pause);
}

void PausePopup::OnEnable() {
  Base::OnEnable();
  OnPause();
  Refresh();
}

void PausePopup::Refresh() {
  const LevelController& level = *LevelController::Instance();
  LevelLabel(level.CurrentLevelNumber()).ShowOn(*LevelNumber);
  HomeButton->SetActive(!LevelPacksModel::Instance()->IsFirstLevel(level.CurrentLevel()));
}

void PausePopup::Leave(const Event<>& notice) {
  // While input is off a press does nothing at all, so a notice is not raised without the closing
  // that follows it.
  if (!InputEnabled) return;
  notice.Raise();
  Close();
}

}  // namespace Pellmar::Gameplay
