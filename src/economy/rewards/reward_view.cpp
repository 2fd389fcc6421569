/*
 * Shows won rewards and sends them off when they are hidden. `Initialize` writes the label and
 * stores the reward, and `Hide` uses that stored reward to redirect the particles to a matching
 * `GainCounter` before it triggers the animation. `RewardsOverlay` spawns one view per reward and
 * hides them all as it closes.
 */
#include "economy/rewards/reward_view.h"

#include "audio/audio_manager.h"
#include "economy/rewards/gain_counter.h"
#include "economy/rewards/tier_reward_controller.h"
#include "economy/rewards/tier_rewards_helper.h"

namespace Pellmar::Rewards {

PELLMAR_REGISTER(RewardView)
PELLMAR_REGISTER(CoinsRewardView)
PELLMAR_REGISTER(SeasonalRewardView)
PELLMAR_REGISTER(RewardsOverlay)

Ref<RewardView> RewardView::Initialize(float quantity, RewardCategory category, bool play_sfx) {
  PlaySFX = play_sfx;
  // Drops a hide that was left pending, or the view would fly off when next enabled.
  HideOnAwake = false;
  // Kept because `Hide` takes no arguments, yet the counter needs the whole reward.
  gained_.RewardType = Type;
  gained_.Category = category;
  gained_.Quantity = quantity;
  switch (category) {
    case RewardCategory::Quantity:
      Count->SetText(fmt::format("{}", quantity));
      break;
    case RewardCategory::Time:
      // Plain minutes: 90 shows as "90m".
      Count->SetText(fmt::format("{0}m", quantity));
      break;
    case RewardCategory::Multiplier:
      Count->SetText(fmt::format("{0}x", quantity));
      break;
  }
  if (Name) {
    const bool named = TierRewardsHelper::IsNewToPlayer(Type);
    Name->SetActive(named);
    if (named) Name->SetTextByKey(std::string(TierRewardsHelper::NameKey(Type)));
  }
  return this;
}

void RewardView::OnEnable() {
  if (HideOnAwake) PlayHide(false);
}

void RewardView::Hide() {
  // `OnEnable` reads this flag and plays the hide then, not instantly.
  if (!GetNode().IsActive()) HideOnAwake = true;
  PlayHide(true);
}

void RewardView::PlayHide(bool instant) const {
  // The target is set before the animation is triggered.
  AimAtCounter();
  Get<Animator>()->SetBool("Instant", instant);
  Get<Animator>()->SetTrigger("Hide");
}

void RewardView::AimAtCounter() const {
  // An inactive view flies when it is next enabled.
  if (!GetNode().IsActive()) return;
  const Ref<Node> flight = GetNode().Find("Flight");
  // The particles are looked up before the counter, because `GainCounter::For` is followed by
  // `Receive`, which takes the counter for this frame. A view with nothing to fly must not use one
  // up.
  const Ref<ParticleSystem> particles = flight ? flight->Get<ParticleSystem>() : nullptr;
  if (!particles) return;
  const Ref<GainCounter> counter = GainCounter::For(Type, GetNode());
  if (!counter) return;
  particles->Seek = GainCounter::Group;
  counter->Receive(gained_);
}

void RewardView::CollideSound() const {
  if (PlaySFX) AudioManager::PlaySFX(AudioConsts::UI_BOOSTER_FALLING_TO_LEVEL_BUTTON);
}

Ref<RewardView> CoinsRewardView::Initialize(float quantity, RewardCategory category, bool /*play_sfx*/) {
  // Coins play their sound whatever the caller asked for.
  Base::Initialize(quantity, category, true);
  EconomySystemVFX->SetValue(static_cast<int>(quantity));
  return this;
}

void SeasonalRewardView::Init(const Asset<Sprite>& picture, Color color) {
  Image->Sprite = UIParticleSystem->Sprite = picture;
  for (const auto& image : ColoredImages) image->Color = color;
}

void RewardsOverlay::Initialize(const std::vector<Reward>& rewards) {
  // Views from an earlier call go first, so calling this again replaces the rewards.
  RewardsParent->DestroyChildren();
  RewardViews.clear();
  for (const Reward& reward : rewards) {
    // A type without a template gives no view, so the list may be shorter than `rewards`.
    if (const Ref<RewardView> view = SpawnRewardView(reward, RewardsParent)) RewardViews.push_back(view);
  }
}

void RewardsOverlay::Close() {
  // The list is emptied as it is read, so a second `Close` does not hide the same views again.
  for (const Ref<RewardView>& view : std::exchange(RewardViews, {})) view->Hide();
  Base::Close();
}

Ref<RewardView> SpawnRewardView(const Reward& reward, Ref<Node> parent, bool play_sfx) {
  const Template<RewardView> source = TierRewardController::GetRewardView(reward.RewardType);
  // `Initialize` is virtual, so a coins template also sets up its own effect here.
  return source ? source.Instantiate(parent)->Initialize(reward.Quantity, reward.Category, play_sfx) : nullptr;
}

}  // namespace Pellmar::Rewards
