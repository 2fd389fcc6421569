/*
 * Gives an event's offers as pointers into its config and looks one up by id.
 */
#include "events/recurring/salesman/traveling_salesman_configs.h"

#include "events/recurring/scheduler/event_views.h"

namespace Pellmar::RecurringEvents {

PELLMAR_REGISTER(TravelingSalesmanEventsConfigs)
PELLMAR_REGISTER(TravelingSalesmanReferencesConfig)

SalesmanOffers TravelingSalesmanEventConfig::AllOffers() const {
  SalesmanOffers offers;
  // Bound by reference, since the address of a copy would dangle after the loop.
  for (const TravelingSalesmanOffer& offer : Offers) offers.push_back(&offer);
  return offers;
}

SalesmanOffers TravelingSalesmanEventConfig::SellableOffers() const {
  SalesmanOffers offers = AllOffers();
  std::erase_if(offers, [](const auto* offer) { return offer->SellCount <= 0 || offer->PriceSell <= 0; });
  return offers;
}

const TravelingSalesmanOffer* TravelingSalesmanEventConfig::GetOffer(const std::string& id) const {
  if (id.empty()) return nullptr;
  // The replacement is not part of `Offers`, so it is never drawn but can still be found by its
  // id.
  return id == ReplacementOffer.OfferID ? &ReplacementOffer : FindEntry(Offers, &TravelingSalesmanOffer::OfferID, id);
}

}  // namespace Pellmar::RecurringEvents
