#pragma once

#include "save/records/record.h"

namespace Pellmar::Save {

/// One player's occurrence of a recurring event. Each kind of event derives its own record.
struct EventData {
  std::string EventID;
  /// In UTC; the end is without the extension.
  std::string StartDate;
  std::string EndDate;
  /// It is over for this player, and its button and popups are gone.
  bool Dismissed = false;
  /// Its first start popup has been shown.
  bool Ftue = false;

  void Init(std::string name, std::string start_date, std::string end_date) {
    EventID = std::move(name);
    StartDate = std::move(start_date);
    EndDate = std::move(end_date);
  }

  void Merge(const EventData& other, bool /*cloud_newer*/) {
    EventID = other.EventID;
    EndDate = other.EndDate;
    Dismissed |= other.Dismissed;
    Ftue |= other.Ftue;
  }

  PELLMAR_FIELDS(EventID, StartDate, EndDate, Dismissed, Ftue)
};

}  // namespace Pellmar::Save
