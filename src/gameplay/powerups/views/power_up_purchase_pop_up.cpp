/*
 * Shows the offer to buy one power-up and holds the level while it is open. The power-up is given
 * by the last part of the pop-up's own type, from which the pack, the banner offer and the reward
 * effect are all derived. What OnEnable stops, Closed starts again, unless the level has ended in
 * the meantime.
 */
#include "gameplay/powerups/views/power_up_purchase_pop_up.h"

#include "audio/audio_manager.h"
#include "economy/coins/economy_system_controller.h"
#include "economy/rewards/tier_rewards_helper.h"
#include "effects/effects_controller.h"
#include "effects/particle_effects.h"
#include "engine/text/text.h"
#include "gameplay/board/gameplay_controller.h"
#include "gameplay/countdown/countdown_timer_controller.h"
#include "gameplay/levels/level_controller.h"
#include "menus/overlay/menu_overlay_controller.h"
#include "offers/banners/banner_offer_view.h"
#include "offers/banners/banner_offers_controller.h"
#include "ui/popups/pop_up_type.h"

namespace Pellmar {

using Economy::EconomySystemController;
using Gameplay::CountdownTimerController;
using Gameplay::GameplayController;

PELLMAR_REGISTER(PowerUpPurchasePopUp)

std::string PowerUpPurchasePopUp::PowerUpType() const {
  const std::string name = EnumName(Type);
  // Takes what follows the last underscore: Purchase_PowerUp_ExtraTime gives "ExtraTime". Without
  // an underscore, npos + 1 wraps to 0 and the whole name is returned.
  return name.substr(name.rfind('_') + 1);
}

bool PowerUpPurchasePopUp::IsBoosterPopUp() const {
  return Type == PopUpType::Purchase_PowerUp_RemoveItems || Type == PopUpType::Purchase_PowerUp_ExtraTime;
}

bool PowerUpPurchasePopUp::IsPowerUp(const PurchaseData& purchase) {
  return EnumName(purchase.Type).find("PowerUp") != std::string::npos;
}

void PowerUpPurchasePopUp::OnEnable() {
  Base::OnEnable();
  Listen(EconomySystemController::OnPurchased, &Self::OnPurchased);
  GameplayController::Instance()->LockInput();
  // Booster pop-ups leave the top bar alone. Closed tests the same condition, so each transition
  // gets its counterpart.
  if (!IsBoosterPopUp()) MenuOverlayController::Instance()->TopBarTransition(TopBarTransition::GameplayEndLevel);
  CountdownTimerController::Instance()->StopTimer();
  const PurchaseData* pack =
      EconomySystemController::GetPurchase(Economy::EconomySystemUtils::ToPurchase(PowerUpType()));
  // A power-up without a pack shows "+0".
  CountText->SetText(fmt::format("+{}", pack != nullptr ? pack->Ammount : 0));
  const RewardType type = Rewards::TierRewardsHelper::ToRewardType(PowerUpType());
  // Only an offer whose reward is this same power-up is picked.
  BannerOfferView->Initialize(Offers::BannerOffersController::TryGetBannerOffer(
      [type](const auto& offer) { return offer.Reward.RewardType == type; }));
}

void PowerUpPurchasePopUp::Closed() {
  Base::Closed();
  // After the level's end the timer, the input lock and the top bar all stay as they are.
  if (Gameplay::LevelController::Instance()->HasEnded()) return;
  CountdownTimerController::Instance()->StartTimer();
  GameplayController::Instance()->UnlockInput();
  if (!IsBoosterPopUp()) MenuOverlayController::Instance()->TopBarTransition(TopBarTransition::EndLevelGameplay);
}

// The sound answers any purchase, while the effect and the closing are for power-ups only. The
// stock is not added here: PowerUpsController listens to the same event and does that.
void PowerUpPurchasePopUp::OnPurchased(const PurchaseData& data) {
  AudioManager::PlaySFX(AudioConsts::UI_LIBRARY_BUY_BOOK_UPGRADE);
  if (!IsPowerUp(data)) return;
  const Pellmar::PowerUpType type =
      Rewards::TierRewardsHelper::ToPowerUp(Rewards::TierRewardsHelper::ToRewardType(PowerUpType()));
  // The effect is optional; the pop-up closes with or without it.
  if (const auto effect = VFX::EffectsController::Instance()->ShowEffect<VFX::PowerUpRewardEffect>(
          Icon->Position(), {.Placing = VFX::EffectPlacing::UI}))
    effect->ShootParticles(type);
  Close();
}

}  // namespace Pellmar
