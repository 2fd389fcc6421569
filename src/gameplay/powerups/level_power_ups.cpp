/*
 * Connects the buttons of undo, magnet, freeze and shuffle to the controllers that carry out their
 * effects. `UsePowerUp` starts the effect, and the controller's `OnFinished` comes back to
 * `Reactivate`, which ends the busy state. Undo and magnet also depend on the tray, so they listen
 * to more events to keep their overlay up to date.
 */
#include "gameplay/powerups/level_power_ups.h"

#include "characters/mechanics/james_mechanic_controller.h"
#include "gameplay/countdown/countdown_timer_controller.h"
#include "gameplay/goals/goal_card_tray_controller.h"
#include "gameplay/levels/level_controller.h"
#include "gameplay/powerups/effects/freeze_controller.h"
#include "gameplay/powerups/effects/magnet_controller.h"
#include "gameplay/powerups/effects/shuffle_controller.h"
#include "gameplay/powerups/effects/undo_controller.h"
#include "gameplay/tray/collection_tray_controller.h"
#include "tutorial/ftue_controller.h"

namespace Pellmar::Gameplay {

PELLMAR_REGISTER(TrayPowerUp)
PELLMAR_REGISTER(PowerUpUndo)
PELLMAR_REGISTER(PowerUpMagnet)
PELLMAR_REGISTER(PowerUpFreeze)
PELLMAR_REGISTER(PowerUpShuffle)

bool TrayPowerUp::CanUse() const {
  // During its own tutorial the power-up works even when `IsGameplay` is false; the tutorial of
  // another type gives no such leave.
  const bool is_taught = FTUE::FTUEController::Instance()->CurrentType() == TutorialOf(Type());
  return Base::CanUse() && (is_taught || LevelController::Instance()->IsGameplay());
}

void TrayPowerUp::OnEnable() {
  Base::OnEnable();
  // Nothing polls `CanUse`, so events that may change its answer have to refresh the overlay.
  Listen(CollectionTrayController::OnItemsCountChanged, &Self::UpdateOverlay);
  Listen(CountdownTimerController::OnActiveChanged, &Self::UpdateOverlay);
  Listen(FTUE::FTUEController::OnFTUEShow, &Self::UpdateOverlay);
}

void PowerUpUndo::OnEnable() {
  Base::OnEnable();
  Listen(PowerUpUndoController::Instance()->OnFinished, &Self::Reactivate);
}

bool PowerUpUndo::TryUsePowerUp() {
  // The shake is only for a usable, stocked button over an empty tray; other cases take the normal
  // way.
  if (PowerUpUndoController::CanUndo() || !CanUse() || !InStock()) return Base::TryUsePowerUp();
  // `UseCount` stays as it is, so a shake does not count as the first use.
  Busy = true;
  PowerUpUndoController::Instance()->ShakeTray();
  SetOverlay(OverlayType::Disabled);
  return true;
}

void PowerUpUndo::UsePowerUp() {
  PowerUpUndoController::Instance()->UsePowerUp();
}

void PowerUpMagnet::OnEnable() {
  Base::OnEnable();
  Listen(GoalCardTrayController::OnObjectivesUpdate, &Self::UpdateOverlay);
  Listen(CharacterMechanics::JamesMechanicController::OnCollect, &Self::UpdateOverlay);
  Listen(PowerUpMagnetController::Instance()->OnFinished, &Self::Reactivate);
}

bool PowerUpMagnet::CanUse() const {
  // The base rule comes first, so that the board is searched only for a button that is otherwise
  // usable.
  return Base::CanUse() && PowerUpMagnetController::CanCollect();
}

void PowerUpMagnet::UsePowerUp() {
  PowerUpMagnetController::Instance()->UsePowerUp();
}

void PowerUpFreeze::OnEnable() {
  Base::OnEnable();
  Listen(PowerUpFreezeController::Instance()->OnFinished, &Self::Reactivate);
}

void PowerUpFreeze::UsePowerUp() {
  PowerUpFreezeController::Instance()->UsePowerUp();
}

void PowerUpShuffle::OnEnable() {
  Base::OnEnable();
  Listen(PowerUpShuffleController::Instance()->OnFinished, &Self::Reactivate);
}

void PowerUpShuffle::UsePowerUp() {
  PowerUpShuffleController::Instance()->UsePowerUp();
}

}  // namespace Pellmar::Gameplay
