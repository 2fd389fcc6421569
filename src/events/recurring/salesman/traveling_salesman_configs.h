#pragma once

#include "events/recurring/scheduler/i_events_controller.h"
#include "types/reward.h"

namespace Pellmar::RecurringEvents {

/// Prices are in coins; `Stock` and `SellCount` are the trades allowed on one day.
struct TravelingSalesmanOffer {
  std::string OfferID;
  Pellmar::Reward Reward;
  int PriceBuy = 0;
  int Stock = 0;
  int PriceSell = 0;
  int SellCount = 0;

  PELLMAR_FIELDS(OfferID, Reward, PriceBuy, Stock, PriceSell, SellCount)
};

/// Offers of one config, which are told apart by their address.
using SalesmanOffers = std::vector<const TravelingSalesmanOffer*>;

struct TicketPrize {
  /// The lowest and the highest ticket count.
  std::array<int, 2> Range{};
  std::vector<Reward> Rewards;

  int Lowest() const { return Range.front(); }
  bool Holds(int tickets) const { return tickets >= Range.front() && tickets <= Range.back(); }

  PELLMAR_FIELDS(Range, Rewards)
};

struct TravelingSalesmanEventConfig : EventConfig {
  PELLMAR_CLASS(TravelingSalesmanEventConfig, EventConfig)

  std::vector<TravelingSalesmanOffer> Offers;
  /// Stands in for the seasonal item while its event is not ready.
  TravelingSalesmanOffer ReplacementOffer;
  /// In rising order; the last is the ultimate prize.
  std::vector<TicketPrize> TicketPrizes;

  SalesmanOffers AllOffers() const;
  SalesmanOffers SellableOffers() const;
  /// Null when there is none.
  const TravelingSalesmanOffer* GetOffer(const std::string& id) const;

  PELLMAR_FIELDS(Offers, ReplacementOffer, TicketPrizes)
};

struct TravelingSalesmanEventsConfigs : EventsConfigs<TravelingSalesmanEventConfig> {
  PELLMAR_CLASS(TravelingSalesmanEventsConfigs, EventsConfigs<TravelingSalesmanEventConfig>)
};

struct TravelingSalesmanReferencesConfig : AbstractConfig {
  PELLMAR_CLASS(TravelingSalesmanReferencesConfig, AbstractConfig)

  Template<EventPopUpView> PopUp;
  Template<EventFloatingButtonView> FloatingButton;

  PELLMAR_FIELDS(PopUp, FloatingButton)
};

}  // namespace Pellmar::RecurringEvents
