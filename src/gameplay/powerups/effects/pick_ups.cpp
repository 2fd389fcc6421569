/*
 * Maps a power-up tapped on the board to the controller that carries it out, without going through
 * the button classes and their busy state. Undo and magnet are asked first whether they can do
 * something; the other handled types start at once and give true. Extra time also shows a particle
 * effect at the tapped place.
 */
#include "gameplay/powerups/effects/pick_ups.h"

#include "core/extensions/vector_extensions.h"
#include "effects/effects_controller.h"
#include "gameplay/powerups/effects/booster_controllers.h"
#include "gameplay/powerups/effects/freeze_controller.h"
#include "gameplay/powerups/effects/magnet_controller.h"
#include "gameplay/powerups/effects/shuffle_controller.h"
#include "gameplay/powerups/effects/undo_controller.h"

namespace Pellmar::Gameplay {
namespace {

constexpr int ExtraSeconds = 30;

void SendClocksToTimer(Vec3 position) {
  // The tapped place is in world space and the effect in the UI, hence the conversion.
  EffectsController::Instance()->ShowEffect("VFX_ExtraTime_Particles",
                                            VectorExtensions::WorldToScreen(position, nullptr, true),
                                            {.Placing = EffectPlacing::UI, .WorldPosition = false});
}

}  // namespace

bool TryUsePickUp(PowerUpType type, Vec3 position) {
  switch (type) {
    case PowerUpType::Undo:
      if (!PowerUpUndoController::CanUndo()) return false;
      PowerUpUndoController::Instance()->UsePowerUp();
      return true;
    case PowerUpType::Magnet:
      // Asked first because `UsePowerUp` plays its sound and starts the pull even with no items to
      // collect.
      if (!PowerUpMagnetController::CanCollect()) return false;
      PowerUpMagnetController::Instance()->UsePowerUp();
      return true;
    case PowerUpType::Freeze:
      PowerUpFreezeController::Instance()->UsePowerUp();
      return true;
    case PowerUpType::Shuffle:
      PowerUpShuffleController::Instance()->UsePowerUp();
      return true;
    case PowerUpType::ExtraTime:
      PowerUpExtraTimeController::AddExtraTime(ExtraSeconds);
      SendClocksToTimer(position);
      return true;
    case PowerUpType::RemoveItems:
      PowerUpRemoveItemsController::Instance()->RemoveExtraItems(0, TripleSize, position);
      return true;
    default:
      return false;
  }
}

}  // namespace Pellmar::Gameplay
