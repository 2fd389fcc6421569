#pragma once

#include "save/records/event_data.h"
#include "save/records/events_save_data.h"

namespace Pellmar::Save {

struct TravelingSalesmanOfferSave {
  std::string OfferID;
  /// The trades made at this position.
  int Count = 0;

  PELLMAR_FIELDS(OfferID, Count)
};

/// The draw of one event day.
struct TravelingSalesmanOffersData {
  std::vector<TravelingSalesmanOfferSave> PurchaseOffers;
  TravelingSalesmanOfferSave SellingOffer;
  int Day = 0;

  PELLMAR_FIELDS(PurchaseOffers, SellingOffer, Day)
};

/// By event day; a day without a draw is empty.
using DailyOffers = std::vector<std::optional<TravelingSalesmanOffersData>>;

/// One visit of the salesman. An event day counts from its start, a player day from the first launch.
struct TravelingSalesmanData : EventData {
  PELLMAR_CLASS(TravelingSalesmanData, EventData)

  /// Player days.
  int LastSeenDay = 0;
  int LastAdDay = -1;
  int Tickets = 0;
  DailyOffers Offers;

  /// `day` must not be negative.
  void AddOffers(int day, TravelingSalesmanOffersData offers);
  /// Both are null when there is no such draw.
  TravelingSalesmanOffersData* GetOffers(int day);
  const TravelingSalesmanOffersData* GetLastOffers() const;

  void Merge(const TravelingSalesmanData& other, bool cloud_newer);

  PELLMAR_FIELDS(LastSeenDay, LastAdDay, Tickets, Offers)
};

struct TravelingSalesmanEventsData : EventsSaveData<TravelingSalesmanData> {
  PELLMAR_CLASS(TravelingSalesmanEventsData, EventsSaveData<TravelingSalesmanData>)

  /// Over all visits.
  int ItemsPurchasedCount = 0;
  int ItemsSoldCount = 0;

  void Merge(const TravelingSalesmanEventsData& other, bool cloud_newer);

  PELLMAR_FIELDS(ItemsPurchasedCount, ItemsSoldCount)
};

}  // namespace Pellmar::Save

/// Other lists drop their nulls when a save is read, which here would move the later draws to other days.
template <>
struct Pellmar::Engine::Codec<Pellmar::Save::DailyOffers> : ListCodec<Save::DailyOffers> {
  static void Read(const Data& data, Save::DailyOffers& value, const ReadContext& context);
};
