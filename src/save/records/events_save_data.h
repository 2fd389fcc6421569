#pragma once

#include "save/records/record.h"

namespace Pellmar::Save {

/// The records of one kind of recurring event. T has an `EventID` and a `Merge(other, cloud_newer)`.
template <class T>
struct EventsSaveData {
  StableList<T> RecurringEventsData;

  int NumEvents() const { return static_cast<int>(RecurringEventsData.size()); }

  /// Merges `data` into the record of that event, or appends it.
  void SetRecurrinEventData(const std::string& event_name, const T& data, bool cloud_newer) {
    if (T* known = FindEntry(RecurringEventsData, &T::EventID, event_name)) {
      known->Merge(data, cloud_newer);
    } else {
      RecurringEventsData.push_back(data);
    }
  }

  void Merge(const EventsSaveData& other, bool cloud_newer) {
    for (const T& data : other.RecurringEventsData) SetRecurrinEventData(data.EventID, data, cloud_newer);
  }

  void WriteTotals(Data& stored) const { stored.Set("NumEvents", NumEvents()); }
  PELLMAR_FIELDS(RecurringEventsData)
};

}  // namespace Pellmar::Save
