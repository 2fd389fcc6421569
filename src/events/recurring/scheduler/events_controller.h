/*
 * Rebuilds the saved records of one kind of event from its configs and gives typed access to
 * records, configs and looks. BuildRecords goes through the configs, and RecordFor either keeps
 * the saved record or starts a fresh one for a new occurrence. The finished list then replaces the
 * one in the save, so a record whose id has no config is dropped.
 */
#pragma once

#include "config/config_controller.h"
#include "core/scene_singleton.h"
#include "engine/time/wall_clock.h"
#include "events/recurring/scheduler/i_events_controller.h"

namespace Pellmar::RecurringEvents {

/// The base of a kind's controller. `RecordType` derives from `EventData`, `ConfigsType` from `EventsConfigs` and
/// `Look` from `EventAddressable`. The records are the save's own, and a pointer to one is good until the next
/// `Initialize`.
template <class Controller, class RecordType, class ConfigsType, class Look = EventAddressable>
class EventsController : public SceneSingleton<Controller, IEventsController> {
  PELLMAR_CLASS(EventsController, SceneSingleton<Controller, IEventsController>)

 public:
  // The members below call this only after TryConfigs has found the config.
  static ConfigsType& Configs() { return Config<ConfigsType>(); }
  /// Null, with a warning, when there is none.
  RecordType* GetEventData(const std::string& id) const { return static_cast<RecordType*>(this->RecordOf(id)); }
  /// Null until it is loaded.
  Look* GetLook(const std::string& id) const { return dynamic_cast<Look*>(this->FindLook(id)); }

 protected:
  /// The kind's list in the player's save.
  virtual StableList<RecordType>& GetData() const = 0;

 private:
  // With the constructor private and Controller a friend, only the class named as Controller can
  // derive from this base.
  EventsController() = default;
  friend Controller;

  static Ref<ConfigsType> TryConfigs() { return ConfigController::Instance()->GetConfig<ConfigsType>(); }

  static std::optional<RecordType> RecordFor(const EventConfig& config, const RecordType* saved) {
    const DateTime now = WallClock::UtcNow();
    const auto fresh = saved != nullptr ? config.IsNewEvent(*saved, now) : config.IsEventToShow(now);
    // With no new occurrence the saved record is carried over whole, progress included; a player
    // without one gets no record.
    if (!fresh) return saved != nullptr ? std::optional(*saved) : std::nullopt;
    // Starts from defaults, so nothing from the previous occurrence is carried into the new one.
    RecordType record;
    record.Init(config.EventID, TimeExtensions::ToStringInvariant(fresh->Start),
                TimeExtensions::ToStringInvariant(fresh->End));
    return record;
  }

  void BuildRecords() override {
    // Returns before the save is touched, so a missing config does not wipe the player's records.
    if (!TryConfigs()) return Log::Error("<{0}>: {1}", this->ClassName(), "There is no config");
    StableList<RecordType> records;
    for (const EventConfig& config : Configs().Events) {
      // Compares addresses, so of several configs sharing an id only the one that FindConfig
      // returns gets a record. The loop must therefore go by reference.
      if (FindConfig(config.EventID) != &config) {
        Log::Error("<{0}>: The id {1} is repeated", this->ClassName(), config.EventID);
      } else if (auto record = RecordFor(config, FindEntry(GetData(), &EventData::EventID, config.EventID))) {
        records.push_back(std::move(*record));
      }
    }
    // Earliest end first. Equal ends keep the config order, and an end date that cannot be read
    // sorts before the others.
    std::ranges::stable_sort(records, {},
                             [](const EventData& record) { return TimeExtensions::TryParseDateTime(record.EndDate); });
    GetData() = std::move(records);
  }

  std::vector<EventData*> AllRecords() const override {
    std::vector<EventData*> records;
    for (EventData& record : GetData()) records.push_back(&record);
    return records;
  }

  const EventConfig* FindConfig(const std::string& id) const override {
    return TryConfigs() ? Configs().GetEventConfig(id) : nullptr;
  }
  int UnlockLevel() const override {
    // Without a config the unlock level is the largest int, which keeps the kind locked in
    // ordinary play.
    return TryConfigs() ? Configs().EventUnlockLevel : std::numeric_limits<int>::max();
  }
  bool IsOwnConfig(const AbstractConfig& config) const override {
    return dynamic_cast<const ConfigsType*>(&config) != nullptr;
  }
};

}  // namespace Pellmar::RecurringEvents
