#pragma once

#include "config/abstract_config.h"
#include "core/time/rotune.h"
#include "types/reward.h"

namespace Pellmar::ChainOffers {

/// The two chains that have a popup.
inline constexpr const char* MusicLessons = "Music Lessons";
inline constexpr const char* MemoryLane = "Memory Lane";

/// `Ad` is for a video, and `Paid` is a bundle.
PELLMAR_ENUM(OfferType, None = -1, Free, Ad, Paid)
PELLMAR_ENUM(OfferState, None = -1, Locked, Unlocked, Collected)

/// What a card of one type adds to the chain's bar.
struct CurrencyReward {
  ChainOffers::OfferType OfferType = ChainOffers::OfferType::None;
  RewardType Currency = RewardType::None;
  int Amount = 0;

  PELLMAR_FIELDS(OfferType, Currency, Amount)
};

/// One gift of the bar.
struct CurrencyRewardDistribution {
  /// Nothing reads these two.
  int Iteration = 0;
  RewardType Currency = RewardType::None;
  /// Fills the bar.
  int Amount = 0;
  /// One tier for each reward.
  std::vector<int> RewardsTier;

  PELLMAR_FIELDS(Iteration, Currency, Amount, RewardsTier)
};

struct ChainOfferConfig {
  std::string Name;
  /// UTC.
  std::string FirstDay;
  /// In days since the player's first launch.
  int UnlockDay = 0;
  CorvaneFramework::Rotune::MultiCycle Cycle;
  bool Enabled = true;
  bool ProgressBarEnabled = true;
  /// The types of the row's cards, repeating.
  std::vector<OfferType> OfferDistribution;
  std::vector<CurrencyReward> CurrencyRewards;
  /// Cards on show.
  int OfferCount = 0;

  /// Nothing for a type that is not listed.
  CurrencyReward GetCurrencyReward(OfferType type) const;

  PELLMAR_FIELDS(Name, FirstDay, UnlockDay, Cycle, Enabled, ProgressBarEnabled, OfferDistribution, CurrencyRewards,
                 OfferCount)
};

struct ChainOffersConfigs : AbstractConfig {
  PELLMAR_CLASS(ChainOffersConfigs, AbstractConfig)

  int UnlockLevel = 0;
  std::vector<ChainOfferConfig> ChainOffers;
  /// Bundle ids.
  std::vector<std::string> PaidOffers;
  /// The tiers of a row's free cards and of its video cards, repeating.
  std::vector<int> FreeOffersDistribution;
  std::vector<int> AdOffersDistribution;
  /// The last gift repeats.
  std::vector<Pellmar::ChainOffers::CurrencyRewardDistribution> CurrencyRewardDistribution;

  /// Null when there is none.
  const ChainOfferConfig* TryGetConfig(const std::string& name) const;
  /// Why the chain cannot run; empty when it can.
  std::string_view DefectOf(const ChainOfferConfig& chain) const;

  PELLMAR_FIELDS(UnlockLevel, ChainOffers, PaidOffers, FreeOffersDistribution, AdOffersDistribution,
                 CurrencyRewardDistribution)
};

}  // namespace Pellmar::ChainOffers
