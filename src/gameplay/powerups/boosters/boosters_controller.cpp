/*
 * Starts the reveal for the boosters in effect and, as its popup raises each completion event,
 * uses the matching booster. PlayRevealAnimation must run first: it stores the two boosters and
 * the animation that the handlers rely on. IsRevealAnimationFinished turns true again in the
 * handler that ends the reveal.
 */
#include "gameplay/powerups/boosters/boosters_controller.h"

#include "gameplay/powerups/boosters/booster.h"
#include "gameplay/powerups/effects/booster_controllers.h"
#include "gameplay/powerups/power_ups_controller.h"

namespace Pellmar {
namespace {

using Gameplay::PowerUpRemoveItemsController;
using Gameplay::PowerUpsController;

// Asks by type, so an unlimited booster is revealed even when no booster object is found for it.
bool IsUnlimited(PowerUpType type) {
  return PowerUpsController::Instance()->Infinite(type) && !PowerUpsController::Instance()->Locked(type);
}

}  // namespace

PELLMAR_REGISTER(BoostersController)

bool BoostersController::HasAnyBoosterSelected() {
  return PowerUpRemoveItemsController::SelectedBooster() || PowerUpExtraTimeController::SelectedBooster();
}

BoostersController::Animation BoostersController::GetBoosterRevealAnimation(bool remove_items, bool extra_time) {
  if (remove_items) return extra_time ? Animation::Both : Animation::RemoveItem;
  return extra_time ? Animation::ExtraTime : Animation::None;
}

bool BoostersController::PlayRevealAnimation() {
  removeItemsBooster = PowerUpRemoveItemsController::SelectedBooster();
  extraTimeBooster = PowerUpExtraTimeController::SelectedBooster();
  currentAnimation = GetBoosterRevealAnimation(removeItemsBooster || IsUnlimited(PowerUpType::RemoveItems),
                                               extraTimeBooster || IsUnlimited(PowerUpType::ExtraTime));
  if (currentAnimation == Animation::None) return false;

  const Ref<BoosterRevealPopUp> popup = BoosterRevealPopUp::Show(currentAnimation);
  if (!popup) {
    Log::Error("<BoostersController> The booster reveal cannot be shown");
    return false;
  }
  // Cleared after both early returns, so a level with nothing to show is not left waiting.
  reveal_finished_ = false;
  popup->OnAddExtraTimeComplete.Subscribe(this, &Self::OnExtraTimeAnimationCompleted, popup->WhileEnabled());
  popup->OnRemoveItemComplete.Subscribe(this, &Self::OnRemoveItemsAnimationCompleted, popup->WhileEnabled());
  return true;
}

void BoostersController::OnExtraTimeAnimationCompleted() {
  if (extraTimeBooster) extraTimeBooster->TryUseBooster();
  // When both are revealed, the remove-items strike ends the reveal, so extra time leaves it open
  // here.
  if (currentAnimation != Animation::Both) reveal_finished_ = true;
}

void BoostersController::OnRemoveItemsAnimationCompleted() {
  if (removeItemsBooster) removeItemsBooster->TryUseBooster();
  reveal_finished_ = true;
}

}  // namespace Pellmar
