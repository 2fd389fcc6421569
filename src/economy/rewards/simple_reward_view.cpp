/*
 * Shows a reward's icon, amount and colour, and plays its flight when it is collected.
 * `SimpleRewardView` fills its widgets and hands the reward to `SimpleRewardVFX`, which must have
 * it before an effect starts, because the reward's type decides where the particles fly.
 */
#include "economy/rewards/simple_reward_view.h"

#include "core/extensions/color_extensions.h"
#include "core/extensions/ui_extensions.h"
#include "economy/rewards/gain_counter.h"
#include "economy/rewards/tier_reward_controller.h"

namespace Pellmar::Rewards {

using namespace TierRewardController;

PELLMAR_REGISTER(SimpleRewardVFX)
PELLMAR_REGISTER(SimpleRewardView)

void SimpleRewardVFX::OnCreate() {
  Base::OnCreate();
  // Saved once, before any flight, because `AimAtCounter` overwrites `Seek`.
  if (ParticlesController) authored_seek_ = ParticlesController->ParticleSystem().Seek;
}

void SimpleRewardVFX::Initialize(const Reward& reward) {
  reward_ = reward;
  if (ParticlesController) ParticlesController->SetUISprite(GetIcon(reward.RewardType));
  if (AmmountFeedbackEffect) AmmountFeedbackEffect->Init(GetRewardQuantityString(reward));
}

void SimpleRewardVFX::StartEffect(float time) {
  // Aiming comes before the base effect starts, so that the particles have their target from the
  // outset.
  AimAtCounter();
  Base::StartEffect(time);
  if (AmmountFeedbackEffect) AmmountFeedbackEffect->Replay();
}

void SimpleRewardVFX::PlayOneShot(int /*count*/) {
  // Leaving early also means that no counter is taken for a burst that cannot play.
  if (!ParticlesController) return;
  AimAtCounter();
  ParticlesController->PlayOneShot();
}

void SimpleRewardVFX::AimAtCounter() const {
  if (!ParticlesController) return;
  std::string& seek = ParticlesController->ParticleSystem().Seek;
  // Every branch assigns `seek`, since an earlier flight may have left "Gain" in it. A matching
  // counter wins over everything, even over a template that has no target of its own.
  if (const Ref<GainCounter> counter = GainCounter::For(reward_.RewardType, GetNode())) {
    seek = GainCounter::Group;
    counter->Receive(reward_);
  } else if (authored_seek_.empty()) {
    // The template lets the icon rise and fade where it is.
    seek.clear();
  } else if (reward_.RewardType == RewardType::Coins) {
    seek = "Coins";
  } else if (reward_.RewardType == RewardType::Lives_Count || reward_.RewardType == RewardType::Lives_Infinite) {
    seek = "Lives";
  } else {
    seek = authored_seek_;
  }
}

void SimpleRewardView::Initialize(const Reward& reward) {
  // Computed once, as all the coloured images share it.
  const float hue = ColorExtensions::Hue(GetRewardColor(reward.RewardType));
  for (const auto& icon : Icons) icon->Sprite = GetIcon(reward.RewardType);
  for (const auto& counter : Counters) counter->SetText(GetRewardQuantityString(reward));
  for (const auto& image : ColoredImages) ImageExtensions::SetHue(*image, hue, true);
  if (RewardVFX) RewardVFX->Initialize(reward);
}

void SimpleRewardView::Collected() {
  if (RewardVFX) RewardVFX->StartEffect();
}

void SimpleRewardView::ShootCollected() {
  if (RewardVFX) RewardVFX->PlayOneShot();
}

}  // namespace Pellmar::Rewards
