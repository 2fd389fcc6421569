#pragma once

#include "events/recurring/scheduler/event_views.h"
#include "menus/overlay/floating_buttons.h"

namespace Pellmar::RecurringEvents {

/// Keeps one floating button on the menu for each ready event.
class EventsMainMenuView : public Component {
  PELLMAR_CLASS(EventsMainMenuView, Component)

 public:
  virtual void Initialize();
  void EventDismissed(const std::string& event_id);
  /// Has each button in turn receive what the last level brought.
  void ShowEventParticles() { StartRoutine(PlayEventParticles()); }
  void RebuildLayout() const;
  void DestroyEventButton(const Ref<EventFloatingButtonView>& button);

 private:
  void OnEnable() override;
  void OnDisable() override;

  Ref<EventFloatingButtonView> ButtonOf(const std::string& event_id) const;
  Ref<EventFloatingButtonView> AddButton(const std::string& event_id);
  Routine PlayEventParticles();

  float TimeBetweenEventParticles = 0;
  Ref<FloatingButtonsColumn> EventsLeftParent;
  Ref<FloatingButtonsColumn> EventRightParent;
  std::vector<Ref<EventFloatingButtonView>> EventFloatingButtonViews;
  /// Dismissed, and still playing their hide animation.
  std::vector<Ref<EventFloatingButtonView>> leaving_;

  PELLMAR_FIELDS(TimeBetweenEventParticles, EventsLeftParent, EventRightParent)
};

}  // namespace Pellmar::RecurringEvents
