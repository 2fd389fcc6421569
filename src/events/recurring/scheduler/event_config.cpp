/*
 * Picks the occurrence of an event that a player should have, from the configured dates and the
 * recurrence. IsEventToShow serves a player without a record and IsNewEvent one with a saved
 * record. Both begin with FirstOccurrence, which turns away unusable settings, and then step
 * forward with CheckRecurrence. The stepping loops rely on that check: they end only if one step
 * really moves the dates.
 */
#include "events/recurring/scheduler/event_config.h"

#include "core/extensions/float_extension.h"

namespace Pellmar::RecurringEvents {
namespace {

/// Beyond this a step would leave the calendar.
constexpr int MostPeriods = 1000;

std::optional<Occurrence> ParseOccurrence(const std::string& start_text, const std::string& end_text) {
  const auto start = TimeExtensions::TryParseDateTime(start_text);
  const auto end = TimeExtensions::TryParseDateTime(end_text);
  return start && end ? std::optional(Occurrence{*start, *end}) : std::nullopt;
}

}  // namespace

PELLMAR_REGISTER(EventAddressable)
PELLMAR_ASSET_KIND(EventAddressable)

void EventHelpers::AddCycle(DateTime& date, Recurrence recurrence, int value) {
  if (recurrence == Recurrence::Daily) date = date.AddDays(value);
  if (recurrence == Recurrence::Weekly) date = date + TimeExtensions::FromWeeksToTimeSpan(static_cast<float>(value));
  if (recurrence == Recurrence::Monthly) date = date.AddMonths(value);
  if (recurrence == Recurrence::Yearly) date = date.AddYears(value);
}

std::optional<Occurrence> EventConfig::IsEventToShow(DateTime now) const {
  const auto first = FirstOccurrence();
  if (!first) return std::nullopt;
  const Occurrence current = CheckRecurrence(*first, now);
  // A recurring event is not handed out during its extension. If it ended on 10 June with two
  // extra days, a player without a record gets nothing on 11 June, while a one-off event with the
  // same dates is still given.
  const DateTime last_chance = Recurs() ? current.End : current.End + EventExtension.TimeSpan();
  return TimeExtensions::Within(now, current.Start, last_chance) ? std::optional(current) : std::nullopt;
}

std::optional<Occurrence> EventConfig::IsNewEvent(const EventData& save, DateTime now) const {
  const auto first = FirstOccurrence();
  if (!first) return std::nullopt;
  const auto saved = ParseOccurrence(save.StartDate, save.EndDate);
  // An occurrence that is over stays until it is dismissed, so that its rewards can still be paid.
  if (Recurs() && saved && !save.Dismissed && IsSameRecurrence(*first, *saved)) return std::nullopt;
  const Occurrence current = CheckRecurrence(*first, now);
  // Saved dates that cannot be read compare as different from any occurrence, so such a record is
  // replaced.
  return saved != current ? std::optional(current) : std::nullopt;
}

std::optional<Occurrence> EventConfig::FirstOccurrence() const {
  if (!Enabled) return std::nullopt;
  const auto first = ParseOccurrence(EventStartDate, EventFinishDate);
  // A value of 0.5 would be floored to no step at all, and CheckRecurrence would then loop
  // forever.
  const bool steps_fit = EventRecurrence.Value >= 1 && EventRecurrence.Value <= MostPeriods;
  if (first && (!Recurs() || (steps_fit && Moved(*first, 1) != *first))) return first;
  Log::Error("<EventConfig>: The dates or the recurrence of \"{}\" cannot be used", EventID);
  return std::nullopt;
}

Occurrence EventConfig::Moved(Occurrence occurrence, int direction) const {
  // Floored before the direction is applied, so 2.7 moves two periods either way.
  const int periods = direction * FloatExtension::FloorToInt(EventRecurrence.Value);
  EventHelpers::AddCycle(occurrence.Start, EventRecurrence.Recurrence, periods);
  EventHelpers::AddCycle(occurrence.End, EventRecurrence.Recurrence, periods);
  return occurrence;
}

Occurrence EventConfig::CheckRecurrence(Occurrence first, DateTime now) const {
  while (Recurs() && now > first.End + EventExtension.TimeSpan()) first = Moved(first, 1);
  return first;
}

// Steps the saved occurrence back until it is no longer later than the first. With a weekly event
// first held 1 to 3 June, a saved 15 to 17 June lands on it after two steps and matches; 16 to 18
// June steps past it and does not.
bool EventConfig::IsSameRecurrence(Occurrence first, Occurrence saved) const {
  while (saved.Start > first.Start && saved.End > first.End) saved = Moved(saved, -1);
  return saved == first;
}

std::shared_ptr<EventAddressable> EventAddressable::Load(const AssetFile& file) {
  return file.Yaml().As<std::shared_ptr<EventAddressable>>();
}

void EventAddressable::Init() {
  if (TessivData) TessivData->Init();
}

}  // namespace Pellmar::RecurringEvents
