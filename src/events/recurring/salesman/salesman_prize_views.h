#pragma once

#include "economy/rewards/reward_view.h"
#include "economy/rewards/simple_reward_view.h"
#include "effects/particle_receivers.h"
#include "ui/widgets/cv_progress_bar.h"

namespace Pellmar::RecurringEvents {

/// Shows the prize that the tickets have reached, its chest, and the ultimate prize.
class SalesmanPrizesView : public Component {
  PELLMAR_CLASS(SalesmanPrizesView, Component)

 public:
  virtual void Initialize(const std::string& event_id);
  void RefreshChest();

 protected:
  /// For the tickets there are now.
  void SetRewards();

  std::string EventID;
  int CurrentTier = -1;

 private:
  void FillRow(const Ref<Node>& row, int tier) const;

  Template<Rewards::SimpleRewardView> RewardPrefab;
  /// One for each prize.
  std::vector<Ref<Node>> CurrentChest;
  Ref<Node> UltimateRewardsParent;
  /// Its parent is hidden while there is no prize.
  Ref<Node> CurrentRewardsParent;

  PELLMAR_FIELDS(RewardPrefab, CurrentChest, UltimateRewardsParent, CurrentRewardsParent)
  PELLMAR_OPERATIONS(RefreshChest)
};

/// The ticket bar, which is full at the ultimate prize.
class TravellingSalesmanProgressView : public SalesmanPrizesView {
  PELLMAR_CLASS(TravellingSalesmanProgressView, SalesmanPrizesView)

 public:
  void Initialize(const std::string& event_id) override;
  /// Flies a ticket to the bar.
  void OnTicketAdded();
  void ToggelRewards();

 private:
  void OnEnable() override;

  void InitializeBarSections(int max_tickets, const std::vector<int>& sections);
  void ShootTicket() const;
  void OnTicketCollided(int count, const Ref<Node>& source);
  void RefreshProgressBar();
  void UpgradeRewards() const;

  Ref<ParticlesController> TicketParticleController;
  Ref<ParticlesTriggerController> TicketColliderController;
  Ref<Animator> TicketAnimator;
  float TicketDelay = 0;
  /// The bar moves this long after the ticket's start even if it never arrives.
  float WaitForTicketDelay = 0;
  Ref<CvProgressBar> TicketProgressBar;
  Template<Image> BarSectionPrefab;
  Ref<Node> BarSectionsParent;

  std::vector<Ref<Image>> SectionDeviders;
  RoutineHandle WaitForTicketCoroutine;

  PELLMAR_FIELDS(TicketParticleController, TicketColliderController, TicketAnimator, TicketDelay, WaitForTicketDelay,
                 TicketProgressBar, BarSectionPrefab, BarSectionsParent)
  PELLMAR_OPERATIONS(ToggelRewards)
};

/// The chest of the end screen.
class TravellingSalesmanRewardsView : public SalesmanPrizesView {
  PELLMAR_CLASS(TravellingSalesmanRewardsView, SalesmanPrizesView)

 public:
  void RefreshRewards() { Initialize(EventID); }
  /// Opens the chest, whose animation ends in `OnClaim`.
  void ClaimRewards();
  void OnClaim() { IsClaimed = true; }
  bool Claimed() const { return IsClaimed; }

 private:
  bool IsClaimed = false;

  PELLMAR_OPERATIONS(OnClaim)
};

class TravellingSalesmanPrizePopUp : public Rewards::RewardsOverlay {
  PELLMAR_CLASS(TravellingSalesmanPrizePopUp, Rewards::RewardsOverlay)
};

}  // namespace Pellmar::RecurringEvents
