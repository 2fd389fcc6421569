#pragma once

#include "core/scene_singleton.h"
#include "economy/coins/economy_system_configs.h"
#include "types/reward.h"

namespace Pellmar::Economy {

class EconomySystemView;

/// One balance for each currency.
class EconomySystemModel {
 public:
  int GetCurrency(Currency type) const { return balances_.Contains(type) ? balances_.At(type) : 0; }
  /// Stops at the largest balance that can be stored; a gain below 0 takes nothing.
  void GainCurrency(Currency type, int value);
  /// Stops at 0.
  void LoseCurrency(Currency type, int value);

 private:
  OrderedMap<Currency, int> balances_;
};

/// Every gain and spend of coins. A gain without `update_text` leaves the counters to a fly-in, `EconomySystemVFX`.
/// Listeners see the model changed, but the save not yet written.
class EconomySystemController : public SceneSingleton<EconomySystemController> {
  PELLMAR_CLASS(EconomySystemController, SceneSingleton<EconomySystemController>)

 public:
  /// With `update_text`.
  static inline Event<EconomySystemModel, bool> OnEconomySystemUpdate;
  /// With the signed change that was asked for.
  static inline Event<Currency, int> OnCurrencyChanged;
  /// The price is paid; the listeners grant the goods.
  static inline Event<PurchaseData> OnPurchased;
  /// A counter has settled on this number.
  static inline Event<Ref<EconomySystemView>, int> OnEconomySystemViewUpdated;

  void Initialize();
  bool Initialized() const { return initialized_; }
  const EconomySystemModel& Model() const { return model_; }
  static const EconomySystemConfigs& Config();

  int GetCurrency(Currency type) const { return model_.GetCurrency(type); }
  void GainCoins(int coins, bool update_text) { GainCurrency(Currency::Coins, coins, update_text); }
  void GainCurrency(Currency type, int value, bool update_text);
  void LoseCoins(int coins) { LoseCurrency(Currency::Coins, coins, true); }
  void LoseCurrency(Currency type, int value, bool update_text);
  void SaveData(Currency type) const;

  // A kind that has no row is null, costs 0 and cannot be bought.
  static const PurchaseData* GetPurchase(Pellmar::Purchase purchase) { return Config().GetPurchase(purchase); }
  static Currency GetPurchaseCurrency(Pellmar::Purchase purchase);
  static int GetPrice(Pellmar::Purchase purchase, int multiplier = 1);
  bool CanPurchase(Pellmar::Purchase purchase, int multiplier = 1) const;
  bool CanPurchase(Currency currency, int cost) const { return GetCurrency(currency) >= cost; }
  /// Nothing happens when it cannot be afforded.
  void Purchase(Pellmar::Purchase purchase, int multiplier = 1);

  // Trades of rewards for coins, with `placing` as their reason.
  bool TryPurchase(Currency currency, int cost, const std::vector<Reward>& rewards, const std::string& placing,
                   std::vector<Reward>& out_rewards);
  static bool CanSell(const std::vector<Reward>& products);
  bool TrySell(Currency currency, int value, const std::vector<Reward>& product, const std::string& placing,
               int& gained, bool update_text);

  /// The first counter in the scene, active or not; empty, with an error logged, when there is none.
  static Ref<EconomySystemView> CurrencyEcnonmyView(Currency currency);
  static void OnViewUpdated(Ref<EconomySystemView> view, int value) { OnEconomySystemViewUpdated(view, value); }

 private:
  void Pay(Currency currency, int cost);
  void Changed(Currency type, int change, bool update_text) const;

  EconomySystemModel model_;
  bool initialized_ = false;
};

}  // namespace Pellmar::Economy
