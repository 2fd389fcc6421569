/*
 * Shows an event's state and remaining time on its menu button and in its popup. Both views pass
 * the state to an animator and run their countdown through Tick, which sets an alarm that calls
 * Tick again while the event is live. Tick is called from OnEnable as well as Initialize, and
 * writes nothing until Initialize has stored the event id. What was collected in a level flies to
 * the button through EventParticles, and closing the popup can dismiss an event that is over.
 */
#include "events/recurring/scheduler/event_views.h"

#include "audio/audio_consts.h"
#include "audio/audio_manager.h"
#include "engine/animation/animator.h"
#include "engine/tween/tween.h"
#include "localization/tessiv_keys.h"
#include "save/base_player_save.h"

namespace Pellmar::RecurringEvents {
namespace {

// Guards the animator writes below, so a missing animator or parameter makes them do nothing.
bool Has(const Ref<Animator>& animator, std::string_view parameter) {
  return animator && animator->HasParameter(parameter);
}

void ShowState(const Ref<Animator>& animator, EventState state) {
  // The animator receives the enum's number, so the numbering of EventState has to agree with the
  // animator's own conditions.
  if (Has(animator, "EventState")) animator->SetInteger("EventState", static_cast<int>(state));
}

}  // namespace

PELLMAR_REGISTER(EventFloatingButtonView)
PELLMAR_REGISTER(EventPopUpView)
PELLMAR_REGISTER(EventsProgressBar)

void ShowTimeLeft(TessivTmpUiText& text, const IEventsController& events, const std::string& event_id) {
  const EventState state = events.GetEventsState(event_id);
  if (state == EventState::Live) {
    text.SetTimeLeft(events.TimeUntilEventEnd(event_id));
  } else {
    // EventState::None also lands here and reads as finished.
    text.SetTextByKey(state == EventState::Completed ? TessivKeys::COMPLETED : TessivKeys::FINISHED);
  }
}

void EventFloatingButtonView::OnEnable() {
  Base::OnEnable();
  Listen(EventsController().OnEventStateChanged, &Self::EventStateChanged);
  Listen(BasePlayerSave::OnChange, &Self::Tick);
  // OnDisable cancelled the alarm, so a button that is enabled again has to restart its countdown
  // here.
  Tick();
  // Listeners added below this return are skipped for a button without a trigger controller.
  if (!TriggerController) return;
  Listen(TriggerController->OnParticlesEnter, &Self::OnParticleEnter);
  Listen(TriggerController->OnLastParticle, &Self::OnLastParticle);
}

void EventFloatingButtonView::Initialize(const std::string& event_id) {
  EventID = event_id;
  RefreshEventState();
  Initialized = true;
  // Turned off while particles are still due to fly; this class does not turn it back on.
  if (ParticlesToReceive() > 0) SetCanClaim(false);
  Tick();
}

void EventFloatingButtonView::EventParticles() {
  // Returns before the reset below, so a finished event keeps its collected count.
  if (GetEventState() == EventState::Finished) return;
  const int count = ParticlesToReceive();
  if (count <= 0) return Refresh();
  // The count is read before this call, because an override may clear the very number that
  // ParticlesToReceive reports.
  ResetLevelCollectedObjects();
  AudioManager::PlaySFX(AudioConsts::UI_EVENT_OBJECT_FLYING);
  ParticlesController->PlayOneShot(count);
  AmmountFeedbackEffect->Init(static_cast<float>(count), Multiplier());
  AmmountFeedbackEffect->StartEffect();
}

void EventFloatingButtonView::OnButtonClick() {
  Base::OnButtonClick();
  OpenPopup(false);
  if (Has(EventAnimator, "Claim")) EventAnimator->SetTrigger("Claim");
}

void EventFloatingButtonView::OnParticleEnter(int /*count*/, const Ref<Node>& /*source*/) {
  AudioManager::PlaySFX(AudioConsts::UI_EVENT_OBJECT_COUNT);
}

void EventFloatingButtonView::EventStateChanged(const std::string& event_id, EventState state) {
  if (event_id != EventID) return;
  SetEventState(state);
  Tick();
}

void EventFloatingButtonView::Tick() {
  // Tick is reached from the alarm, state changes and save changes, so the pending alarm is
  // dropped first to keep a single chain running.
  tick_.Cancel();
  const Ref<TessivTmpUiText> text = Countdown();
  if (!Initialized || !text) return;
  ShowTimeLeft(*text, EventsController(), EventID);
  // Ends the chain once the event is no longer live; a later state or save change calls Tick
  // again.
  if (GetEventState() != EventState::Live) return;
  tick_.Set(WallClock::NextSecondOf(EventsController().TimeUntilEventEnd(EventID)), [this] { Tick(); });
}

void EventFloatingButtonView::SetCanClaim(bool can_claim) {
  if (Has(EventAnimator, "CanClaim")) EventAnimator->SetBool("CanClaim", can_claim);
}

void EventFloatingButtonView::AddToEvent() {
  if (Has(EventAnimator, "Added")) EventAnimator->SetTrigger("Added");
}

void EventFloatingButtonView::SetEventState(EventState state) const {
  ShowState(EventAnimator, state);
}

void EventPopUpView::OnEnable() {
  Base::OnEnable();
  Listen(EventsController().OnEventStateChanged, &Self::EventStateChanged);
  Listen(BasePlayerSave::OnChange, &Self::Tick);
  Tick();
}

void EventPopUpView::Initialize(const std::string& event_id, bool /*ftue*/) {
  EventID = event_id;
  GetNode().SetName(event_id + "_PopUp");
  // Runs before the texts and colours are set and before Initialized is true, so an OnEventEnd
  // override cannot count on them when the popup opens on an event that is over.
  SetEventState(GetEventState());
  SetupText();
  SetupColor(EventsController().GetEventColor(EventID));
  Initialized = true;
  Tick();
}

void EventPopUpView::OnUpdate() {
  if (!Initialized) Log::Error("PopUp not Initialized: {}", GetNode().Name());
}

void EventPopUpView::Tick() {
  tick_.Cancel();
  // A disabled popup sets no further alarm; OnEnable starts the countdown again.
  if (!Initialized || !TimerText || !IsActiveAndEnabled()) return;
  TimerUpdate();
  if (GetEventState() != EventState::Live) return;
  tick_.Set(WallClock::NextSecondOf(EventsController().TimeUntilEventEnd(EventID)), [this] { Tick(); });
}

void EventPopUpView::Close() {
  const EventState state = GetEventState();
  const bool is_over = state == EventState::Completed || state == EventState::Finished;
  // While an end payout is still owed the event is kept, since dismissing it is what lets a
  // recurring record be replaced.
  if (is_over && !EventsController().OwesEndPayout(EventID)) EventsController().DismissEvent(EventID);
  Base::Close();
}

void EventPopUpView::AppearSound() {
  AudioManager::PlaySFX(AudioConsts::UI_POP_UP_EVENT);
}

void EventPopUpView::CompleteSound() {
  AudioManager::PlaySFX(AudioConsts::UI_EVENT_COMPLETE);
}

void EventPopUpView::SetupColor(Color color) {
  // Only the hue changes: an image at half alpha stays at half alpha.
  for (const Ref<Image>& image : ColoredImages) image->Color = color.WithAlpha(image->Color.A);
  for (const Ref<TessivTmpUiText>& text : ColoredText) text->SetTextHighlightColor(color, 0);
}

void EventPopUpView::SetupText() {
  if (CompleteTopText) CompleteTopText->SetTextByKey(TessivKeys::COMPLETED);
  if (FinishedTopText) FinishedTopText->SetTextByKey(TessivKeys::FINISHED);
  const Asset<TessivAddressable> table = EventTessivAddressable();
  // The two top texts use shared keys and are already set; without the event's own table the
  // others keep what they show.
  if (!table) return;
  if (TitleText) TitleText->SetTextByKey("TITLE", table, {});
  if (DescriptionText) DescriptionText->SetTextByKey("EVENT_DESCRIPTION", table, {});
  if (CompleteText) CompleteText->SetTextByKey("EVENT_COMPLETED", table, {});
  if (FinishedText) FinishedText->SetTextByKey("EVENT_FINISHED", table, {});
}

void EventPopUpView::EventStateChanged(const std::string& event_id, EventState state) {
  if (event_id != EventID) return;
  SetEventState(state);
  Tick();
}

// Called on opening and on each reported change, so OnEventEnd can run more than once for one
// popup, for instance at Completed and again at Finished.
void EventPopUpView::SetEventState(EventState state) {
  ShowState(EventAnimator, state);
  if (state == EventState::Completed) CompleteSound();
  if (state == EventState::Completed || state == EventState::Finished) OnEventEnd();
}

void EventPopUpView::TimerUpdate() {
  ShowTimeLeft(*TimerText, EventsController(), EventID);
}

void EventsProgressBar::SetProgress(float progress, float seconds) const {
  for (const Ref<Image>& bar : ProgressBars) Tweens::Fill(bar, progress, seconds);
}

}  // namespace Pellmar::RecurringEvents
