/*
 * Throws an item back from the tray or shakes the tray, and frees the button a second later
 * through `OnFinished`.
 */
#include "gameplay/powerups/effects/undo_controller.h"

#include "audio/audio_manager.h"
#include "audio/haptics_controller.h"
#include "gameplay/tray/collection_tray_controller.h"

namespace Pellmar {
namespace {

using Gameplay::CollectionTrayController;

constexpr float BusySeconds = 1;

}  // namespace

PELLMAR_REGISTER(PowerUpUndoController)

int PowerUpUndoController::ItemsOnTray() {
  return static_cast<int>(CollectionTrayController::Instance()->Items().size());
}

// Does not look at the tray itself; callers ask `CanUndo` first.
void PowerUpUndoController::UsePowerUp() {
  HapticsController::PlayVibration(HapticPreset::MediumImpact);
  AudioManager::PlaySFX(AudioConsts::POWERUP_REWIND);
  CollectionTrayController::Instance()->UndoLastCollect(Random::Range(MinUndoForce, MaxUndoForce));
  After(BusySeconds, [this] { OnFinished.Raise(); });
}

void PowerUpUndoController::ShakeTray() {
  CollectionTrayController::Instance()->ShakeTray();
  // Needed here too, because the undo button turns busy for a shake and waits for this event.
  After(BusySeconds, [this] { OnFinished.Raise(); });
}

}  // namespace Pellmar
