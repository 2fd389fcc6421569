/*
 * Drives the bonus tag's animator from two flags, shown and claiming. Show, Hide and Claim change
 * the flags and end in Animate, which turns them into a single trigger, with a claim taking
 * precedence. The claim animation reports back through Claimed, which releases whatever was put
 * off meanwhile.
 */
#include "offers/firsttry/first_try_reward_view.h"

#include "engine/animation/animator.h"
#include "tutorial/ftue_controller.h"

namespace Pellmar::Offers {

PELLMAR_REGISTER(FirstTryRewardView)

void FirstTryRewardView::Refresh(int reward_amount, Color background_color, bool is_active, bool initialize_coins_vfx) {
  if (!is_active) return;
  if (claiming_) {
    // The arguments are bound by value, and a later active refresh replaces this one, so the
    // newest wins.
    after_claim_ = std::bind_front(&Self::Refresh, this, reward_amount, background_color, true, initialize_coins_vfx);
    return;
  }
  if (initialize_coins_vfx) InitializeCoinsVFX(reward_amount);
  BackgroundColor->Color = background_color;
  for (const Ref<Text>& text : RewardAmountTextMeshes) text->SetNumber(reward_amount);
}

void FirstTryRewardView::SetShown(bool shown) {
  shown_ = shown;
  if (!claiming_) Animate();
}

void FirstTryRewardView::Claim() {
  shown_ = false;
  claiming_ = true;
  Animate();
}

void FirstTryRewardView::Claimed() {
  claiming_ = false;
  // The flag is already down here, so the stored refresh runs through instead of storing itself
  // again.
  if (const Action refresh = std::exchange(after_claim_, {})) refresh();
  Animate();
}

void FirstTryRewardView::OnUpdate() {
  // Only a claim is held, so only one that plays, or has just been let go, looks for a tip.
  if (!claiming_ && !held_) return;
  const bool held = claiming_ && FTUE::FTUEController::Instance()->IsAnyFTUEShowing();
  if (held == held_) return;
  held_ = held;
  Get<Animator>()->Speed = held ? 0 : 1;
}

void FirstTryRewardView::ResetAllTriggers() {
  shown_ = claiming_ = false;
  after_claim_ = {};
  Get<Animator>()->ResetAllTriggers();
}

void FirstTryRewardView::Animate() const {
  Animator& animator = *Get<Animator>();
  animator.ResetAllTriggers();
  if (claiming_) return animator.SetTrigger("Claim");
  animator.SetTrigger(shown_ ? "Show" : "Hide");
}

}  // namespace Pellmar::Offers
