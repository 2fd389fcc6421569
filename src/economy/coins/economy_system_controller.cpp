/*
 * Holds the player's balances and runs trades against them. `Initialize` loads the model from the
 * save and must come before any change. A gain or loss alters the model first and then goes
 * through `Changed`, which tells listeners and writes the balance back. Purchases check the
 * balance, log the cost and pay before goods are handed over; sales check the goods, credit the
 * coins and then take the goods.
 */
#include "economy/coins/economy_system_controller.h"

#include "config/config_controller.h"
#include "economy/coins/economy_system_view.h"
#include "economy/rewards/tier_reward_controller.h"
#include "gameplay/levels/level_controller.h"
#include "save/player_save.h"
#include "save/records/resource_records.h"
#include "services/analytics/analytics_manager.h"

namespace Pellmar::Economy {
namespace {

using Analytics::AnalyticsManager;
namespace TierRewardController = Rewards::TierRewardController;

int Level() {
  return Gameplay::LevelController::Instance()->CurrentLevelNumber();
}

}  // namespace

PELLMAR_REGISTER(EconomySystemController)

void EconomySystemModel::GainCurrency(Currency type, int value) {
  int& balance = balances_[type];
  // Adds no more than fits: at 2,147,483,600 a gain of 100 is cut to 47, the room left below the
  // largest `int`. A negative value adds 0.
  balance += std::clamp(value, 0, std::numeric_limits<int>::max() - std::max(balance, 0));
}

void EconomySystemModel::LoseCurrency(Currency type, int value) {
  int& balance = balances_[type];
  // Stops at zero: losing 50 from 30 leaves 0. A balance at or below zero is left alone.
  if (balance > 0) balance = std::max(balance - value, 0);
}

const EconomySystemConfigs& EconomySystemController::Config() {
  return Pellmar::Config<EconomySystemConfigs>();
}

void EconomySystemController::Initialize() {
  PlayerSave& save = *PlayerSave::Instance();
  // Asks whether the save has any currency record, not whether the balance is zero, so a recorded
  // zero is not topped up.
  if (save.CurrencyData().empty()) save.SetCurrency(Currency::Coins, Config().StartingCoins);
  // Emptied first, or a second `Initialize` would add the saved balances to the ones already held.
  model_ = {};
  for (const Currency type : EnumValues<Currency>()) model_.GainCurrency(type, save.GetCurrency(type));
  OnEconomySystemUpdate(model_, true);
  initialized_ = true;
}

void EconomySystemController::GainCurrency(Currency type, int value, bool update_text) {
  model_.GainCurrency(type, value);
  Changed(type, value, update_text);
}

void EconomySystemController::LoseCurrency(Currency type, int value, bool update_text) {
  model_.LoseCurrency(type, value);
  PlayerSave& save = *PlayerSave::Instance();
  save.SetTotalCoinsUsed(save.TotalCoinsUsed() + value);
  Changed(type, -value, update_text);
}

void EconomySystemController::Changed(Currency type, int change, bool update_text) const {
  // The model must be changed before this point, because it is what the listeners are given. The
  // save comes last, after both events.
  OnEconomySystemUpdate(model_, update_text);
  OnCurrencyChanged(type, change);
  SaveData(type);
}

void EconomySystemController::SaveData(Currency type) const {
  PlayerSave::Instance()->SetCurrency(type, GetCurrency(type));
}

Currency EconomySystemController::GetPurchaseCurrency(Pellmar::Purchase purchase) {
  const PurchaseData* row = GetPurchase(purchase);
  return row != nullptr ? row->Currency : Currency::Coins;
}

int EconomySystemController::GetPrice(Pellmar::Purchase purchase, int multiplier) {
  const PurchaseData* row = GetPurchase(purchase);
  // 0 also stands for a missing row. That does not make the goods free, since `CanPurchase`
  // refuses a purchase without a row.
  return row != nullptr ? multiplier * row->Price : 0;
}

bool EconomySystemController::CanPurchase(Pellmar::Purchase purchase, int multiplier) const {
  const PurchaseData* row = GetPurchase(purchase);
  return row != nullptr && CanPurchase(row->Currency, multiplier * row->Price);
}

void EconomySystemController::Purchase(Pellmar::Purchase purchase, int multiplier) {
  if (!CanPurchase(purchase, multiplier)) return;
  // Copied, because `Pay` runs listeners before `OnPurchased` needs the row.
  const PurchaseData row = *GetPurchase(purchase);
  Pay(row.Currency, multiplier * row.Price);
  OnPurchased(row);
}

void EconomySystemController::Pay(Currency currency, int cost) {
  AnalyticsManager::LogCoinsUsed(Level(), cost, "Coins", "IAP");
  LoseCurrency(currency, cost, true);
}

bool EconomySystemController::TryPurchase(Currency currency, int cost, const std::vector<Reward>& rewards,
                                          const std::string& placing, std::vector<Reward>& out_rewards) {
  // `rewards` and `out_rewards` must be different lists, or this would empty the input too. After
  // a refusal the caller holds an empty list.
  out_rewards.clear();
  if (!CanPurchase(currency, cost)) return false;
  Pay(currency, cost);
  TierRewardController::EvaluateRewards(rewards, placing);
  out_rewards = rewards;
  return true;
}

bool EconomySystemController::CanSell(const std::vector<Reward>& products) {
  return TierRewardController::CanSinkRewards(products);
}

bool EconomySystemController::TrySell(Currency currency, int value, const std::vector<Reward>& product,
                                      const std::string& placing, int& gained, bool update_text) {
  gained = 0;
  if (!CanSell(product)) return false;
  AnalyticsManager::LogCoinsReceived(Level(), value, "Coins", "IAP");
  GainCurrency(currency, value, update_text);
  TierRewardController::SinkRewards(product, placing);
  gained = value;
  return true;
}

Ref<EconomySystemView> EconomySystemController::CurrencyEcnonmyView(Currency currency) {
  // One that has never been on the screen does not know how far the others lag behind the balance.
  Ref<EconomySystemView> unused;
  for (const auto& view : Scenes::FindAll<EconomySystemView>(Search::All)) {
    if (view->Currency != currency) continue;
    // An initialized view ends the search at once. Otherwise the first uninitialized one is
    // returned, or null after the error when the currency has no view.
    if (view->Initialized()) return view;
    if (!unused) unused = view;
  }
  if (!unused) Log::Error("No Economy System View found for currency: {}", currency);
  return unused;
}

}  // namespace Pellmar::Economy
