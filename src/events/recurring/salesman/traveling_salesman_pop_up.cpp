/*
 * Holds the salesman's button and his popup, which leads from the welcome through the stall to the
 * prize. `Initialize` fills the screens from the controller, and a trade or a video comes back as
 * `OnTicketGained`, which moves the bar and rebuilds the reward view. When the event ends,
 * `OnEventEnd` grants the prize and dismisses the event at once. `CollectedRewards` then gathers
 * what was granted, including a bought upgrade, until `PresentPrize` shows it and closes the
 * popup.
 */
#include "audio/audio_manager.h"
#include "economy/rewards/tier_rewards_helper.h"
#include "events/recurring/salesman/salesman_offer_views.h"
#include "events/recurring/salesman/salesman_prize_views.h"
#include "events/recurring/salesman/traveling_salesman_events_controller.h"
#include "events/recurring/scheduler/event_views.h"
#include "menus/overlay/menu_overlay_controller.h"
#include "offers/bundles/iap_controller.h"
#include "services/ads/ad_controller.h"
#include "services/analytics/analytics_manager.h"
#include "ui/popups/pop_up_type.h"
#include "ui/popups/pop_ups_manager.h"

namespace Pellmar::RecurringEvents {

using Analytics::AnalyticsManager;
using Salesman = TravelingSalesmanEventsController;

class TravelingSalesmanFloatingButton : public EventFloatingButtonView {
  PELLMAR_CLASS(TravelingSalesmanFloatingButton, EventFloatingButtonView)

 private:
  Salesman& EventsController() const override { return *Salesman::Instance(); }
  int ParticlesToReceive() const override { return 0; }
  int Multiplier() const override { return 0; }

  Ref<TessivTmpUiText> Countdown() const override { return TimerText; }

  Ref<TessivTmpUiText> TimerText;

  PELLMAR_FIELDS(TimerText)
};

/// The salesman's welcome, his stall, and the end screen with the prize; its `EventAnimator` chooses among them.
class TravelingSalesmanPopUp : public EventPopUpView {
  PELLMAR_CLASS(TravelingSalesmanPopUp, EventPopUpView)

 public:
  using EventPopUpView::Initialize;
  void Initialize(const std::string& event_id, bool ftue) override;
  /// Each screen's animation has its own sound.
  void AppearSound() override {}
  void FTUESound() { AudioManager::PlaySFX(AudioConsts::UI_TRAVELLING_SALESMAN_START_POPUP); }
  void InProgressSound() { AudioManager::PlaySFX(AudioConsts::UI_TRAVELLING_SALESMAN_POPUP); }
  void BringTopBarUp() { MenuOverlayController::Instance()->BringTopBarUp(true); }

  void OpenInfo() { PopUpsManager::ShowPopUp(PopUpType::TravellingSalesmanInfo); }
  void FTUETapToContinue();
  void TryCollectExtraTicket();
  void NoThanksTicketsPrize();
  void ClaimPrize() { StartRoutine(PresentPrize()); }

  void TestEnd() { SetEventState(EventState::Finished); }
  void TestNewOffers();
  void TestResetTickets() { EventsController().ResetTickets(EventID); }

 private:
  Salesman& EventsController() const override { return *Salesman::Instance(); }
  void OnEnable() override;
  void OnDisable() override;
  void OnEventEnd() override;

  void SetOffers(const std::optional<Salesman::OffersData>& offers_data) const;
  void SetTickets(int ticket_tier) const;
  void OnTicketGained(const std::string& event_id, int tickets) const;
  void OnRewardedAdClosed(const Ads::RewardedAdInfo& info) const;
  void OnBundleGranted(const Offers::IAPData& bundle);
  void EndUpgradeOffer(bool taken);
  Routine PresentPrize();

  std::vector<Ref<TravelingSalesmanOfferView>> BuyOffers;
  Ref<TravelingSalesmanOfferView> SellOffer;
  Ref<TravellingSalesmanProgressView> ProgressView;
  Ref<TravellingSalesmanRewardsView> RewardsView;
  Ref<CorvaneButton> ExtraTicketButton;
  /// The bundle of the prize upgrade. It has no lines, since this popup grants the rewards.
  std::string UpgradeBundleID;

  // Granted already; kept only for the prize popup to show.
  std::vector<Reward> CollectedRewards;
  // True from the payout of a prize until the upgrade is bought or declined.
  bool upgrade_on_offer_ = false;

  PELLMAR_FIELDS(BuyOffers, SellOffer, ProgressView, RewardsView, ExtraTicketButton, UpgradeBundleID)
  PELLMAR_OPERATIONS(FTUESound, InProgressSound, BringTopBarUp, OpenInfo, FTUETapToContinue, TryCollectExtraTicket,
                     NoThanksTicketsPrize, ClaimPrize, TestEnd, TestNewOffers, TestResetTickets)
};

PELLMAR_REGISTER(TravelingSalesmanFloatingButton)
PELLMAR_REGISTER(TravelingSalesmanPopUp)

void TravelingSalesmanPopUp::OnEnable() {
  Base::OnEnable();
  Listen(EventsController().OnTicketGained, &Self::OnTicketGained);
  Listen(Offers::IAPController::Instance()->OnBundleGranted, &Self::OnBundleGranted);
}

void TravelingSalesmanPopUp::OnDisable() {
  // Searched for rather than taken from `Instance`, as the overlay may be gone by the time this
  // popup is disabled.
  if (const auto overlay = Scenes::Find<MenuOverlayController>()) overlay->BringTopBarUp(false);
}

void TravelingSalesmanPopUp::Initialize(const std::string& event_id, bool ftue) {
  // The base gets false whatever `ftue` is; the welcome is chosen by the animator's flag below.
  Base::Initialize(event_id, false);
  // Has to precede the rest of the stall's setup, since it makes the day's draw, without which the
  // trade counts are -1.
  SetOffers(EventsController().GetTodaysOffers(EventID));
  EventAnimator->SetBool("FTUE", ftue);
  SetTickets(EventsController().CurrentTier(EventID));
  ProgressView->Initialize(EventID);
  RewardsView->Initialize(EventID);
  ExtraTicketButton->SetButtonEnabled(EventsController().CanCollectExtraTicket(EventID), true);
}

void TravelingSalesmanPopUp::SetOffers(const std::optional<Salesman::OffersData>& offers_data) const {
  const Salesman::OffersData offers = offers_data.value_or(Salesman::OffersData());
  for (int index = 0; index < std::ssize(BuyOffers); ++index) {
    const auto* entry = Save::EntryAt(offers.PurchaseOffers, index);
    // A position without an entry is still initialized, with an empty id, so no offer from an
    // earlier draw stays on it.
    BuyOffers[index]->Initialize(EventID, entry != nullptr ? entry->OfferID : "", index);
  }
  SellOffer->Initialize(EventID, offers.SellingOffer.OfferID, 0);
}

void TravelingSalesmanPopUp::SetTickets(int ticket_tier) const {
  EventAnimator->SetInteger("TicketTier", ticket_tier);
  // With three prizes the ultimate index is 2, so tiers 0 and 1 leave the flag false.
  EventAnimator->SetBool("Ultimate", ticket_tier >= Salesman::UltimateTierIndex(EventID));
}

void TravelingSalesmanPopUp::OnTicketGained(const std::string& /*event_id*/, int /*tickets*/) const {
  ProgressView->OnTicketAdded();
  // Runs at once, while the bar waits for the flying ticket or its fallback.
  RewardsView->RefreshRewards();
}

void TravelingSalesmanPopUp::FTUETapToContinue() {
  const Ref<PopUp> info = PopUpsManager::ShowPopUp(PopUpType::TravellingSalesmanInfo);
  // If the info popup is refused, the welcome stays and can be tapped again.
  if (!info) return;
  info->OnClosed.Subscribe(this, [this](const Ref<PopUp>& closed) {
    // Lets the info popup trigger "Skip" only once, when it closes.
    closed->OnClosed.Unsubscribe(this);
    EventAnimator->SetTrigger("Skip");
  });
}

void TravelingSalesmanPopUp::TryCollectExtraTicket() {
  Ads::AdController& ads = *Ads::AdController::Instance();
  // A video that was not earned leaves its subscription behind; without this, the next one would
  // be handled twice.
  ads.OnRewardedAdClosed.Unsubscribe(this);
  ads.OnRewardedAdClosed.Subscribe(this, &Self::OnRewardedAdClosed);
  ads.ShowRewardVideo({.RewardedAdType = RewardedAdType::TravelingSalesman});
}

void TravelingSalesmanPopUp::OnRewardedAdClosed(const Ads::RewardedAdInfo& info) const {
  if (!info.Earned(RewardedAdType::TravelingSalesman)) return;
  Ads::AdController::Instance()->OnRewardedAdClosed.Unsubscribe(this);
  // The controller checks the day again, so a second video on the same day adds no ticket.
  EventsController().TryCollecteExtraTicket(EventID);
  AnalyticsManager::LogTravellingSalesmanExtraTicket(EventsController().Tickets(EventID));
  ExtraTicketButton->SetButtonEnabled(false, true);
}

void TravelingSalesmanPopUp::OnEventEnd() {
  Salesman& salesman = EventsController();
  // Emptied first, so that rewards of an earlier ending are not shown again.
  CollectedRewards.clear();
  AnalyticsManager::LogTravellingSalesmanComplete(salesman.Tickets(EventID));
  const TicketPrize* prize = salesman.TryCollectTicketPrize(EventID);
  // Now rather than on closing, or a quit on the end screen would have the prize paid again.
  if (GetEventState() == EventState::Finished) salesman.DismissEvent(EventID);
  upgrade_on_offer_ = prize != nullptr;
  if (prize != nullptr) Rewards::TierRewardsHelper::AddRewards(CollectedRewards, prize->Rewards);
}

void TravelingSalesmanPopUp::OnBundleGranted(const Offers::IAPData& bundle) {
  // Other purchases raise the same event, and the flag allows one upgrade for each payout.
  if (bundle.ID != UpgradeBundleID || !upgrade_on_offer_) return;
  // The last prize exists here: the flag is set only after a prize was found in the same config.
  // It comes on top of the prize already paid, even if that was the last one too.
  Rewards::TierRewardsHelper::AddRewards(CollectedRewards, Salesman::CollectExtraLastPrize(EventID)->Rewards);
  AudioManager::PlaySFX(AudioConsts::UI_TRAVELLING_SALESMAN_REWARD_UPGRADE);
  EndUpgradeOffer(true);
}

void TravelingSalesmanPopUp::NoThanksTicketsPrize() {
  AudioManager::PlaySFX(AudioConsts::UI_TRAVELLING_SALESMAN_NO_THANKS);
  EndUpgradeOffer(false);
}

void TravelingSalesmanPopUp::EndUpgradeOffer(bool taken) {
  // Cleared on both ways out, so a bundle granted after the choice adds nothing.
  upgrade_on_offer_ = false;
  // Set before the trigger, so that the transition it starts already sees the choice.
  EventAnimator->SetBool("Upgrade", taken);
  EventAnimator->SetTrigger("Skip");
}

Routine TravelingSalesmanPopUp::PresentPrize() {
  // Keeps a second tap from starting this routine again while the chest opens.
  InputLocked(true);
  RewardsView->ClaimRewards();
  // Waits for the chest's animation to call `OnClaim`. `ClaimRewards` has to run before it, since
  // it clears the flag that an earlier claim may have left set.
  co_await Until([this] { return RewardsView->Claimed(); });
  const auto prize = PopUpsManager::ShowPopUp<TravellingSalesmanPrizePopUp>();
  if (!prize) {
    // The prize is paid already; without its popup the end screen still closes.
    Log::Error("<{0}>: The prize popup was refused", ClassName());
    InputLocked(false);
    Close();
    co_return;
  }
  prize->Initialize(CollectedRewards);
  // This popup stays open beneath the prize and closes along with it.
  prize->OnClosed.Subscribe(this, [this](const Ref<PopUp>& closed) {
    closed->OnClosed.Unsubscribe(this);
    Close();
  });
}

void TravelingSalesmanPopUp::TestNewOffers() {
  // Forces a new draw, which is saved as the day's offers and not just shown.
  SetOffers(EventsController().GetTodaysOffers(EventID, true));
  SetTickets(EventsController().CurrentTier(EventID));
}

}  // namespace Pellmar::RecurringEvents
