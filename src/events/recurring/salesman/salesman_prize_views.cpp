/*
 * Shows the prize of the current ticket count beside the ultimate one, and animates the bar as
 * tickets arrive. `Initialize` stores the event id and the tier, and the later refreshes work from
 * these two. A gained ticket goes from `OnTicketAdded` through `ShootTicket` to
 * `RefreshProgressBar`, which either the particle's hit or a timer reaches. Only there is the
 * stored tier compared with the controller's, so the prize row changes along with the bar.
 */
#include "events/recurring/salesman/salesman_prize_views.h"

#include "audio/audio_manager.h"
#include "core/extensions/scene_object_extensions.h"
#include "events/recurring/salesman/traveling_salesman_events_controller.h"

namespace Pellmar::RecurringEvents {
namespace {

using Salesman = TravelingSalesmanEventsController;

}  // namespace

PELLMAR_REGISTER(SalesmanPrizesView)
PELLMAR_REGISTER(TravellingSalesmanProgressView)
PELLMAR_REGISTER(TravellingSalesmanRewardsView)
PELLMAR_REGISTER(TravellingSalesmanPrizePopUp)

void SalesmanPrizesView::Initialize(const std::string& event_id) {
  EventID = event_id;
  SetRewards();
  RefreshChest();
}

void SalesmanPrizesView::SetRewards() {
  CurrentTier = Salesman::Instance()->CurrentTier(EventID);
  CurrentRewardsParent->Parent()->SetActive(CurrentTier >= 0);
  FillRow(CurrentRewardsParent, CurrentTier);
  FillRow(UltimateRewardsParent, Salesman::UltimateTierIndex(EventID));
}

void SalesmanPrizesView::FillRow(const Ref<Node>& row, int tier) const {
  // Cleared before the lookup, so a tier without a prize, such as -1, leaves an empty row rather
  // than the old prize.
  SceneObjectExtensions::ClearChildrenImmediate(*row);
  const TicketPrize* prize = Salesman::GetTicketPrize(EventID, tier);
  if (prize == nullptr) return;
  for (const Reward& reward : prize->Rewards) RewardPrefab.Instantiate(row)->Initialize(reward);
}

void SalesmanPrizesView::RefreshChest() {
  SceneObjectExtensions::ActivateAtIndex(CurrentChest, CurrentTier);
}

void TravellingSalesmanProgressView::OnEnable() {
  Listen(TicketColliderController->OnParticlesEnter, &Self::OnTicketCollided);
}

void TravellingSalesmanProgressView::Initialize(const std::string& event_id) {
  Base::Initialize(event_id);
  const int full_mark = Salesman::LastTierTickets(EventID);
  TicketProgressBar->SetProgressBarFill(Salesman::Instance()->Tickets(EventID), full_mark, true);
  InitializeBarSections(full_mark, Salesman::TierSections(EventID));
}

void TravellingSalesmanProgressView::InitializeBarSections(int max_tickets, const std::vector<int>& sections) {
  if (max_tickets <= 0) return;
  // The first and the last section get no divider: lowest counts of 1, 5 and 10 give a single one,
  // at 5 / 10 = 0.5 of the bar.
  for (std::size_t tier = 1; tier + 1 < sections.size(); ++tier) {
    // Dividers are kept by position, so a second `Initialize` moves those that exist and adds only
    // what is lacking.
    if (SectionDeviders.size() < tier) SectionDeviders.push_back(BarSectionPrefab.Instantiate(BarSectionsParent));
    Node& divider = SectionDeviders[tier - 1]->GetNode();
    const float place = static_cast<float>(sections[tier]) / static_cast<float>(max_tickets);
    divider.Box().SetAnchoredPosition(
        TicketProgressBar->GetPositionInBar(place, divider, *TicketProgressBar->MainProgressbar));
  }
}

void TravellingSalesmanProgressView::OnTicketAdded() {
  After(TicketDelay, [this] { ShootTicket(); });
  WaitForTicketCoroutine.Stop();
  // Each ticket restarts this one fallback, while the shots already scheduled still fly.
  WaitForTicketCoroutine = After(TicketDelay + WaitForTicketDelay, [this] { RefreshProgressBar(); });
}

void TravellingSalesmanProgressView::ShootTicket() const {
  TicketAnimator->SetTrigger("Add");
  TicketParticleController->Emit(1);
  AudioManager::PlaySFX(AudioConsts::UI_TRAVELLING_SALESMAN_TICKET_ANIMATION);
}

void TravellingSalesmanProgressView::OnTicketCollided(int /*count*/, const Ref<Node>& /*source*/) {
  // Without the stop, the fallback would animate the bar and play its sound a second time.
  WaitForTicketCoroutine.Stop();
  RefreshProgressBar();
}

void TravellingSalesmanProgressView::RefreshProgressBar() {
  const Salesman& salesman = *Salesman::Instance();
  TicketProgressBar->SetProgressBarFill(salesman.Tickets(EventID), Salesman::LastTierTickets(EventID), false);
  TicketProgressBar->AddAnimation();
  AudioManager::PlaySFX(AudioConsts::UI_TRAVELLING_SALESMAN_BAR_INCREASE);
  // `SetRewards` stores the new tier, so the upgrade plays once for each change.
  if (salesman.CurrentTier(EventID) == CurrentTier) return;
  SetRewards();
  UpgradeRewards();
}

void TravellingSalesmanProgressView::UpgradeRewards() const {
  Get<Animator>()->SetTrigger("Upgrade");
  Get<Animator>()->SetBool("Show", true);
}

void TravellingSalesmanProgressView::ToggelRewards() {
  Get<Animator>()->SetBool("Show", !Get<Animator>()->GetBool("Show"));
}

void TravellingSalesmanRewardsView::ClaimRewards() {
  // Reset before the animation, which sets it again through `OnClaim`.
  IsClaimed = false;
  Get<Animator>()->SetTrigger("Open");
  AudioManager::PlaySFX(AudioConsts::UI_TRAVELLING_SALESMAN_OPEN_CHEST);
}

}  // namespace Pellmar::RecurringEvents
