/*
 * Shows an event's bundles as cards in a popup, and a menu button with a countdown. The popup
 * hands each card its bundle; a card takes it through the controller and then changes its own
 * look. The button may deal with two events: `ShowOffer` decides its visibility from the latest
 * one, while `Tick` counts down the one it was initialized with and sets its own next alarm.
 */
#include "events/recurring/packing/pick_your_packing_bundle_views.h"

#include "audio/audio_manager.h"
#include "localization/tessiv.h"
#include "save/base_player_save.h"
#include "ui/tabs/tab_controller.h"

namespace Pellmar::RecurringEvents {
namespace {

PickYourPackingBundleController& Packing() {
  return *PickYourPackingBundleController::Instance();
}

std::string TimeLeft(const std::string& event_id) {
  return TimeExtensions::FromTimeSpanToString2Components(
      std::max(Packing().TimeUntilEventEnd(event_id), TimeSpan::Zero()));
}

}  // namespace

PELLMAR_REGISTER(PickYourPackingBundleOfferView)
PELLMAR_REGISTER(PickYourPackingBundlePopUpView)
PELLMAR_REGISTER(PickYourPackingBundleButtonView)

void PickYourPackingBundleOfferView::Initialize(const std::string& event_id,
                                                const RecurringEvents::BundleData& bundle) {
  event_id_ = event_id;
  BundleData = bundle;
  const std::vector<Reward>& rewards = BundleData.BundleRewards;
  // With 2 rewards and 3 views the third view is hidden and the gap logged; rewards beyond the
  // views are neither shown nor logged.
  if (rewards.size() < SimpleRewardViews.size())
    Log::Error("<{0}>: The bundle {1} of {2} has too few rewards", ClassName(), BundleID, event_id);
  for (std::size_t i = 0; i < SimpleRewardViews.size(); ++i) {
    SimpleRewardViews[i]->SetActive(i < rewards.size());
    if (i < rewards.size()) SimpleRewardViews[i]->Initialize(rewards[i]);
  }
  // Looked up by the card's own `BundleID`, the same id that `Take` passes; the key inside the
  // bundle plays no part.
  ShowTaken(Packing().IsBundleTaken(event_id_, BundleID));
}

void PickYourPackingBundleOfferView::Take() {
  if (!Packing().TryTakeBundle(event_id_, BundleID)) return;
  AudioManager::PlaySFX(AudioConsts::GIFT_REWARD_CLAIM);
  for (const Ref<Rewards::SimpleRewardView>& view : SimpleRewardViews) {
    if (view->IsActiveAndEnabled()) view->Collected();
  }
  ShowTaken(true);
}

void PickYourPackingBundleOfferView::ShowTaken(bool taken) const {
  if (TakeButton) TakeButton->SetButtonEnabled(!taken, false);
  if (const Ref<Animator> animator = Get<Animator>()) animator->SetBool("Taken", taken);
}

void PickYourPackingBundlePopUpView::Initialize(const std::string& event_id, bool /*ftue*/) {
  Base::Initialize(event_id, false);
  Refresh();
}

void PickYourPackingBundlePopUpView::Refresh() const {
  const std::vector<BundleData>& bundles = PickYourPackingBundleController::GetBundles(EventID);
  if (bundles.size() < PickYourPackingBundleOfferViews.size())
    Log::Error("<{0}>: {1} has {2} bundles for {3} cards", ClassName(), EventID, bundles.size(),
               PickYourPackingBundleOfferViews.size());
  for (std::size_t i = 0; i < PickYourPackingBundleOfferViews.size(); ++i) {
    PickYourPackingBundleOfferViews[i]->SetActive(i < bundles.size());
    if (i < bundles.size()) PickYourPackingBundleOfferViews[i]->Initialize(EventID, bundles[i]);
  }
  // Composed once per refresh; this popup sets no timer, so the text stands still while it is
  // open.
  const std::string line = fmt::format("{0}: {1}", Tessiv::GetLocal("LIMITED_OFFER"), TimeLeft(EventID));
  for (const Ref<TessivTmpUiText>& timer : TimerTextMeshes) timer->SetTextByValue(line);
}

void PickYourPackingBundleButtonView::OnCreate() {
  Base::OnCreate();
  // Not while enabled: a hidden button must hear when to come back.
  TabController::TabShowing.Subscribe(this, [this](TabType tab) {
    if (TabHelper::IsMainMenuTab(tab)) Refresh();
  });
  // By then the controller has marked the event, so the refresh hides the button if that was the
  // latest one.
  Packing().OnOfferShown.Subscribe(this, [this](const std::string& /*event_id*/) { Refresh(); });
}

void PickYourPackingBundleButtonView::OnEnable() {
  Base::OnEnable();
  Listen(BasePlayerSave::OnChange, &Self::Tick);
  if (Initialized) Refresh();
}

void PickYourPackingBundleButtonView::OnDisable() {
  Base::OnDisable();
  // Otherwise the alarm could still call `Tick` on a disabled button; `OnEnable` starts it again
  // through `Refresh`.
  countdown_.Cancel();
}

void PickYourPackingBundleButtonView::EventStateChanged(const std::string& event_id, EventState state) {
  Base::EventStateChanged(event_id, state);
  if (event_id == EventID) Tick();
}

void PickYourPackingBundleButtonView::Initialize(const std::string& event_id) {
  Base::Initialize(event_id);
  Refresh();
}

void PickYourPackingBundleButtonView::Refresh() {
  ShowOffer();
  // Its own event's time, while that is live, stands in place of the latest's.
  Tick();
}

// Three outcomes: a locked kind shows the button disabled, no event or one whose popup was already
// shown hides it, and otherwise it is enabled with the time left.
void PickYourPackingBundleButtonView::ShowOffer() {
  RefreshEventState();
  const PickYourPackingBundleController& packing = EventsController();
  if (!packing.EventsUnlocked()) {
    SetButtonEnabled(false, true);
    if (EventAnimator && EventAnimator->HasParameter("Disabled")) EventAnimator->SetBool("Disabled", false);
    return Show(true);
  }
  // Without a live event there is nothing to offer, and the popup would show an expired one.
  const std::string latest = packing.LatestEvent();
  if (latest.empty() || packing.GetPackingBundlePurchased(latest)) return Hide(true);
  SetButtonEnabled(true, true);
  Show(true);
  if (TimerTextMesh) TimerTextMesh->SetTextByValue(TimeLeft(latest));
}

void PickYourPackingBundleButtonView::Tick() {
  // Keeps at most one alarm, however many callers ask for a tick; a return below without a new
  // alarm stops the countdown.
  countdown_.Cancel();
  if (!TimerTextMesh || EventID.empty()) return;
  const PickYourPackingBundleController& packing = EventsController();
  if (!packing.HasStarted(EventID)) {
    const TimeSpan until = packing.TimeUntilEventStart(EventID);
    // The alarm is set one tick past the start, so that the wake-up falls after it and the
    // countdown can take over. An id without an event gets no alarm.
    if (packing.HasEvent(EventID))
      countdown_.Set(WallClock::UtcNow() + until + TimeSpan::FromTicks(1), [this] { Tick(); });
    return;
  }
  if (!packing.IsEventLive(EventID)) return;
  const TimeSpan left = std::max(packing.TimeUntilEventEnd(EventID), TimeSpan::Zero());
  TimerTextMesh->SetTimeLeft(left);
  // The chain goes on while the event is live; after its end the check above returns without an
  // alarm.
  countdown_.Set(WallClock::NextSecondOf(left), [this] { Tick(); });
}

}  // namespace Pellmar::RecurringEvents
