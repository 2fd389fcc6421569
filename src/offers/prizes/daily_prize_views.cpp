/*
 * Shows the timed prizes: the buttons to claim one, the mark that one is ready, the tile of the
 * random prize and the count on the Store's button. The views redraw from the controllers, the
 * shared model and the save when the controllers raise an event. Input runs the other way: a tap
 * that is not refused raises `OnClick`, and a tap for a video also leaves a request that the
 * controller takes when a video closes. `RandomPrizeView` passes the drawn kind on to a button
 * view and a notification view.
 */
#include "offers/prizes/daily_prize_views.h"

#include "core/coroutine_manager.h"
#include "core/extensions/string_extensions.h"
#include "economy/coins/economy_system_vfx.h"
#include "economy/rewards/tier_reward_controller.h"
#include "economy/rewards/tier_rewards_helper.h"
#include "effects/effects_controller.h"
#include "save/player_save.h"
#include "services/ads/ad_controller.h"

namespace Pellmar::Offers {
namespace {

constexpr float CoinEffectSeconds = 2;
constexpr float CoinInterval = 0.1F;
constexpr int CoinMultiplier = 2;

struct PrizeKind {
  PrizeType Type;
  RewardType Reward;
  RewardedAdType Placement;
};

// A kind that can be drawn needs its row here. One without, such as `None` or `Life`, makes
// `KindOf` fall back to coins.
constexpr PrizeKind Kinds[] = {
    {PrizeType::Coin, RewardType::Coins, RewardedAdType::DailyCoinPrize},
    {PrizeType::Magnet, RewardType::PowerUp_Magnet, RewardedAdType::DailyMagnetPrize},
    {PrizeType::Undo, RewardType::PowerUp_Undo, RewardedAdType::DailyUndoPrize},
    {PrizeType::Shuffle, RewardType::PowerUp_Shuffle, RewardedAdType::DailyShufflePrize},
    {PrizeType::Freeze, RewardType::PowerUp_Freeze, RewardedAdType::DailyFreezePrize},
    {PrizeType::RemoveItems, RewardType::PowerUp_RemoveItems, RewardedAdType::DailyRemoveItemPrize},
    {PrizeType::ExtraTime, RewardType::PowerUp_ExtraTime, RewardedAdType::DailyExtraTimePrize},
};

PrizeKind KindOf(PrizeType type) {
  const auto* kind = std::ranges::find(Kinds, type, &PrizeKind::Type);
  if (kind != std::end(Kinds)) return *kind;
  return {type, RewardType::Coins, RewardedAdType::DailyRemoveItemPrize};
}

std::string PrizeName(int amount, const std::string& key) {
  return fmt::format("{} x {}", amount, StringExtensions::ToUpper(Tessiv::GetLocal(key)));
}

// The first match wins, and a controller that is not set up yet still has the kind `None`, so the
// result can be null early on.
Ref<DailyPrizeController> FindController(PrizeType type) {
  for (const auto& controller : Scenes::FindAll<DailyPrizeController>()) {
    if (controller->PrizeType() == type) return controller;
  }
  return nullptr;
}

}  // namespace

PELLMAR_REGISTER(DailyPrizeButtonView)
PELLMAR_REGISTER(DailyPrizeNotificationView)
PELLMAR_REGISTER(RandomPrizeView)

RewardType RewardTypeOf(PrizeType kind) {
  return KindOf(kind).Reward;
}

void DailyPrizeButtonView::OnEnable() {
  Listen(DailyPrizeController::OnTimerUpdate, &Self::Refresh);
  if (FeedbackEffect) FeedbackEffect->SetActive(false);
  Refresh();
}

void DailyPrizeButtonView::SetPrize(Pellmar::PrizeType type) {
  PrizeType = type;
  if (IsActiveAndEnabled()) Refresh();
}

void DailyPrizeButtonView::Refresh() {
  tick_.Cancel();
  // The random prize's kind changes in the view and in the model at different moments. Until both
  // agree the buttons stay as they are, and the refresh after the later change catches up.
  if (Model == nullptr || Model->PrizeType != PrizeType) return;
  const TimeSpan left = Model->TimeUntilPrizeClaim();
  TimerText->SetTimeLeft(left);
  const ButtonType when_due = Model->PrizeRewardType == PrizeRewardType::Free ? ButtonType::Free : ButtonType::WatchAd;
  CurrentButton = Model->CanClaimPrize() ? when_due : ButtonType::Timer;
  // `Buttons` needs an entry for each `ButtonType`: 0 to watch, 1 for free, 2 for the timer. A
  // list too short for the index makes `at` throw.
  const Ref<CorvaneButton> current = Buttons.at(static_cast<std::size_t>(CurrentButton));
  for (const auto& button : Buttons) button->SetActive(button == current);
  current->SetButtonEnabled(Model->ButtonInteractableCondition(), true);
  // A prize that cannot be claimed now looks so, although a tap still says why.
  current->GetNode().GetOrAdd<Engine::CanvasGroup>()->Greyed = !Model->GetClaimCondition();
  // Again at the next second, which is also the moment that a wait under a second ends.
  if (CurrentButton == ButtonType::Timer) tick_.Set(WallClock::NextSecondOf(left), [this] { Refresh(); });
}

void DailyPrizeButtonView::OnClickButton() {
  if (!Model->GetClaimCondition()) {
    if (FeedbackEffect) FeedbackEffect->Replay();
    return;
  }
  if (CurrentButton == ButtonType::WatchAd) {
    video_request_ = KindOf(PrizeType).Placement;
    Ads::AdController::Instance()->ShowRewardVideo({.RewardedAdType = *video_request_});
  }
  OnClick(CurrentButton);
}

void DailyPrizeButtonView::ShowPrizeVFX(EffectType type, int amount) const {
  // Larger sums get a longer effect: 50 coins make 5 tens and 2 + 0.1 * 5 = 2.5 seconds, while
  // fewer than 10 stay at 2.
  const int tens = amount / 10;
  const float seconds = CoinEffectSeconds + CoinInterval * static_cast<float>(tens);
  const Ref<Effect> effect = EffectsController::Instance()->ShowEffect(
      type, Buttons.front()->GetNode().Position(), {.Placing = EffectPlacing::UI, .EffectTime = seconds});
  if (const auto coins = effect.As<Economy::EconomySystemVFX>())
    coins->SpawnCurrencyParticles(amount, CoinMultiplier, CoinInterval, true);
}

void DailyPrizeNotificationView::OnEnable() {
  Listen(DailyPrizeController::OnPrizeClaimed, &Self::PrizeClaimed);
  // A wait that runs out, a video that loads and a life that is lost all change it.
  Listen(DailyPrizeController::OnTimerUpdate, &Self::Refresh);
  Refresh();
}

void DailyPrizeNotificationView::SetPrize(Pellmar::PrizeType type) {
  PrizeType = type;
  if (IsActiveAndEnabled()) Refresh();
}

void DailyPrizeNotificationView::PrizeClaimed(Pellmar::PrizeType type) {
  if (type == PrizeType) Refresh();
}

void DailyPrizeNotificationView::Refresh() {
  // Looked up until found and then kept, so a later `SetPrize` with another kind does not search
  // again.
  if (!controller_) controller_ = FindController(PrizeType);
  if (!controller_) return;
  Notification->SetActive(controller_->IsReady());
  if (RewardText) RewardText->SetTextByValue(PrizeName(controller_->GetAmount(), RewardTessivKey));
}

void RandomPrizeView::OnEnable() {
  Listen(DailyPrizeController::OnPrizeChanged, &Self::Refresh);
  Refresh();
}

void RandomPrizeView::Initialize(Ref<Offers::RandomPrizeController> controller) {
  RandomPrizeController = controller;
  // Has to come before `Refresh`: a search by kind could find the coin prize when this one has
  // drawn coins too.
  DailyPrizeNotificationView->SetController(controller);
  Refresh();
}

void RandomPrizeView::Refresh() {
  if (!RandomPrizeController) return;
  // The tile shows what was won until its effect is over, and only then the next prize.
  if (SimpleRewardVFX && SimpleRewardVFX->GetNode().IsActiveSelf()) {
    // A claim can refresh the tile more than once during one effect; the handle keeps it to a
    // single wait.
    if (!waiting_for_effect_)
      waiting_for_effect_ = DelayedCallsManager::WaitUntil(
          [this] { return !SimpleRewardVFX->GetNode().IsActiveSelf(); }, [this] { Refresh(); }, this);
    return;
  }
  // Read from the save because `GetPrize` stores the new kind before it raises the event, while
  // the controller's model still has the old one.
  const PrizeKind kind = KindOf(PlayerSave::Instance()->PrizeType());
  DailyPrizeNotificationView->SetPrize(kind.Type);
  DailyPrizeButtonView->SetPrize(kind.Type);
  PrizeText->SetTextByValue(
      PrizeName(RandomPrizeController->GetAmount(), std::string(Rewards::TierRewardsHelper::NameKey(kind.Reward))));
  PrizeImage->Sprite = Rewards::TierRewardController::GetIcon(kind.Reward);
}

// `GrantPowerUps` calls this before the next kind is drawn, so the refresh that follows the draw
// can find the effect running.
void RandomPrizeView::ShowEffect(const Reward& reward) const {
  SimpleRewardVFX->Initialize(reward);
  SimpleRewardVFX->StartEffect();
}

}  // namespace Pellmar::Offers

namespace Pellmar::Menu {

PELLMAR_REGISTER(InGameStoreNotificationView)

void InGameStoreNotificationView::OnEnable() {
  Listen(Offers::DailyPrizeController::OnTimerUpdate, &Self::Count);
  Listen(Offers::DailyPrizeController::OnPrizeClaimed, &Self::Count);
  Count();
  Base::OnEnable();
}

void InGameStoreNotificationView::Count() {
  // Searched for once and then kept; an empty result is tried again at the next count.
  if (DailyPrizeControllers.empty()) DailyPrizeControllers = Scenes::FindAll<Offers::DailyPrizeController>();
  ready_ = static_cast<int>(
      std::ranges::count_if(DailyPrizeControllers, [](const auto& prize) { return prize->IsReady(); }));
  Renew();
}

void InGameStoreNotificationView::Refresh() {
  ready_ > 0 ? Show(ready_) : Hide();
}

}  // namespace Pellmar::Menu
