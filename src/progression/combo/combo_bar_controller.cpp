/*
 * Runs the combo of a level: matches fill a bar and raise a multiplier, and frame updates drain
 * the bar at a rate that depends on that multiplier. The model holds the numbers, while the
 * controller decides when they may change and raises the events. Draining is held in two
 * independent ways: by the active flag for popups and stops, and by a speed of 0 for pauses.
 */
#include "progression/combo/combo_bar_controller.h"

#include "config/config_controller.h"
#include "contests/pigs/combo_pig_controller.h"
#include "gameplay/levels/level_packs_model.h"
#include "menus/level/pause_popup.h"

namespace Pellmar::Progression {

using Gameplay::PausePopup;

PELLMAR_REGISTER(ComboSystemConfigs)
PELLMAR_REGISTER(ComboBarController)

void ComboBarModel::MultiplierReset() {
  BarFill = 0;
  Multiplier = 1;
}

bool ComboBarModel::AddToBar(float amount) {
  BarFill = std::min(BarFill + amount, 1.0F);
  // The bar stays full after a rise. With 0.5 a match, the second match gives a multiplier of 2,
  // and a third right after it gives 3.
  return BarFill >= 1 && MultiplierUp();
}

bool ComboBarModel::MultiplierUp() {
  if (Multiplier >= Config.MaxMultiplier) return false;
  ++Multiplier;
  return true;
}

bool ComboBarModel::RemoveFromBar(float amount) {
  BarFill -= amount;
  if (BarFill >= 0) return false;
  MultiplierReset();
  return true;
}

float ComboBarModel::DepletionPerSecond() const {
  const std::vector<float>& rates = Config.BarDepletionPerSecond;
  // With the default rates a multiplier of 2 empties a full bar in 8 seconds (0.125 a second), and
  // one of 5 uses the third rate, 0.2. An empty list is caught first because `std::clamp` needs
  // its bounds in order.
  return rates.empty() ? 0 : rates[std::clamp<size_t>(std::max(Multiplier, 1), 1, rates.size()) - 1];
}

void ComboBarController::OnEnable() {
  Listen(PausePopup::OnPause, &Self::PopupOpened);
  Listen(PausePopup::OnResume, &Self::PopupResumed);
}

void ComboBarController::Initialize() {
  model_.Config = Config<ComboSystemConfigs>().BarConfigs;
  model_.Reset();
  StartBar();
  initialized_ = true;
  OnMultiplierReset(true);
}

bool ComboBarController::Locked() const {
  return Gameplay::LevelPacksModel::Instance()->GetCurrentLevelNumber() < 2;
}

void ComboBarController::BankMatch() {
  ComboPigController::Instance()->GainCoins(Multiplier());
  ItemsMatched();
}

void ComboBarController::ItemsMatched() {
  if (Locked()) return;
  model_.AddToBar(model_.Config.FillPerMatch);
  OnMultiplierIncreased(model_.Multiplier);
  OnBarUpdate(model_.BarFill);
}

void ComboBarController::OnUpdate() {
  if (!model_.IsActive || model_.BarFill <= 0 || Locked()) return;
  // A bar that lands on exactly 0 would never drain again, and would keep its multiplier.
  if (model_.RemoveFromBar(model_.DepletionPerSecond() * Clock::Delta() * BarSpeed) || model_.BarFill == 0) {
    model_.MultiplierReset();
    OnMultiplierReset(false);
  }
  OnBarUpdate(model_.BarFill);
}

void ComboBarController::SetDraining(bool draining) {
  model_.IsActive = draining;
  active_before_popup_.reset();
}

void ComboBarController::PauseBar(float time) {
  SetBarSpeed(0);
  if (time == 0) return;
  // A newer timed pause replaces the older timer, which would otherwise end it early.
  pending_resume_.Stop();
  pending_resume_ = After(time, [this] { ResumeBar(); });
}

void ComboBarController::PopupOpened() {
  // Only the first of several openings is remembered. A second would record the bar as already
  // stopped, and it would not drain after the resume.
  if (!active_before_popup_) active_before_popup_ = model_.IsActive;
  model_.Deactivate();
}

void ComboBarController::PopupResumed() {
  SetDraining(active_before_popup_.value_or(model_.IsActive));
}

}  // namespace Pellmar::Progression
