/*
 * Shows the rating screen after chosen levels and locks the board's input until it closes.
 * CanShowRatingScreen() tests the settings and the player's earlier choice, and ShowScreen()
 * subscribes to the close that undoes the lock.
 */
#include "services/rating/rate_screen_controller.h"

#include "config/config_controller.h"
#include "gameplay/board/gameplay_controller.h"

namespace Pellmar {

PELLMAR_REGISTER(RateScreenConfigs)
PELLMAR_REGISTER(RateScreenController)

const RateScreenConfigs& RateScreenController::RateScreenConfig() {
  return Config<RateScreenConfigs>();
}

bool RateScreenController::CanShowRatingScreen(int level_number, Action on_close) {
  const RateScreenConfigs& config = RateScreenConfig();
  if (!config.IsEnabled || !RatingScreen::RatingScreen::Enabled()) return false;
  // With the default list, level 8 passes and level 9 does not.
  if (std::ranges::count(config.Levels, level_number) == 0) return false;
  ShowScreen(std::move(on_close));
  return true;
}

void RateScreenController::ShowScreen(Action on_close) {
  onClose = std::move(on_close);
  _graphicRaycaster->SetActive(true);
  Gameplay::GameplayController::Instance()->LockInput();
  ratingScreen->Show(true, true);
  ratingScreen->GetNode().SetLocalScale(1);
  ratingScreen->GetNode().SetLocalPosition(Vec3(0));
  ratingScreen->OnClose.Subscribe(this, &Self::RatingScreenOnClose);
}

void RateScreenController::RatingScreenOnClose() {
  // The screen raises OnClose again when a review ends, and by then this controller must no longer
  // be listening.
  ratingScreen->OnClose.Unsubscribe(this);
  Gameplay::GameplayController::Instance()->UnlockInput();
  if (onClose) onClose();
}

}  // namespace Pellmar
