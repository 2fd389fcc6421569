#pragma once

#include "economy/coins/economy_system_configs.h"
#include "effects/feedback_effects.h"
#include "engine/canvas/image.h"
#include "types/power_up_type.h"
#include "types/reward.h"
#include "ui/buttons/corvane_button.h"

namespace Pellmar::Economy {

/// Buys one kind of goods for coins. With too few, its coin is dimmed and a tap offers more.
class EconomyPurchaseButton : public CorvaneButton {
  PELLMAR_CLASS(EconomyPurchaseButton, CorvaneButton)

 public:
  static constexpr std::string_view MainField = "PurchaseType";

  Purchase PurchaseType = Purchase::None;

  int Multiplier() const { return multiplier_; }
  void SetMultiplier(int multiplier);
  void Refresh();
  void CheckCanPurchase(int multiplier) { SetButtonEnabled(CanPurchase(multiplier), true); }
  virtual bool CanPurchase(int multiplier) const;

  /// Only the look, greyed while the price is out of reach: the button always takes taps.
  void SetButtonEnabled(bool enabled, bool update) override;
  void OnButtonClick() override;

 protected:
  void OnEnable() override;

 private:
  Ref<CvMultipleText> Cost;
  Ref<Image> CurrencyImage;
  int multiplier_ = 1;

  PELLMAR_FIELDS(PurchaseType, Cost, CurrencyImage)
};

class ReffilLivesButton : public EconomyPurchaseButton {
  PELLMAR_CLASS(ReffilLivesButton, EconomyPurchaseButton)

 public:
  bool CanPurchase(int multiplier) const override;
};

class KeepPlayingPurchaseButton : public EconomyPurchaseButton {
  PELLMAR_CLASS(KeepPlayingPurchaseButton, EconomyPurchaseButton)

 public:
  void SetButtonEnabled(bool /*enabled*/, bool /*update*/) override {}
};

/// The base of the buttons that offer goods for a video; it is enabled while they can be had.
class EconomyRewardedAdButton : public CorvaneButton {
  PELLMAR_CLASS(EconomyRewardedAdButton, CorvaneButton)

 public:
  virtual bool CanPurchase() const { return true; }
  void SetButtonEnabled(bool enabled, bool /*update*/) override { Base::SetButtonEnabled(enabled, true); }

 protected:
  void OnEnable() override;
};

/// Only asks for the video; the refill popup grants the life.
class RefillLivesRewardedAdButton : public EconomyRewardedAdButton {
  PELLMAR_CLASS(RefillLivesRewardedAdButton, EconomyRewardedAdButton)

 public:
  bool CanPurchase() const override;
  void OnButtonClick() override;
};

/// Leads to more coins: the offer during a level, and otherwise the store.
class PlusCoinsButton : public CorvaneButton {
  PELLMAR_CLASS(PlusCoinsButton, CorvaneButton)

 public:
  void OnButtonClick() override;
};

/// Opens the popup that sells a power-up.
class PlusPowerUpButton : public CorvaneButton {
  PELLMAR_CLASS(PlusPowerUpButton, CorvaneButton)

 public:
  Pellmar::PowerUpType PowerUpType = Pellmar::PowerUpType::None;

  void OnButtonClick() override;

  PELLMAR_FIELDS(PowerUpType)
};

/// Buys or sells rewards for coins, and shows its feedback text when it cannot.
class EconomyRewardTransactionButton : public CorvaneButton {
  PELLMAR_CLASS(EconomyRewardTransactionButton, CorvaneButton)

 public:
  /// The trade's reason, for analytics.
  std::string Placing;
  bool Buy = true;
  std::vector<Reward> Rewards;
  Pellmar::Currency Currency = Pellmar::Currency::Coins;
  int Value = 0;

  void Initialize(bool buy, std::vector<Reward> rewards, Pellmar::Currency currency, int value);
  void Refresh();
  virtual bool CanMakeTransaction() const;
  void OnButtonClick() override;

 protected:
  Ref<CvMultipleText> CurrencyValueText;
  Ref<CvMultipleText> RewardValueText;
  Ref<Effect> TextFeedbackEffect;

  PELLMAR_FIELDS(Placing, Buy, Rewards, Currency, Value, CurrencyValueText, RewardValueText, TextFeedbackEffect)
};

}  // namespace Pellmar::Economy
