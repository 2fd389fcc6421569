#pragma once

#include "effects/feedback_effects.h"
#include "effects/particle_receivers.h"
#include "effects/particles_controller.h"
#include "engine/canvas/image.h"
#include "engine/time/alarm.h"
#include "events/recurring/scheduler/i_events_controller.h"
#include "localization/tessiv_text.h"
#include "ui/buttons/corvane_button.h"
#include "ui/popups/pop_up.h"
#include "ui/widgets/cv_multiple_text.h"

namespace Pellmar::RecurringEvents {

PELLMAR_ENUM(FloatingButtonSide, Left, Right)

/// Writes the time left of a live event; otherwise that it is completed or finished.
void ShowTimeLeft(TessivTmpUiText& text, const IEventsController& events, const std::string& event_id);

/// The base of an event's button on the main menu. Its `EventAnimator` is given whichever it has of the integer
/// "EventState", the bool "CanClaim" and the triggers "Claim" and "Added". Its template extends
/// "Events/FloatingButton".
class EventFloatingButtonView : public CorvaneButton {
  PELLMAR_CLASS(EventFloatingButtonView, CorvaneButton)

 public:
  std::string EventID;

  virtual void Initialize(const std::string& event_id);
  virtual FloatingButtonSide Side() const { return FloatingButtonSide::Left; }
  /// Flies what was collected in the last level to the button.
  void EventParticles();
  void OnButtonClick() override;
  void OpenPopup(bool ftue) const { EventsController().OpenPopUp(EventID, ftue); }

 protected:
  virtual IEventsController& EventsController() const = 0;
  virtual int ParticlesToReceive() const = 0;
  virtual int Multiplier() const = 0;

  virtual void OnParticleEnter(int count, const Ref<Node>& source);
  virtual void OnLastParticle(const Ref<Node>& /*source*/) {}
  virtual void EventStateChanged(const std::string& event_id, EventState state);
  virtual void SetCanClaim(bool can_claim);
  virtual void ResetLevelCollectedObjects() {}
  virtual void Refresh() { RefreshEventState(); }
  /// The button's gulp when something lands on it.
  virtual void AddToEvent();
  /// The text that counts the event down, if the button has one.
  virtual Ref<TessivTmpUiText> Countdown() const { return nullptr; }

  EventState GetEventState() const { return EventsController().GetEventsState(EventID); }
  void RefreshEventState() const { SetEventState(GetEventState()); }
  void SetEventState(EventState state) const;
  void OnEnable() override;
  void OnDisable() override { tick_.Cancel(); }

  Ref<Engine::Animator> EventAnimator;
  Ref<ParticlesTriggerController> TriggerController;
  Ref<VFX::ParticlesController> ParticlesController;
  Ref<VFX::AmmountFeedbackEffect> AmmountFeedbackEffect;
  bool Initialized = false;

  PELLMAR_FIELDS(EventAnimator, TriggerController, ParticlesController, AmmountFeedbackEffect)

 private:
  /// Writes the countdown, again at its next second while the event is live, and whenever the event's state or the
  /// save changes.
  void Tick();

  WallClock::Alarm tick_;
};

/// The base of an event's popup. Every text is optional.
class EventPopUpView : public PopUp {
  PELLMAR_CLASS(EventPopUpView, PopUp)

 public:
  std::string EventID;

  using PopUp::Initialize;
  virtual void Initialize(const std::string& event_id, bool ftue);
  /// Dismisses an event that is over.
  void Close() override;
  void AppearSound() override;

 protected:
  virtual IEventsController& EventsController() const = 0;
  virtual void SetupColor(Color color);
  virtual void SetupText();
  virtual void EventStateChanged(const std::string& event_id, EventState state);
  /// The event is completed or finished, as the popup opens or while it is open.
  virtual void OnEventEnd() {}
  virtual void TimerUpdate();

  EventState GetEventState() const { return EventsController().GetEventsState(EventID); }
  void SetEventState(EventState state);
  static void CompleteSound();
  Asset<TessivAddressable> EventTessivAddressable() const { return EventsController().GetTessivAddressable(EventID); }
  void OnEnable() override;
  void OnUpdate() override;

  Ref<Engine::Animator> EventAnimator;
  Ref<TessivTmpUiText> TimerText;
  Ref<TessivTmpUiText> CompleteTopText;
  Ref<TessivTmpUiText> FinishedTopText;
  Ref<TessivTmpUiText> DescriptionText;
  Ref<TessivTmpUiText> CompleteText;
  Ref<TessivTmpUiText> FinishedText;
  Ref<CvMultipleTextTessiv> TitleText;
  /// These take the event's colour.
  std::vector<Ref<Image>> ColoredImages;
  std::vector<Ref<TessivTmpUiText>> ColoredText;
  bool Initialized = false;

  PELLMAR_FIELDS(EventAnimator, TimerText, CompleteTopText, FinishedTopText, DescriptionText, CompleteText,
                 FinishedText, TitleText, ColoredImages, ColoredText)

 private:
  /// Writes the countdown, again at its next second while the event is live, and whenever the event's state or the
  /// save changes. An alarm that rings after the popup has gone writes nothing.
  void Tick();

  WallClock::Alarm tick_;
};

/// Several fills that show one progress.
class EventsProgressBar : public Component {
  PELLMAR_CLASS(EventsProgressBar, Component)

 public:
  void SetProgress(float progress, float seconds) const;

 private:
  std::vector<Ref<Image>> ProgressBars;

  PELLMAR_FIELDS(ProgressBars)
};

}  // namespace Pellmar::RecurringEvents
