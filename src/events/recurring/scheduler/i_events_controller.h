#pragma once

#include "effects/effect.h"
#include "events/recurring/scheduler/event_config.h"
#include "platform/content_service.h"

namespace Pellmar::RecurringEvents {

class EventFloatingButtonView;
class EventPopUpView;

/// A kind of recurring event, as far as that does not depend on the types of its records; a kind derives from
/// `EventsController`. An id without a record gets a warning and the neutral answer, and nothing from a `Try` form.
class IEventsController : public Component {
  PELLMAR_CLASS(IEventsController, Component)

 public:
  Event<std::string, EventState> OnEventStateChanged;
  Event<std::string> OnEventDismissed;
  /// The looks have loaded, on a later frame than `Initialize`.
  Event<> OnEventsReady;

  /// Gives the player their records. It runs again when the kind's config is re-applied.
  virtual void Initialize();
  bool Initialized() const { return initialized_; }
  /// Requests a write.
  virtual void SaveData();

  bool EventsUnlocked() const;
  /// Both are ordered by end date, and empty while the kind is locked. An event that has ended is ready until
  /// dismissed.
  std::vector<std::string> ReadyEvents() const;
  std::vector<std::string> LiveEvents() const;
  bool AnyReadyEvents() const { return !ReadyEvents().empty(); }
  bool AnyLiveEvents() const { return !LiveEvents().empty(); }
  /// The live event that ends last; empty when there is none.
  std::string LatestEvent() const;

  bool HasEvent(const std::string& id) const { return FindRecord(id) != nullptr; }
  EventState GetEventsState(const std::string& id) const;
  virtual bool IsReady(const std::string& id) const;
  virtual bool IsCompleted(const std::string& id) const = 0;
  bool HasStarted(const std::string& id) const { return TimeUntilEventStart(id) < TimeSpan::Zero(); }
  bool HasEnded(const std::string& id) const { return TimeUntilEventEnd(id) < TimeSpan::Zero(); }
  bool IsEventLive(const std::string& id) const { return HasStarted(id) && !HasEnded(id); }
  bool IsDismissed(const std::string& id) const;
  void DismissEvent(const std::string& id);
  void TestEventDismissed(const std::string& id) const { OnEventDismissed(id); }
  bool GetEventFTUE(const std::string& id) const;
  void SetEventFTUESeen(const std::string& id);

  /// The end includes the extension.
  DateTime EventStart(const std::string& id) const { return TryStart(id).value_or(DateTime()); }
  DateTime EventEnd(const std::string& id) const { return TryEnd(id).value_or(DateTime()); }
  TimeSpan TimeUntilEventStart(const std::string& id) const;
  TimeSpan TimeUntilEventEnd(const std::string& id) const;
  /// The first day is 0; negative before the start and without a record.
  int GetEventDay(const std::string& id) const;
  std::optional<int> TryGetEventDay(const std::string& id) const;

  /// Without a loaded look these give nothing, and black.
  Asset<TessivAddressable> GetTessivAddressable(const std::string& id) const;
  std::string GetTitle(const std::string& id) const;
  Color GetEventColor(const std::string& id) const;

  virtual Template<EventFloatingButtonView> GetFloatingButton() const = 0;
  virtual Template<EventPopUpView> GetPopUp() const = 0;
  virtual Template<Effect> GetVFX() const { return {}; }
  /// Empty when the popup was refused.
  virtual Ref<EventPopUpView> OpenPopUp(const std::string& id, bool ftue);

  /// For the menu's popup chain. A `Check` opens the popup when it is due, and tells whether it did.
  virtual bool ShouldShowStart(const std::string& id) { return !GetEventFTUE(id) || CheckDeepLinks(); }
  virtual bool CheckShowStart(const std::string& id);
  virtual bool ShouldShowEnd(const std::string& /*id*/) { return false; }
  virtual bool CheckShowEnded(const std::string& /*id*/) { return false; }
  virtual bool ShouldShowRewardAvailable(const std::string& /*id*/) { return false; }
  virtual bool CheckShowRewardAvailable(const std::string& /*id*/) { return false; }
  /// The event is over but its rewards are still to be paid, so closing its popup or the game must not dismiss it.
  virtual bool OwesEndPayout(const std::string& /*id*/) const { return false; }

 protected:
  virtual bool UseAddressables() const { return !AddressableLabel().empty(); }
  /// The content label of the kind's looks; empty for a kind that has none.
  virtual std::string AddressableLabel() const { return {}; }
  virtual bool CheckDeepLinks() { return false; }
  bool IsAddressableReady(const std::string& id) const { return EventAddressables.Contains(id); }
  /// Null until it is loaded.
  EventAddressable* FindLook(const std::string& id) const;
  /// Null, with a warning, when there is none.
  EventData* RecordOf(const std::string& id) const;

  void OnEnable() override;
  void OnQuit() override;

 private:
  virtual void BuildRecords() = 0;
  virtual std::vector<EventData*> AllRecords() const = 0;
  virtual const EventConfig* FindConfig(const std::string& id) const = 0;
  virtual int UnlockLevel() const = 0;
  virtual bool IsOwnConfig(const AbstractConfig& config) const = 0;

  EventData* FindRecord(const std::string& id) const;
  std::vector<std::string> UnlockedEventsWhere(bool (IEventsController::*test)(const std::string&) const) const;
  std::optional<DateTime> TryStart(const std::string& id) const;
  std::optional<DateTime> TryEnd(const std::string& id) const;
  void InitAddressables();
  void LooksDownloaded(const Platform::ContentService::Result& download);
  void LooksLoaded(const Platform::ContentService::Result& load);

  OrderedMap<std::string, std::shared_ptr<EventAddressable>> EventAddressables;
  bool initialized_ = false;
};

}  // namespace Pellmar::RecurringEvents
