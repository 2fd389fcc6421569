/*
 * Fills a contestant's row with score, place, profile and rewards, and keeps the player's own row
 * in step with later profile edits. The row hands the profile to its data view and the rewards to
 * a rewards view, which passes them on slot by slot. Whether the row is the player's own decides
 * its button, its animator flag and its subscription to profile updates. The dropdown has no flag
 * of its own: it is open while its node is active.
 */
#include "contests/views/contest_view.h"

#include "audio/audio_manager.h"
#include "contests/players/player_data_system_controller.h"
#include "contests/views/player_profile_pop_up.h"
#include "economy/rewards/tier_reward_controller.h"

namespace Pellmar::Contest {

PELLMAR_REGISTER(ContestRewardView)
PELLMAR_REGISTER(ContestRewardsView)
PELLMAR_REGISTER(ContestView)

void ContestRewardView::Initialize(const Reward& reward) {
  if (Icon) Icon->Sprite = Rewards::TierRewardController::GetIcon(reward.RewardType, true);
  if (Quantity) Quantity->SetText(Rewards::TierRewardController::GetRewardQuantityString(reward));
}

void ContestRewardsView::Initialize(const Contest::ContestRewards& contest_rewards) {
  // The shorter list sets the count: 3 slots and 5 rewards fill 3 slots.
  for (std::size_t i = 0; i < std::min(ContestRewards.size(), contest_rewards.TierRewards.size()); ++i) {
    if (ContestRewards[i]) ContestRewards[i]->Initialize(contest_rewards.TierRewards[i]);
  }
}

bool ContestView::Initialize(const PlayerData& player_data, float score, int place, const ContestRewards* rewards) {
  // The cast drops the fraction, so 12.9 shows as 12.
  if (ScoreText) ScoreText->SetText(std::to_string(static_cast<int>(score)));
  if (PlaceText) PlaceText->SetText(std::to_string(place + 1));
  if (PlayerDataView) PlayerDataView->Initialize(player_data);
  has_rewards_ = rewards != nullptr;
  if (ContestRewardView && has_rewards_) ContestRewardView->Initialize(*rewards);
  const bool self = Player::PlayerDataHelper::IsSelf(player_data.PlayerTag);
  SetPlace(place);
  SetSetlf(self);
  return self;
}

void ContestView::SetPlace(int place) const {
  if (Animator()) Animator()->SetInteger("Place", place);
}

void ContestView::SetSetlf(bool self) {
  SetButtonEnabled(self, false);
  SetAnimatorFlag("Self", self);
  Event<>& updated = Player::PlayerDataSystemController::Instance()->OnSelfUpdate;
  // A row can be initialized again for another contestant, so one that is not the player's gives
  // up any earlier subscription.
  self ? Listen(updated, &ContestView::OnSelfUpdate) : updated.Unsubscribe(this);
}

void ContestView::OnSelfUpdate() {
  if (PlayerDataView) PlayerDataView->ShowSelf();
}

void ContestView::OnDisable() {
  // Skips SetRewardsDropdown, so hiding a row folds its rewards without a sound or an event.
  if (ContestRewardView) ContestRewardView->SetActive(false);
  Base::OnDisable();
}

void ContestView::OnRewardViewClicked() {
  if (ContestRewardView && has_rewards_) SetRewardsDropdown(!ContestRewardView->GetNode().IsActiveSelf());
}

void ContestView::SetRewardsDropdown(bool active) {
  if (!ContestRewardView) return;
  // Closing a closed dropdown is silent, though the event below is still raised.
  if (active != ContestRewardView->GetNode().IsActiveSelf())
    AudioManager::PlaySFX(active ? AudioConsts::UI_CHESTS_DROP_DOWN_OPEN : AudioConsts::UI_CHESTS_DROP_DOWN_CLOSE);
  ContestRewardView->SetActive(active);
  OnDropdownActivate(this, active);
}

void ContestView::OnButtonClick() {
  Base::OnButtonClick();
  Player::PlayerProfilePopUp::Open();
}

}  // namespace Pellmar::Contest
