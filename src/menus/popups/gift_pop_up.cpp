/*
 * Runs the gift box from the first tap to the flight of its rewards. Enabling resets the box,
 * `Init` then fills it with reward views, and taps move it through closed, opening and opened
 * until `Close` plays the hiding animation. `hiding_` makes everything after the first `Close` a
 * no-op, and disabling destroys the views.
 */
#include "menus/popups/gift_pop_up.h"

#include "audio/audio_manager.h"
#include "audio/haptics_controller.h"
#include "economy/coins/economy_system_view.h"
#include "economy/rewards/reward_view.h"
#include "ui/input/system_back.h"
#include "ui/tabs/tab_controller.h"

namespace Pellmar::PopUps {

PELLMAR_REGISTER(GiftPopUp)

void GiftPopUp::OnEnable() {
  ResetGift();
  // The back key waits for the animation of the opened box to allow it.
  hiding_ = InputEnabled = SystemBackButton = false;
  Listen(Get<SystemBackHandler>()->OnSystemBack, &PopUp::OnSystemBackHandler);
  Listen(TapButton->Clicked, &GiftPopUp::OnTapped);
}

// Left until the next show, the old views would wake up with it and play their effects again.
void GiftPopUp::OnDisable() {
  // Emptying the member also lets the next `Init` recognise its first view.
  for (const auto& view : std::exchange(RewardViews, {})) {
    if (view) view->GetNode().Destroy();
  }
}

Ref<GiftPopUp> GiftPopUp::Init(std::vector<Reward> tier_rewards, std::string reason) {
  Rewards = std::move(tier_rewards);
  Reason = std::move(reason);
  for (const Reward& reward : Rewards) {
    const auto view = Pellmar::Rewards::SpawnRewardView(reward, RewardedPowerUpsTransform);
    if (!view) continue;
    // Only the first view created plays its sound, so several rewards do not sound together. A
    // reward without a view is passed over and does not use up that turn.
    view->SetPlaySFX(RewardViews.empty());
    RewardViews.push_back(view);
  }
  return Color(DefaultColor);
}

Ref<GiftPopUp> GiftPopUp::Color(Engine::Color color) {
  for (const Ref<Image>& image : ColoredImages) image->Color = color;
  return this;
}

void GiftPopUp::OnTapped() {
  if (hiding_) return;
  switch (CurrentState) {
    case State::Closed:
      CurrentState = State::Opening;
      return PopUpAnimator->Play(GIFT_OPEN);
    case State::Opening:
      // A tap during the opening skips to the opened picture; putting the box away then takes one
      // more tap.
      GiftOpened();
      return PopUpAnimator->Play(GIFT_OPENED);
    case State::Opened:
      // Cleared before closing, so the tab controller no longer counts a gift as being collected
      // while the rewards fly.
      TabController::Instance()->IsCollectingGift = false;
      return Close();
  }
}

void GiftPopUp::ResetGift() {
  CurrentState = State::Closed;
  PopUpAnimator->Rebind();
}

void GiftPopUp::Close() {
  // A second call must not play the animation or hide the views again.
  if (std::exchange(hiding_, true)) return;
  Economy::EconomySystemView::CatchUp(Currency::Coins);
  // Its overlay fades as the rewards fly off.
  UncoverThoseBehind();
  PopUpAnimator->Play(GIFT_HIDE);
  for (const auto& view : RewardViews) view->Hide();
}

void GiftPopUp::AppearSound() {
  AudioManager::PlaySFX(AudioConsts::GIFT_APPEAR);
}

void GiftPopUp::OpenSound() {
  AudioManager::PlaySFX(AudioConsts::GIFT_OPEN);
  HapticsController::PlayVibration(HapticPreset::MediumImpact);
}

void GiftPopUp::RewardCollectedSound() {
  AudioManager::PlaySFX(AudioConsts::GIFT_REWARD_CLAIM);
}

}  // namespace Pellmar::PopUps
