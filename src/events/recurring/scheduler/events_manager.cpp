/*
 * Creates one controller for each kind of recurring event, starts them and passes their ready and
 * dismissed events on as its own. An id goes to the first controller with a record of it, lists
 * are joined from all controllers, and a popup step runs over the ready events until one call
 * returns true. Initialize has to run first, because until then there are no controllers to ask.
 */
#include "events/recurring/scheduler/events_manager.h"
#include "events/recurring/garage/garage_sale_controller.h"
#include "events/recurring/packing/pick_your_packing_bundle_controller.h"
#include "events/recurring/pass/season_pass_controller.h"
#include "events/recurring/salesman/traveling_salesman_events_controller.h"
#include "events/recurring/seasonal/seasonal_events_controller.h"

namespace Pellmar::RecurringEvents {

PELLMAR_REGISTER(EventsManager)

// Their order is that of every query, and so of the popups.
void EventsManager::CreateControllers() {
  AddController<SeasonalEventsController>();
  AddController<GarageSale::GarageSaleController>();
  AddController<TravelingSalesmanEventsController>();
  AddController<SeasonPassController>();
  AddController<PickYourPackingBundleController>();
}

void EventsManager::Initialize() {
  // Initialize can run more than once: the controllers are made only while the list is empty, and
  // dropping the relays before subscribing keeps one dismissal from being passed on twice.
  if (EventsControllers.empty()) CreateControllers();
  for (const Ref<IEventsController>& controller : EventsControllers) {
    controller->Initialize();
    DetachRelays(*controller);
    controller->OnEventsReady.Subscribe(this, [this] { OnEventsReady(); });
    controller->OnEventDismissed.Subscribe(this, [this](const std::string& id) { OnEventDismissed(id); });
  }
}

void EventsManager::OnDisable() {
  for (const Ref<IEventsController>& controller : EventsControllers) {
    if (controller) DetachRelays(*controller);
  }
}

void EventsManager::DetachRelays(IEventsController& controller) {
  controller.OnEventsReady.Unsubscribe(this);
  controller.OnEventDismissed.Unsubscribe(this);
}

EventState EventsManager::GetEventState(const std::string& id) const {
  // The error does not end the call; Ask finds no holder either and returns a value-initialised
  // EventState.
  if (!HolderOf(id)) Log::Error("No event with name: {}", id);
  return Ask(&IEventsController::GetEventsState, id);
}

bool EventsManager::SeenEventFTUE(const std::string& id) const {
  return std::ranges::any_of(EventsControllers, [&](const auto& controller) { return controller->GetEventFTUE(id); });
}

Template<EventFloatingButtonView> EventsManager::GetFloatingButton(const std::string& id) const {
  const Ref<IEventsController> holder = HolderOf(id);
  return holder ? holder->GetFloatingButton() : nullptr;
}

Ref<IEventsController> EventsManager::HolderOf(const std::string& id) const {
  const auto found =
      std::ranges::find_if(EventsControllers, [&](const auto& controller) { return controller->HasEvent(id); });
  return found != EventsControllers.end() ? *found : nullptr;
}

std::vector<std::string> EventsManager::Gather(std::vector<std::string> (IEventsController::*list)() const) const {
  std::vector<std::string> ids;
  // Each kind's ids stay together in that kind's own order, so the joined list as a whole is not
  // sorted by end date.
  for (const Ref<IEventsController>& controller : EventsControllers)
    std::ranges::move((*controller.*list)(), std::back_inserter(ids));
  return ids;
}

bool EventsManager::AnyReady(bool (IEventsController::*step)(const std::string&)) const {
  // Both searches stop at the first true, which is what limits a TryShow call to one popup. With A
  // and B ready, if the step returns false for A and true for B, nothing after B is asked.
  return std::ranges::any_of(EventsControllers, [step](const Ref<IEventsController>& controller) {
    return std::ranges::any_of(controller->ReadyEvents(), std::bind_front(step, controller.Get()));
  });
}

}  // namespace Pellmar::RecurringEvents
