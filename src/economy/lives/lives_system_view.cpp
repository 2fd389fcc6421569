/*
 * Shows the lives model as text, icon and animation, and opens the refill popup on a click. The
 * counter and the button redraw from the model that the controller's events carry, and read the
 * controller directly only when they are enabled or clicked. A change in number redraws the timer
 * too, while the tick each second touches only the timer.
 */
#include "economy/lives/lives_system_view.h"

#include "audio/audio_manager.h"
#include "economy/lives/lives_system_controller.h"
#include "ui/popups/pop_up_type.h"
#include "ui/popups/pop_ups_manager.h"

namespace Pellmar::Gameplay {
namespace {

LivesSystemController& Lives() {
  return *LivesSystemController::Instance();
}

}  // namespace

PELLMAR_REGISTER(LivesSystemView)
PELLMAR_REGISTER(PlusLivesButton)

void LivesSystemView::OnEnable() {
  Listen(LivesSystemController::OnLivesNumberChanged, &Self::RefreshCounter);
  Listen(LivesSystemController::OnLivesTimerUpdate, &Self::RefreshTimer);
  Listen(LivesSystemController::OnLifeAdded, &Self::OnGained);
  Listen(LivesSystemController::OnInfiniteStarted, &Self::OnGained);
  Listen(LivesSystemController::OnLifeRemoved, &Self::OnLost);
  Listen(LivesSystemController::OnInfiniteExpired, &Self::OnLost);
  // Covers changes announced before this view was listening. Before Initialize there is nothing to
  // show yet, and its events will fill the view in.
  if (Lives().Initialized()) RefreshCounter(Lives().Model());
}

void LivesSystemView::RefreshCounter(const LivesSystemModel& model) {
  if (LivesText) LivesText->SetText(model.Infinite() ? "∞" : std::to_string(model.Lives()));
  if (InfiniteIcon) InfiniteIcon->SetActive(model.Infinite());
  RefreshTimer(model);
}

void LivesSystemView::RefreshTimer(const LivesSystemModel& model) {
  if (!TimerText) return;
  // The unlimited window goes first: with full lives its countdown is still shown instead of
  // "MAX".
  if (model.IsFull() && !model.Infinite()) return TimerText->SetTextByKey("MAX");
  const TimeSpan left = model.Infinite() ? model.TimeUntilInfiniteExpire() : model.TimeUntilFreeLife();
  // The time left is negative between the due moment and the controller's next check, so it is
  // held at zero.
  TimerText->SetTimeLeft(std::max(left, TimeSpan::Zero()));
}

void LivesSystemView::OnGained() const {
  AudioManager::PlaySFX(AudioConsts::UI_EXTRA_LIFE);
  Animate("Heart_Added");
}

void LivesSystemView::Animate(const std::string& state) const {
  if (const Ref<Animator> animator = Get<Animator>()) animator->Play(state);
}

void PlusLivesButton::OnEnable() {
  Listen(LivesSystemController::OnLivesNumberChanged, &Self::Refresh);
  if (Lives().Initialized()) Refresh(Lives().Model());
}

void PlusLivesButton::OnButtonClick() {
  Base::OnButtonClick();
  // Asks the controller again at the click, as the button's look dates from the last change in
  // number.
  if (Lives().CanGetMoreLives()) PopUpsManager::ShowPopUp(PopUpType::ReffilLives);
}

}  // namespace Pellmar::Gameplay
