/*
 * Gives the rest of the game one object to ask about recurring events, whatever their kind. Its
 * short queries mainly pass a member pointer of IEventsController to one of three helpers: Ask for
 * a single id, Gather for lists, AnyReady for popup steps. The helpers read one shared list of
 * controllers, which is empty until Initialize has run.
 */
#pragma once

#include "core/scene_singleton.h"
#include "events/recurring/scheduler/i_events_controller.h"

namespace Pellmar::RecurringEvents {

/// The rest of the game's way to all kinds of recurring event. A query about an id is answered by the first kind that
/// has a record of it, and neutrally when none has.
class EventsManager : public SceneSingleton<EventsManager> {
  PELLMAR_CLASS(EventsManager, SceneSingleton<EventsManager>)

 public:
  // Passed on from each kind separately, so a listener can hear it several times as the looks of
  // different kinds finish loading.
  Event<> OnEventsReady;
  Event<std::string> OnEventDismissed;

  void Initialize();
  const std::vector<Ref<IEventsController>>& Controllers() const { return EventsControllers; }

  bool AnyLiveEvent() const { return !LiveEvents().empty(); }
  bool AnyReadyEvents() const { return !ReadyEvents().empty(); }
  std::vector<std::string> ReadyEvents() const { return Gather(&IEventsController::ReadyEvents); }
  std::vector<std::string> LiveEvents() const { return Gather(&IEventsController::LiveEvents); }

  EventState GetEventState(const std::string& id) const;
  TimeSpan TimeUntilEventEnd(const std::string& id) const { return Ask(&IEventsController::TimeUntilEventEnd, id); }
  TimeSpan TimeUntilEventStart(const std::string& id) const { return Ask(&IEventsController::TimeUntilEventStart, id); }
  // The base IsReady does not test the unlock level, while ReadyEvents leaves out a locked kind,
  // so an id can be ready here and still be absent from that list.
  bool IsEventReady(const std::string& id) const { return Ask(&IEventsController::IsReady, id); }
  bool IsEventDismissed(const std::string& id) const { return Ask(&IEventsController::IsDismissed, id); }
  bool SeenEventFTUE(const std::string& id) const;
  Template<EventFloatingButtonView> GetFloatingButton(const std::string& id) const;

  /// For the menu's popup chain. Each `TryShow` opens at most one popup, and tells whether it did.
  bool ShouldShowEventStartPopUps() const { return AnyReady(&IEventsController::ShouldShowStart); }
  // Const covers only the manager here: the step can open a popup and mark the event's
  // introduction as seen.
  bool TryShowEventStartPopUps() const { return AnyReady(&IEventsController::CheckShowStart); }
  bool ShouldShowEndPopUps() const { return AnyReady(&IEventsController::ShouldShowEnd); }
  bool TryShowEndPopUps() const { return AnyReady(&IEventsController::CheckShowEnded); }
  bool ShouldShowRewardAvailablePopUps() const { return AnyReady(&IEventsController::ShouldShowRewardAvailable); }
  bool TryShowRewardAvailablePopUps() const { return AnyReady(&IEventsController::CheckShowRewardAvailable); }

 private:
  void OnDisable() override;
  void DetachRelays(IEventsController& controller);
  void CreateControllers();
  template <class Controller>
  void AddController() {
    EventsControllers.push_back(Node::Create(SimpleNameOf(typeid(Controller)), GetNode())->template Add<Controller>());
  }

  Ref<IEventsController> HolderOf(const std::string& id) const;
  template <class Answer>
  Answer Ask(Answer (IEventsController::*query)(const std::string&) const, const std::string& id) const {
    // Where the query is virtual, the member pointer reaches the kind's own override. Without a
    // holder the answer is value-initialised, such as false for IsEventReady.
    const Ref<IEventsController> holder = HolderOf(id);
    return holder ? (*holder.*query)(id) : Answer();
  }
  std::vector<std::string> Gather(std::vector<std::string> (IEventsController::*list)() const) const;
  bool AnyReady(bool (IEventsController::*step)(const std::string&)) const;

  std::vector<Ref<IEventsController>> EventsControllers;
};

}  // namespace Pellmar::RecurringEvents
