/*
 * Looks up chains and their currency rewards, and tells whether a chain's settings allow it to
 * run.
 */
#include "offers/chains/chain_offers_configs.h"

#include "core/time/time_extensions.h"

namespace Pellmar::ChainOffers {

PELLMAR_REGISTER(ChainOffersConfigs)

CurrencyReward ChainOfferConfig::GetCurrencyReward(OfferType type) const {
  const auto reward = std::ranges::find(CurrencyRewards, type, &CurrencyReward::OfferType);
  return reward != CurrencyRewards.end() ? *reward : CurrencyReward();
}

const ChainOfferConfig* ChainOffersConfigs::TryGetConfig(const std::string& name) const {
  const auto chain = std::ranges::find(ChainOffers, name, &ChainOfferConfig::Name);
  return chain != ChainOffers.end() ? &*chain : nullptr;
}

// Only the lists that the chain's cards draw on are checked: `DealRow` takes a position modulo the
// list's length, which must not be zero.
std::string_view ChainOffersConfigs::DefectOf(const ChainOfferConfig& chain) const {
  const auto has = [&](OfferType type) { return std::ranges::count(chain.OfferDistribution, type) > 0; };
  const auto is_empty = [](const auto& gift) { return gift.Amount <= 0; };
  const std::optional<DateTime> first_day = TimeExtensions::TryParseDateTime(chain.FirstDay);
  if (!first_day) return "its first day is no date";
  if (!chain.Cycle.Cycle.Advances(*first_day)) return "its cycle does not advance";
  if (chain.OfferDistribution.empty()) return "it has no cards";
  if (has(OfferType::Free) && FreeOffersDistribution.empty()) return "its free cards have no tiers";
  if (has(OfferType::Ad) && AdOffersDistribution.empty()) return "its video cards have no tiers";
  if (has(OfferType::Paid) && PaidOffers.empty()) return "its bundle cards have no bundles";
  // A gift with an amount of 0 would be due at once, since `IsGiftDue` asks only whether the
  // earned currency has reached it, and with an empty list there would be no gift to look up.
  if (chain.ProgressBarEnabled &&
      (CurrencyRewardDistribution.empty() || std::ranges::any_of(CurrencyRewardDistribution, is_empty)))
    return "its bar needs gifts with an amount";
  return {};
}

}  // namespace Pellmar::ChainOffers
