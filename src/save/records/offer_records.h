#pragma once

#include "save/records/record.h"

namespace Pellmar::Save {

struct BannerOfferData {
  std::string OfferID;
  bool Seen = false;

  void Merge(const BannerOfferData& other) { *this = other; }
  PELLMAR_FIELDS(OfferID, Seen)
};

struct BannerOffersSaveData {
  StableList<BannerOfferData> BannerOffers;

  /// Added when it is missing.
  BannerOfferData& GetOfferData(const std::string& id);
  void Merge(const BannerOffersSaveData& other, bool cloud_newer);
  PELLMAR_FIELDS(BannerOffers)
};

/// One chain of offers. Its dates are UTC.
struct ChainOfferData {
  std::string Name;
  std::string FirstCycleStart;
  std::string CycleStart;
  std::string CycleEnd;
  /// The first cycle is number 1.
  int CycleCount = 0;
  /// Cards taken in this cycle.
  int RewardIndex = 0;
  /// Gifts paid, and the currency toward the next. Both outlast the cycle.
  int CurrencyRewardIndex = 0;
  int CurrencyEarned = 0;
  int Seed = 0;
  /// The ids of this cycle's bundle cards, in their order.
  std::vector<std::string> SeenOffers;

  /// The later cycle wins as a whole.
  void Merge(const ChainOfferData& other);
  void FixDateTimes();
  PELLMAR_FIELDS(Name, FirstCycleStart, CycleStart, CycleEnd, CycleCount, RewardIndex, CurrencyRewardIndex,
                 CurrencyEarned, Seed, SeenOffers)
};

struct ChainOffersSave {
  StableList<ChainOfferData> ChainOfferDatas;
  /// The bundles that any chain has drawn; they wait until all have had their turn.
  std::vector<std::string> ExcludedOffers;

  /// Added when it is missing.
  ChainOfferData& GetChainOfferData(const std::string& name);
  void Merge(const ChainOffersSave& other);
  void FixDateTimes();
  PELLMAR_FIELDS(ChainOfferDatas, ExcludedOffers)
};

}  // namespace Pellmar::Save
