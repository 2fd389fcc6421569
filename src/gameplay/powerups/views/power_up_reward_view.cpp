/*
 * Fills a reward tile with the player's stock of one power-up and picks the look that suits it.
 * The stock is read once per call and nothing here listens for changes, so a new count needs
 * another InitializePowerUpView.
 */
#include "gameplay/powerups/views/power_up_reward_view.h"

#include "economy/rewards/tier_rewards_helper.h"
#include "gameplay/powerups/power_ups_controller.h"
#include "ui/widgets/cv_multiple_text.h"

namespace Pellmar {

PELLMAR_REGISTER(PowerUpRewardView)

void PowerUpRewardView::Initialize(const Reward& reward) {
  Base::Initialize(reward);
  InitializePowerUpView(Rewards::TierRewardsHelper::ToPowerUp(reward.RewardType));
}

void PowerUpRewardView::InitializePowerUpView(PowerUpType type) {
  using namespace Gameplay::PowerUpsHelper;
  const int stock = Gameplay::PowerUpsController::Instance()->GetPowerUpInventory(type);
  // Exactly one of the three conditions holds. A stock of 0 or below shows index 1 or 2, depending
  // on ShowDisabled.
  ShowIcon(0, EnabledIcon(type), stock > 0);
  ShowIcon(1, DisabledIcon(type), stock <= 0 && ShowDisabled);
  ShowIcon(2, EmptyIcon(type), stock <= 0 && !ShowDisabled);
  for (const Ref<CvMultipleText>& counter : Counters) counter->SetText(std::to_string(stock));
}

void PowerUpRewardView::ShowIcon(std::size_t index, const Asset<Sprite>& sprite, bool shown) const {
  // A tile may have fewer than three icons; the looks it lacks are skipped.
  if (index >= Icons.size()) return;
  Icons[index]->Sprite = sprite;
  Icons[index]->GetNode().Parent()->SetActive(shown);
}

}  // namespace Pellmar
