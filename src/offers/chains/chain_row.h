#pragma once

#include "offers/chains/chain_offers_configs.h"
#include "save/records/offer_records.h"

namespace Pellmar::ChainOffers {

/// One card: a reward, or for the type `Paid` a bundle.
struct OfferData {
  ChainOffers::OfferType OfferType = ChainOffers::OfferType::None;
  Reward Offer;
  std::string OfferID;

  bool operator==(const OfferData&) const = default;
};

/// The cards of the record's cycle, from the first that was taken to the last on show. Only the seed and the bundle ids
/// are stored, and new ids are added to the record and to `excluded_offers`. The chain must have no defect.
std::vector<OfferData> DealRow(const ChainOffersConfigs& configs, const ChainOfferConfig& chain,
                               Save::ChainOfferData& record, std::vector<std::string>& excluded_offers);

}  // namespace Pellmar::ChainOffers
