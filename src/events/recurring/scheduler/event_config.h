#pragma once

#include "config/abstract_config.h"
#include "core/time/time_extensions.h"
#include "localization/tessiv_settings.h"
#include "save/records/event_data.h"

namespace Pellmar::RecurringEvents {

PELLMAR_ENUM(Recurrence, None, Daily, Weekly, Monthly, Yearly)
PELLMAR_ENUM(EventState, None, Live, Completed, Finished)

namespace EventHelpers {
void AddCycle(DateTime& date, Recurrence recurrence, int value);
}

struct EventRecurrence {
  RecurringEvents::Recurrence Recurrence = RecurringEvents::Recurrence::None;
  /// The periods from one occurrence to the next; only its whole part counts.
  float Value = 0;

  PELLMAR_FIELDS(Recurrence, Value)
};

/// Keeps an event running past its end date.
struct EventExtension {
  CorvaneGames::Utils::TimeUnit TimeUnit = CorvaneGames::Utils::TimeUnit::Millisecond;
  float Value = 0;

  Engine::TimeSpan TimeSpan() const { return TimeExtensions::ToTimeSpan(TimeUnit, Value); }

  PELLMAR_FIELDS(TimeUnit, Value)
};

struct Occurrence {
  DateTime Start;
  /// Without the extension.
  DateTime End;

  bool operator==(const Occurrence&) const = default;
};

/// One event of a kind, and the calendar rules that give a player an occurrence of it. Dates are in UTC. With dates
/// that cannot be read, or a recurrence below 1, it gives no new occurrence and leaves a saved one alone.
struct EventConfig {
  std::string EventID;
  std::string EventStartDate;
  std::string EventFinishDate;
  RecurringEvents::EventRecurrence EventRecurrence;
  RecurringEvents::EventExtension EventExtension;
  /// Switching it off only stops new records.
  bool Enabled = true;

  /// The occurrence for a player who has no record of the event, if one is running.
  std::optional<Occurrence> IsEventToShow(DateTime now) const;
  /// The occurrence that takes the place of a saved one, if any does.
  std::optional<Occurrence> IsNewEvent(const EventData& save, DateTime now) const;

  PELLMAR_FIELDS(EventID, EventStartDate, EventFinishDate, EventRecurrence, EventExtension, Enabled)

 private:
  bool Recurs() const { return EventRecurrence.Recurrence != Recurrence::None; }
  std::optional<Occurrence> FirstOccurrence() const;
  Occurrence Moved(Occurrence occurrence, int direction) const;
  /// The first occurrence that is not over.
  Occurrence CheckRecurrence(Occurrence first, DateTime now) const;
  bool IsSameRecurrence(Occurrence first, Occurrence saved) const;
};

/// The config asset of a kind of event; `ConfigData` derives from `EventConfig`.
template <class ConfigData>
struct EventsConfigs : AbstractConfig {
  PELLMAR_CLASS(EventsConfigs, AbstractConfig)

  /// A global level number.
  int EventUnlockLevel = 0;
  std::vector<ConfigData> Events;

  /// Null when there is none.
  const ConfigData* GetEventConfig(const std::string& event_name) const {
    return FindEntry(Events, &EventConfig::EventID, event_name);
  }
  bool HasConfigs(const std::string& event_name) const { return GetEventConfig(event_name) != nullptr; }

  PELLMAR_FIELDS(EventUnlockLevel, Events)
};

/// The downloadable look of one event: "<label>/**/<Name>.look.yaml", whose key `type` names the kind's subclass.
class EventAddressable : public Object {
  PELLMAR_CLASS(EventAddressable, Object)

 public:
  static constexpr std::string_view Extension = ".look.yaml";
  static std::shared_ptr<EventAddressable> Load(const AssetFile& file);

  std::string EventID;
  Asset<TessivAddressable> TessivData;
  Color EventColor;

  virtual void Init();

  PELLMAR_FIELDS(EventID, TessivData, EventColor)
};

}  // namespace Pellmar::RecurringEvents
