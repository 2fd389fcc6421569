#pragma once

#include "core/scene_singleton.h"

namespace Pellmar {

/// Throws the rightmost item of the tray back onto the board.
class PowerUpUndoController : public SceneSingleton<PowerUpUndoController> {
  PELLMAR_CLASS(PowerUpUndoController, SceneSingleton<PowerUpUndoController>)

 public:
  /// A second after an undo or a shake.
  Event<> OnFinished;

  static bool CanUndo() { return ItemsOnTray() > 0; }
  static int ItemsOnTray();
  void UsePowerUp();
  /// Tells the player that there is nothing to undo.
  void ShakeTray();

 private:
  float MinUndoForce = 0;
  float MaxUndoForce = 100;

  PELLMAR_FIELDS(MinUndoForce, MaxUndoForce)
};

}  // namespace Pellmar
