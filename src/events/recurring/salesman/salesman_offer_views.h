#pragma once

#include "economy/coins/economy_buttons.h"
#include "economy/coins/economy_system_vfx.h"
#include "economy/rewards/simple_reward_view.h"

namespace Pellmar::RecurringEvents {

/// Makes one of the salesman's trades. It takes taps even when it cannot, and then says so.
class TravelingSalesmanTransactionButton : public Economy::EconomyRewardTransactionButton {
  PELLMAR_CLASS(TravelingSalesmanTransactionButton, Economy::EconomyRewardTransactionButton)

 public:
  /// With the coins gained.
  Event<int> OnSell;
  Event<std::vector<Reward>> OnBuy;

  /// The offer must exist.
  void Initialize(bool buy, const std::string& event_id, const std::string& offer_id, int index);
  bool CanMakeTransaction() const override;
  void SetButtonEnabled(bool enabled, bool /*update*/) override { SetAnimatorFlag("Disabled", !enabled); }
  void OnButtonClick() override;

 private:
  void OnEnable() override;
  bool TryTrade();

  std::string EventID;
  std::string OfferID;
  int Index = 0;
};

/// Counts what the player owns of a reward, in place of its amount.
class TravelingSalesmanSellRewardView : public Rewards::SimpleRewardView {
  PELLMAR_CLASS(TravelingSalesmanSellRewardView, Rewards::SimpleRewardView)

 public:
  void Initialize(const Reward& reward) override;
};

/// A buy card or the sell card. It is hidden while it has no offer.
class TravelingSalesmanOfferView : public Component {
  PELLMAR_CLASS(TravelingSalesmanOfferView, Component)

 public:
  void Initialize(const std::string& event_id, const std::string& offer_id, int index);

 private:
  void OnEnable() override;

  void Refresh();
  void OnBuy(const std::vector<Reward>& rewards);
  void OnSell(int gained_coins);
  void ShowTrade(const char* sound);

  bool Buy = true;
  std::vector<Ref<Rewards::SimpleRewardView>> RewardViews;
  std::vector<Ref<TravelingSalesmanTransactionButton>> TransactionButtons;
  /// What is left on a buy card; the day's limit on the sell card.
  std::vector<Ref<TessivAlphaNumericText>> StockCounters;
  Ref<Economy::EconomySystemVFX> CoingVFX;

  std::string EventID;
  std::string OfferID;
  int Index = 0;

  PELLMAR_FIELDS(Buy, RewardViews, TransactionButtons, StockCounters, CoingVFX)
};

}  // namespace Pellmar::RecurringEvents
