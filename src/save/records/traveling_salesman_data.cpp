/*
 * Stores the salesman's draws by event day, finds them again, and merges visits and their totals
 * with another copy. `Offers` is indexed by day, so an empty entry must keep its place.
 */
#include "save/records/traveling_salesman_data.h"

#include "save/cloud_save_data.h"
#include "save/player_save.h"

namespace Pellmar::Save {

void TravelingSalesmanData::AddOffers(int day, TravelingSalesmanOffersData offers) {
  // Days skipped on the way become empty entries: day 4 on a list of two makes it five long, with
  // days 2 and 3 empty.
  if (day >= std::ssize(Offers)) Offers.resize(day + 1);
  Offers[day] = std::move(offers);
}

TravelingSalesmanOffersData* TravelingSalesmanData::GetOffers(int day) {
  auto* entry = EntryAt(Offers, day);
  // The first `*` reaches the optional, the second the draw in it. The pointer leads into the
  // vector, so an `AddOffers` that grows the list can invalidate it.
  return entry != nullptr && entry->has_value() ? &**entry : nullptr;
}

const TravelingSalesmanOffersData* TravelingSalesmanData::GetLastOffers() const {
  // Searches from the back, past days without a draw.
  const auto last = std::find_if(Offers.rbegin(), Offers.rend(), [](const auto& entry) { return entry.has_value(); });
  return last != Offers.rend() ? &**last : nullptr;
}

void TravelingSalesmanData::Merge(const TravelingSalesmanData& other, bool cloud_newer) {
  Base::Merge(other, cloud_newer);
  if (!cloud_newer) return;
  Tickets = other.Tickets;
  Offers = other.Offers;
  LastSeenDay = other.LastSeenDay;
  LastAdDay = other.LastAdDay;
}

void TravelingSalesmanEventsData::Merge(const TravelingSalesmanEventsData& other, bool cloud_newer) {
  Base::Merge(other, cloud_newer);
  // Totals over all visits take the larger value, whichever side is newer.
  TakeLarger(ItemsPurchasedCount, other.ItemsPurchasedCount);
  TakeLarger(ItemsSoldCount, other.ItemsSoldCount);
}

TravelingSalesmanEventsData& PlayerSave::TravelingSalesmanEventsData() {
  return CloudPart<&CloudSaveData::TravelingSalesmanData>();
}

StableList<TravelingSalesmanData>& PlayerSave::TravelingSalesmanData() {
  return CloudPart<&CloudSaveData::TravelingSalesmanData>().RecurringEventsData;
}

}  // namespace Pellmar::Save

void Pellmar::Engine::Codec<Pellmar::Save::DailyOffers>::Read(const Data& data, Save::DailyOffers& value,
                                                              const ReadContext& context) {
  Save::DailyOffers days;
  // Each item gets its entry before it is read, so the positions still match the days.
  for (const Data& item : data.Items()) ReadData(item, days.emplace_back(), context);
  value = std::move(days);
}
