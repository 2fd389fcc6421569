/*
 * Keeps the event buttons on the main menu in step with the events that are ready, and adds the
 * event popups to the menu chain. Initialize reuses, adds and removes buttons whenever the events
 * are reported ready. A dismissed event's button leaves EventFloatingButtonViews at once and waits
 * in leaving_ until its hide animation ends. PlayEventParticles then sends the collected objects
 * to the buttons one after another.
 */
#include "events/recurring/scheduler/events_main_menu_view.h"

#include "core/coroutine_manager.h"
#include "engine/canvas/layout.h"
#include "events/recurring/scheduler/events_manager.h"
#include "menus/home/menu_chain.h"
#include "menus/home/menu_flow_controller.h"

namespace Pellmar::RecurringEvents {
namespace {

// The chain entries below are built at program start, so they call this from lambdas, when a step
// is asked, rather than holding the manager.
EventsManager& Events() {
  return *EventsManager::Instance();
}

// The first two also tidy up when they show nothing: an event that has ended with nothing to claim is dismissed.
const MenuChainEntry RewardAvailable(
    MenuChainStep::EventRewardAvailable, [] { return Events().ShouldShowRewardAvailablePopUps(); },
    [] { return Events().TryShowRewardAvailablePopUps(); }, MenuChainEntry::Asked::Always);
const MenuChainEntry End(
    MenuChainStep::EventEnd, [] { return Events().ShouldShowEndPopUps(); }, [] { return Events().TryShowEndPopUps(); },
    MenuChainEntry::Asked::Always);
const MenuChainEntry Start(
    MenuChainStep::EventStart, [] { return Events().ShouldShowEventStartPopUps(); },
    [] { return Events().TryShowEventStartPopUps(); });

}  // namespace

PELLMAR_REGISTER(EventsMainMenuView)

void EventsMainMenuView::OnEnable() {
  Listen(Events().OnEventsReady, &Self::Initialize);
  Listen(Events().OnEventDismissed, &Self::EventDismissed);
  Listen(MenuFlowController::OnShowFloatingButtonParticles, &Self::ShowEventParticles);
  // The events may have become ready before this view was listening.
  Initialize();
}

void EventsMainMenuView::OnDisable() {
  // An animation that is cut short never reports its end.
  for (const auto& button : std::exchange(leaving_, {})) {
    // The list was emptied before the loop, so a DestroyEventButton call set off from here cannot
    // change what is being walked.
    if (button) button->GetNode().Destroy();
  }
}

void EventsMainMenuView::Initialize() {
  // Buttons still in this copy after the loop belong to no ready event. With buttons for A and B
  // and ready events B and C, B is kept, C is added and A is destroyed.
  auto spare = EventFloatingButtonViews;
  for (const std::string& id : Events().ReadyEvents()) {
    Ref<EventFloatingButtonView> button = ButtonOf(id);
    std::erase(spare, button);
    if (!button) button = AddButton(id);
    if (button) button->Initialize(id);
  }
  for (const auto& button : spare) {
    std::erase(EventFloatingButtonViews, button);
    button->GetNode().Destroy();
  }
  RebuildLayout();
}

Ref<EventFloatingButtonView> EventsMainMenuView::ButtonOf(const std::string& event_id) const {
  const auto found =
      std::ranges::find_if(EventFloatingButtonViews, [&](const auto& button) { return button->EventID == event_id; });
  return found != EventFloatingButtonViews.end() ? *found : nullptr;
}

Ref<EventFloatingButtonView> EventsMainMenuView::AddButton(const std::string& event_id) {
  const Template<EventFloatingButtonView> source = Events().GetFloatingButton(event_id);
  if (!source) return nullptr;
  // The side is read from the template, because the column has to be known before the button is
  // created.
  const auto& column = source.Peek()->Side() == FloatingButtonSide::Left ? EventsLeftParent : EventRightParent;
  // The new button has no EventID until Initialize gives it one, so ButtonOf cannot find it before
  // that.
  return EventFloatingButtonViews.emplace_back(
      column->Add(Template<FloatingButtonPlace>(source))->Get<EventFloatingButtonView>());
}

void EventsMainMenuView::EventDismissed(const std::string& event_id) {
  const Ref<EventFloatingButtonView> button = ButtonOf(event_id);
  if (!button) return;
  // Removed before it hides, so if the same event becomes ready meanwhile, Initialize makes a new
  // button instead of reusing one that is about to be destroyed.
  std::erase(EventFloatingButtonViews, button);
  if (!button->IsActiveAndEnabled()) return DestroyEventButton(button);
  leaving_.push_back(button);
  // Subscribed before Hide, so that an OnHidden raised during that call is not missed.
  button->OnHidden.Subscribe(this, [this, button] { DestroyEventButton(button); });
  button->Hide(false);
}

void EventsMainMenuView::DestroyEventButton(const Ref<EventFloatingButtonView>& button) {
  // Taken off the list first, so that OnDisable does not destroy it a second time.
  std::erase(leaving_, button);
  button->GetNode().Destroy();
  DelayedCallsManager::WaitForNextFrame([this] { RebuildLayout(); }, this);
}

void EventsMainMenuView::RebuildLayout() const {
  Layout::Rebuild(EventsLeftParent->GetNode());
  Layout::Rebuild(EventRightParent->GetNode());
}

Routine EventsMainMenuView::PlayEventParticles() {
  // Until the buttons are in view, the player would not see what flies to them.
  co_await Until([] { return MenuFlowController::CanShowFloatingButtons(); });
  co_await Seconds(TimeBetweenEventParticles);
  // A copy, since an event may be dismissed during a wait.
  const auto buttons = EventFloatingButtonViews;
  for (const auto& button : buttons) {
    // A button destroyed during a wait is skipped, though its pause still passes. With a gap of
    // 0.5 seconds, three buttons start at 0.5, 1.0 and 1.5 seconds after the buttons come into
    // view.
    if (button) button->EventParticles();
    co_await Seconds(TimeBetweenEventParticles);
  }
}

}  // namespace Pellmar::RecurringEvents
