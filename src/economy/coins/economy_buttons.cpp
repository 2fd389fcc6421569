/*
 * Keeps the look and the taps of the coin buttons in step with the balance. Purchase and video
 * buttons test `CanPurchase` when enabled and again on each `OnEconomySystemUpdate`, and
 * subclasses change the outcome by overriding that test. A purchase tap tests once more and then
 * hands the trade to `EconomySystemController`, whose update event leads back to the same test.
 * The transaction button works from its own fields and is tested on a tap.
 */
#include "economy/coins/economy_buttons.h"

#include "economy/coins/economy_system_controller.h"
#include "economy/lives/lives_system_controller.h"
#include "economy/rewards/tier_reward_controller.h"
#include "engine/tween/tween.h"
#include "services/ads/ad_controller.h"
#include "ui/popups/pop_up_type.h"
#include "ui/popups/pop_ups_manager.h"
#include "ui/tabs/tab_controller.h"

namespace Pellmar::Economy {
namespace {

constexpr float DimmedAlpha = 0.5F;
constexpr float DimSeconds = 0.5F;

EconomySystemController& Bank() {
  return *EconomySystemController::Instance();
}

bool IsLifeMissing() {
  return !Gameplay::LivesSystemController::Instance()->Model().IsFull();
}

void OfferCoins() {
  if (const Ref<PopUp> offer = PopUpsManager::ShowPopUp(PopUpType::Purchase_Coins)) offer->Initialize();
}

}  // namespace

PELLMAR_REGISTER(EconomyPurchaseButton)
PELLMAR_REGISTER(ReffilLivesButton)
PELLMAR_REGISTER(KeepPlayingPurchaseButton)
PELLMAR_REGISTER(EconomyRewardedAdButton)
PELLMAR_REGISTER(RefillLivesRewardedAdButton)
PELLMAR_REGISTER(PlusCoinsButton)
PELLMAR_REGISTER(PlusPowerUpButton)
PELLMAR_REGISTER(EconomyRewardTransactionButton)

void EconomyPurchaseButton::OnEnable() {
  // Reads `multiplier_` when the event comes, so a later `SetMultiplier` counts here without a new
  // subscription.
  Listen(EconomySystemController::OnEconomySystemUpdate, [this] { CheckCanPurchase(multiplier_); });
  Refresh();
}

void EconomyPurchaseButton::SetMultiplier(int multiplier) {
  multiplier_ = multiplier;
  Refresh();
}

void EconomyPurchaseButton::Refresh() {
  if (Cost) Cost->SetText(std::to_string(Bank().GetPrice(PurchaseType, multiplier_)));
  CheckCanPurchase(multiplier_);
}

bool EconomyPurchaseButton::CanPurchase(int multiplier) const {
  return Bank().CanPurchase(PurchaseType, multiplier);
}

void EconomyPurchaseButton::SetButtonEnabled(bool enabled, bool /*update*/) {
  // Grey reads as "not enough coins" at a glance; a tap still offers coins.
  GetNode().GetOrAdd<Engine::CanvasGroup>()->Greyed = !enabled;
  if (!CurrencyImage) return;
  // Stops a fade that is still running, or two would drive the same alpha when the balance changes
  // twice within half a second.
  Tweens::Kill(CurrencyImage);
  Tweens::Fade(CurrencyImage, enabled ? 1 : DimmedAlpha, DimSeconds);
}

void EconomyPurchaseButton::OnButtonClick() {
  Base::OnButtonClick();
  // Two different tests: `CanPurchase` may be overridden, while the bank knows only the price.
  // With full lives and enough coins, a `ReffilLivesButton` takes neither branch, so a tap neither
  // buys nor offers coins.
  if (CanPurchase(multiplier_)) {
    Bank().Purchase(PurchaseType, multiplier_);
  } else if (!Bank().CanPurchase(PurchaseType, multiplier_)) {
    OfferCoins();
  }
}

bool ReffilLivesButton::CanPurchase(int /*multiplier*/) const {
  return Base::CanPurchase(1) && IsLifeMissing();
}

void EconomyRewardedAdButton::OnEnable() {
  const auto refresh = [this] { SetButtonEnabled(CanPurchase(), true); };
  Listen(EconomySystemController::OnEconomySystemUpdate, refresh);
  refresh();
}

bool RefillLivesRewardedAdButton::CanPurchase() const {
  return IsLifeMissing();
}

void RefillLivesRewardedAdButton::OnButtonClick() {
  if (CanPurchase())
    Ads::AdController::Instance()->ShowRewardVideo({.RewardedAdType = RewardedAdType::RefillLives, .Amount = 1});
}

void PlusCoinsButton::OnButtonClick() {
  Base::OnButtonClick();
  TabController& tabs = *TabController::Instance();
  if (tabs.CurrentTabType() == TabType::Game) return OfferCoins();
  tabs.ShowTab(TabType::Store);
}

void PlusPowerUpButton::OnButtonClick() {
  Base::OnButtonClick();
  // The popup is found through the enum's name, so renaming a power-up also affects which popup
  // opens.
  PopUpsManager::ShowPopUp(PopUpUtils::ToPopUpType(EnumName(PowerUpType)));
}

void EconomyRewardTransactionButton::Initialize(bool buy, std::vector<Reward> rewards, Pellmar::Currency currency,
                                                int value) {
  Buy = buy;
  Rewards = std::move(rewards);
  Currency = currency;
  Value = value;
  Refresh();
}

void EconomyRewardTransactionButton::Refresh() {
  CurrencyValueText->SetText(std::to_string(Value));
  // `front` needs at least one element. Without rewards the price is still shown and the reward
  // text stays as it was.
  if (Rewards.empty()) return;
  // Before `::` the compiler looks only for namespaces and types, so this `Rewards` is not the
  // field of that name. Only the first reward is shown, though the whole list is traded.
  const std::string quantity = Rewards::TierRewardController::GetRewardQuantityString(Rewards.front());
  RewardValueText->SetText(Tessiv::GetLocal(Buy ? "BUY" : "SELL") + " " + quantity);
}

bool EconomyRewardTransactionButton::CanMakeTransaction() const {
  return Buy ? Bank().CanPurchase(Currency, Value) : Bank().CanSell(Rewards);
}

void EconomyRewardTransactionButton::OnButtonClick() {
  Base::OnButtonClick();
  if (!CanMakeTransaction()) {
    if (TextFeedbackEffect) TextFeedbackEffect->StartEffect();
  } else if (Buy) {
    // `TryPurchase` clears its output list first, so it gets a separate one and not `Rewards`.
    std::vector<Reward> bought;
    Bank().TryPurchase(Currency, Value, Rewards, Placing, bought);
  } else {
    int gained = 0;
    Bank().TrySell(Currency, Value, Rewards, Placing, gained, false);
  }
}

}  // namespace Pellmar::Economy
