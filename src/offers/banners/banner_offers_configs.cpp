/*
 * Compares measured numbers with configured thresholds and looks offers up by priority or id. The
 * returned offer pointer refers into the `BannerOffers` list itself.
 */
#include "offers/banners/banner_offers_configs.h"

namespace Pellmar::Offers {

PELLMAR_REGISTER(BannerOffersConfigs)

bool Condition::CheckCondition(int measured) const {
  switch (ConditionType) {
    case ConditionType::Less:
      return measured < Value;
    case ConditionType::LessEqual:
      return measured <= Value;
    case ConditionType::Equal:
      return measured == Value;
    case ConditionType::GreaterEqual:
      return measured >= Value;
    case ConditionType::Greater:
      return measured > Value;
  }
  // Reached only by a value outside the five enumerators, which therefore never passes.
  return false;
}

int BannerOffersConfigs::MaxPriority() const {
  // With no offers `max_element` would return the end iterator, which must not be dereferenced.
  return BannerOffers.empty() ? 0 : std::ranges::max_element(BannerOffers, {}, &BannerOfferConfig::Priority)->Priority;
}

const BannerOfferConfig* BannerOffersConfigs::GetOffer(const std::string& offer_id) const {
  const auto offer = std::ranges::find(BannerOffers, offer_id, &BannerOfferConfig::OfferID);
  return offer != BannerOffers.end() ? &*offer : nullptr;
}

}  // namespace Pellmar::Offers
