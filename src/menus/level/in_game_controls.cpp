/*
 * Shows the pause button while a level is played and lets the overlay canvas take touches while
 * one is on. Both follow the level controller's events: the button hides when a load begins,
 * appears when play starts and goes shortly after a win, and the canvas stops taking touches on
 * the way to the menu.
 */
#include "menus/level/in_game_controls.h"

#include "core/coroutine_manager.h"
#include "gameplay/board/gameplay_controller.h"
#include "gameplay/levels/level_controller.h"
#include "menus/level/pause_popup.h"

namespace Pellmar::UI {

using Gameplay::LevelController;

PELLMAR_REGISTER(PauseButton)
PELLMAR_REGISTER(GameOverlayCanvas)

void PauseButton::OnCreate() {
  Base::OnCreate();
  // For as long as it exists, since a hidden button is inactive.
  LevelController::OnLevelBeginLoad.Subscribe(this, &PauseButton::HideUntilPlay);
  LevelController::OnLevelComplete.Subscribe(this, &PauseButton::HideAfterWin);
  Gameplay::GameplayController::GampeplayStart.Subscribe(this, [this] { Show(true); });
}

void PauseButton::HideUntilPlay() {
  // A level can begin to load within 1.5 seconds of the last win, and the delayed hide would then
  // strike the new level's button.
  hiding_.Stop();
  Hide(true);
}

void PauseButton::HideAfterWin() {
  constexpr float Delay = 1.5F;
  hiding_ = DelayedCallsManager::WaitForSeconds([this] { Hide(false); }, Delay, this);
}

void PauseButton::OnButtonClick() {
  Base::OnButtonClick();
  Gameplay::PausePopup::Request();
}

void GameOverlayCanvas::OnEnable() {
  // The page may be switched on after its level has begun to load.
  SetGraphicsRaycaster(LevelController::Instance()->Phase() != LevelController::LevelPhase::Idle);
  Listen(LevelController::OnLevelBeginLoad, [this] { SetGraphicsRaycaster(true); });
  Listen(LevelController::OnGoToMenu, [this] { SetGraphicsRaycaster(false); });
}

void GameOverlayCanvas::SetGraphicsRaycaster(bool enabled) {
  if (const Ref<Canvas> canvas = Get<Canvas>()) canvas->TakesInput = enabled;
}

}  // namespace Pellmar::UI
