/*
 * Keeps a list of the enabled counters and matches each claim to one of them. A claiming view
 * first calls `For`, which searches that list for a free counter on the claimer's own screen, and
 * then `Receive`, which shows the old count and starts the animation. The animation later calls
 * `CountUp`, which puts up the text that `Receive` prepared.
 */
#include "economy/rewards/gain_counter.h"

#include <algorithm>
#include <vector>

#include "economy/coins/economy_system_controller.h"
#include "economy/lives/lives_system_controller.h"
#include "economy/rewards/tier_reward_controller.h"
#include "economy/rewards/tier_rewards_helper.h"
#include "engine/animation/animator.h"
#include "gameplay/powerups/power_ups_controller.h"
#include "ui/popups/pop_up.h"
#include "ui/tabs/tab_view.h"

namespace Pellmar::Rewards {
namespace {

// Raw pointers in the order of enabling. `OnEnable` and `OnDisable` must stay paired, or a pointer
// here would outlive its counter.
std::vector<GainCounter*>& Shown() {
  static std::vector<GainCounter*> shown;
  return shown;
}

/// The popup or, outside any, the page that holds the node.
const Component* ScreenOf(const Node& node) {
  // The popup is tried first, so a popup inside a page counts as a screen of its own.
  if (const Ref<PopUp> popup = node.GetInParents<PopUp>()) return popup.Get();
  const Ref<TabView> page = node.GetInParents<TabView>();
  return page ? page.Get() : nullptr;
}

bool IsCurrency(RewardType type) {
  return type == RewardType::Coins || type == RewardType::Lives_Count || type == RewardType::Lives_Infinite;
}

/// How many the player has now, where a count of the kind is kept.
std::optional<int> Owned(RewardType type) {
  if (type == RewardType::Coins) return Economy::EconomySystemController::Instance()->GetCurrency(Currency::Coins);
  if (type == RewardType::Lives_Count) return Gameplay::LivesSystemController::Instance()->Lives();
  if (TierRewardsHelper::IsPowerUpOrBooster(type))
    return Gameplay::PowerUpsController::Instance()->GetPowerUpInventory(TierRewardsHelper::ToPowerUp(type));
  return std::nullopt;
}

}  // namespace

PELLMAR_REGISTER(GainCounter)

Ref<GainCounter> GainCounter::For(RewardType type, const Node& from) {
  const Component* screen = ScreenOf(from);
  // The latest shown is the one in front.
  const auto found = std::find_if(Shown().rbegin(), Shown().rend(), [&](const GainCounter* counter) {
    // Coins and lives pass over a counter without `TakesCurrencies`. `Receive` marks the counter
    // as taken, so a second claim in the same frame gets another one or none.
    return (!IsCurrency(type) || counter->TakesCurrencies) && !counter->TakenThisFrame() &&
           ScreenOf(counter->GetNode()) == screen;
  });
  return found != Shown().rend() ? Ref<GainCounter>(*found) : Ref<GainCounter>();
}

void GainCounter::Receive(const Reward& reward) {
  Icon->Sprite = TierRewardController::GetIcon(reward.RewardType);
  const std::optional<int> owned = Owned(reward.RewardType);
  // The gain is already in `owned`, so it is subtracted: 7 owned after a gain of 3 shows "4" and
  // lands on "7". A timed reward cannot be subtracted from a count, so it starts blank and lands
  // on its own quantity.
  const bool counted = owned && reward.Category == RewardCategory::Quantity;
  Count->SetText(counted ? std::to_string(std::max(0, *owned - reward.Count())) : "");
  counted_ = counted ? std::to_string(*owned) : TierRewardController::GetRewardQuantityString(reward);
  Get<Animator>()->SetTrigger("Gain");
  received_frame_ = Clock::FrameCount();
}

bool GainCounter::TakenThisFrame() const {
  return received_frame_ == Clock::FrameCount();
}

void GainCounter::CountUp() {
  Count->SetText(counted_);
}

void GainCounter::OnEnable() {
  Shown().push_back(this);
}

void GainCounter::OnDisable() {
  // This must happen on every disable, since `For` reads through each pointer in the list.
  std::erase(Shown(), this);
}

}  // namespace Pellmar::Rewards
