#include "economy/rewards/simple_reward_view.h"

#include "core/extensions/color_extensions.h"
#include "core/extensions/ui_extensions.h"
#include "economy/rewards/tier_reward_controller.h"

namespace Pellmar::Rewards {

using namespace TierRewardController;

PELLMAR_REGISTER(SimpleRewardVFX)
PELLMAR_REGISTER(SimpleRewardView)

void SimpleRewardVFX::Initialize(const Reward& reward) {
  if (ParticlesController) ParticlesController->SetUISprite(GetIcon(reward.RewardType));
  if (AmmountFeedbackEffect) AmmountFeedbackEffect->Init(GetRewardQuantityString(reward));
}

void SimpleRewardVFX::StartEffect(float time) {
  Base::StartEffect(time);
  if (AmmountFeedbackEffect) AmmountFeedbackEffect->Replay();
}

void SimpleRewardVFX::PlayOneShot(int /*count*/) {
  if (ParticlesController) ParticlesController->PlayOneShot();
}

void SimpleRewardView::Initialize(const Reward& reward) {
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
