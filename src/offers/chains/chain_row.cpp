/*
 * Deals a chain's row by replaying the cycle from its first place on each call. Rewards are drawn
 * again from seeds that depend on the record and the place, while bundle ids are drawn once and
 * then read back from the record. The counters and excluded types live only for that call, so the
 * places must be dealt in order.
 */
#include "offers/chains/chain_row.h"

#include "core/extensions/list_extensions.h"
#include "economy/rewards/tier_reward_controller.h"
#include "offers/bundles/iap_controller.h"

namespace Pellmar::ChainOffers {
namespace {

constexpr int SeedsPerCycle = 1000;
/// So many cards in a row show different reward types.
constexpr std::size_t DistinctTypes = 8;
/// Ends a row whose content is all missing.
constexpr int MostSkippedInARow = 32;

template <class T>
const T& Repeating(const std::vector<T>& list, int index) {
  return list[static_cast<std::size_t>(index) % list.size()];
}

struct Dealer {
  const ChainOffersConfigs& Configs;
  std::vector<std::string>& SeenOffers;
  std::vector<std::string>& ExcludedOffers;
  RewardTypes ExcludedTypes{};
  int FreeCards = 0;
  int AdCards = 0;
  std::size_t PaidCards = 0;

  std::optional<OfferData> Deal(OfferType type, int seed) {
    if (type == OfferType::Free) return DealReward(type, Repeating(Configs.FreeOffersDistribution, FreeCards++), seed);
    if (type == OfferType::Ad) return DealReward(type, Repeating(Configs.AdOffersDistribution, AdCards++), seed);
    return type == OfferType::Paid ? DealBundle(seed) : std::nullopt;
  }

  std::optional<OfferData> DealReward(OfferType type, int tier, int seed) {
    using Rewards::TierRewardController::GetRandomRewardAtTier;
    std::optional<Reward> reward = GetRandomRewardAtTier(tier, ExcludedTypes, seed);
    // When the exclusions leave nothing in the tier, a repeated type is accepted before the card
    // is given up.
    if (!reward) reward = GetRandomRewardAtTier(tier, {}, seed);
    if (!reward) {
      Log::Error("A chain's card is skipped: tier {} has no rewards", tier);
      return std::nullopt;
    }
    ExcludedTypes.push_back(reward->RewardType);
    if (ExcludedTypes.size() >= DistinctTypes) ExcludedTypes.clear();
    return OfferData{type, *reward, {}};
  }

  std::optional<OfferData> DealBundle(int seed) {
    // Draws only for a paid card beyond the stored ids, so cards dealt earlier keep their bundles
    // even if `PaidOffers` changes.
    if (SeenOffers.size() <= PaidCards) SeenOffers.push_back(DrawBundle(seed));
    const std::string& id = SeenOffers[PaidCards++];
    if (Offers::IAPController::Configs().GetIAPData(id) == nullptr) return std::nullopt;
    return OfferData{OfferType::Paid, {}, id};
  }

  std::string DrawBundle(int seed) {
    std::string id = ListExtensions::RandomItem(Configs.PaidOffers, -1, -1, seed, ExcludedOffers);
    ListExtensions::AddUnique(ExcludedOffers, id);
    // Once as many ids are excluded as there are bundles, the list starts afresh, so that later
    // draws have bundles to choose from.
    if (ExcludedOffers.size() >= Configs.PaidOffers.size()) ExcludedOffers.clear();
    return id;
  }
};

}  // namespace

std::vector<OfferData> DealRow(const ChainOffersConfigs& configs, const ChainOfferConfig& chain,
                               Save::ChainOfferData& record, std::vector<std::string>& excluded_offers) {
  Dealer dealer{configs, record.SeenOffers, excluded_offers};
  std::vector<OfferData> row;
  int skipped = 0;
  for (int place = 0; std::ssize(row) < chain.OfferCount + record.RewardIndex && skipped < MostSkippedInARow; ++place) {
    // Place 4 with a record seed of 120 and a cycle count of 2 gives 2124. Skipped places count
    // too, so the next try gets another seed.
    const int seed = place + record.Seed + record.CycleCount * SeedsPerCycle;
    const std::optional<OfferData> card = dealer.Deal(Repeating(chain.OfferDistribution, place), seed);
    if (card) row.push_back(*card);
    skipped = card ? 0 : skipped + 1;
  }
  return row;
}

}  // namespace Pellmar::ChainOffers
