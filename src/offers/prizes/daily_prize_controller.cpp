/*
 * Runs the prizes that refill on a timer: coins, lives and one of a drawn kind. Each controller's
 * `Initialize` hands its saved claim time and its configured wait to `SetUp`, which fills the
 * model, connects the view and ends in `Changed`. That method is the hub: it sets the alarm for
 * the end of the wait and tells the views. A claim comes from a tap on a free prize or from a
 * closed video; it restarts the timer in the model, pays out, saves the time and leads to
 * `Changed` again.
 */
#include "offers/prizes/daily_prize_controller.h"

#include "config/config_controller.h"
#include "economy/coins/economy_system_controller.h"
#include "economy/lives/lives_system_controller.h"
#include "economy/rewards/tier_reward_controller.h"
#include "gameplay/levels/level_packs_model.h"
#include "gameplay/powerups/power_ups_controller.h"
#include "offers/offer_checks.h"
#include "offers/prizes/daily_prize_views.h"
#include "save/player_save.h"
#include "services/ads/ad_controller.h"
#include "services/analytics/analytics_manager.h"

namespace Pellmar::Offers {
namespace {

using Ads::AdController;
using Analytics::AnalyticsManager;
using Gameplay::LivesSystemController;
using Gameplay::PowerUpsController;

constexpr const char* Reason = "Daily_Prize";

const DailyPrizeConfigs& Prizes() {
  return Config<DailyPrizeConfigs>();
}

PlayerSave& Saved() {
  return *PlayerSave::Instance();
}

int Level() {
  return Gameplay::LevelPacksModel::Instance()->GetCurrentLevelNumber();
}

int Balance() {
  return Economy::EconomySystemController::Instance()->GetCurrency(Currency::Coins);
}

PrizeType DrawKind() {
  using enum PrizeType;
  if (Prizes().PrizeDistribution == PrizeDistribution::Fixed) return Prizes().PrizeType;
  // The first power-up in this order with no uses left wins: if Freeze and Undo are both at 0, it
  // is Freeze. Coins are not in this list, so they are left to the draw below.
  for (const PrizeType kind : {ExtraTime, Freeze, Magnet, RemoveItems, Shuffle, Undo}) {
    if (PowerUpsController::Instance()->NumberOfUses(PrizeTypeExtensions::ToPowerUpType(kind)) == 0) return kind;
  }
  constexpr std::array Kinds{Coin, Magnet, Undo, Shuffle, Freeze, RemoveItems, ExtraTime};
  return Kinds[Random::Range(0, static_cast<int>(Kinds.size()))];
}

}  // namespace

PELLMAR_REGISTER(DailyPrizeConfigs)
PELLMAR_REGISTER(DailyPrizeController)
PELLMAR_REGISTER(CoinPrizeController)
PELLMAR_REGISTER(LifePrizeController)
PELLMAR_REGISTER(RandomPrizeController)

void DailyPrizeController::OnEnable() {
  AdController& ads = *AdController::Instance();
  Listen(ads.OnRewardedAdClosed, &DailyPrizeController::OnRewardedAdClosed);
  // What a claim needs: a loaded video, or room for the lives under their limit.
  Listen(ads.OnRewardedAdLoaded, &DailyPrizeController::Changed);
  Listen(ads.OnRewardedAdShown, &DailyPrizeController::Changed);
  Listen(LivesSystemController::OnLivesNumberChanged, [this] { Changed(); });
  ListenForProgress(*this, [this] { Changed(); });
  // Moves the claim along with the clock, so the wait already served still counts. Claimed at
  // 12:00 with a wait of 6 hours and seen at 14:00, 4 hours are left; after the clock goes back by
  // 1 hour it is 13:00, the claim reads 11:00, and 4 hours are still left.
  Listen(WallClock::OnSetBack(), [this](TimeSpan back) {
    Model.LastPrizeClaimedTime = Model.LastPrizeClaimedTime.AddClamped(-back);
    if (Initialized) SaveData();
  });
  Changed();
}

void DailyPrizeController::Changed() {
  due_.Cancel();
  if (!Initialized) return;
  // Setting the clock rings it at once, so the moment is worked out again from the clock's new time.
  if (!CanClaimPrize()) due_.Set(Model.LastPrizeClaimedTime + Model.PrizeClaimTime, [this] { Changed(); });
  OnTimerUpdate();
}

void DailyPrizeController::SetUp(DateTime last_claim, Pellmar::PrizeType type, PrizeRewardType reward_type,
                                 int interval_seconds) {
  // A free prize's button stays alive, so that a tap can tell why it is refused.
  const bool free = reward_type == PrizeRewardType::Free;
  // Assigned in place, since the view keeps a pointer to this very member. The lambdas call back
  // into the controller, so the model must not be used after it is gone.
  Model = {last_claim,
           type,
           reward_type,
           TimeSpan::FromSeconds(interval_seconds),
           [this] { return ClaimCondition(); },
           [this, free] { return free || ClaimCondition(); }};
  // A claim stamped ahead of the clock, which was set back since, starts the wait over from now.
  if (WallClock::HoldToNow(Model.LastPrizeClaimedTime)) SaveData();
  View->Initialize(Model);
  View->OnClick.Subscribe(this, &DailyPrizeController::OnClick);
  // Must come before `Changed`, which does nothing but cancel the alarm while this is false.
  Initialized = true;
  Changed();
}

void DailyPrizeController::OnClick(ButtonType button) {
  if (button == ButtonType::Free) ClaimPrize(false);
}

void DailyPrizeController::OnRewardedAdClosed(const Ads::RewardedAdInfo& info) {
  // Two prizes can share a placement, so that alone does not tell whose video it was.
  const std::optional<RewardedAdType> requested = View->TakeVideoRequest();
  // Taking the request has cleared it, so a video that earned nothing leaves no claim behind for
  // the next one.
  if (requested && info.Earned(*requested)) ClaimPrize(true);
  // The video is spent, whoever asked for it.
  Changed();
}

void DailyPrizeController::ClaimPrize(bool /*rewarded*/) {
  if (!Model.ClaimPrize()) return;
  SaveData();
  Changed();
}

void DailyPrizeController::GrantCoins() const {
  Rewards::TierRewardController::EvaluateReward(Reward(RewardType::Coins, RewardCategory::Quantity, GetAmount()),
                                                "Reward");
  View->ShowPrizeVFX(EffectType::Coins, GetAmount());
}

void CoinPrizeController::Initialize() {
  SetUp(Saved().LastClaimedCoinTime(), PrizeType::Coin, PrizeRewardType::RewardedAd, Prizes().CoinsClaimSeconds);
}

int CoinPrizeController::GetAmount() const {
  return Prizes().CoinsAmount;
}

bool CoinPrizeController::ClaimCondition() const {
  return AdController::IsRewardAdLoaded();
}

// Does not test `ClaimCondition`: the player's video has just been used up, and the next one may
// not be loaded yet.
void CoinPrizeController::ClaimPrize(bool rewarded) {
  if (!Model.ClaimPrize()) return;
  // Logged ahead of the grant, hence the sum: a balance of 200 and a prize of 50 give 250.
  AnalyticsManager::LogDailyPrizeCoins(Level(), Balance() + GetAmount(), Saved().Day(), GetAmount(), rewarded);
  GrantCoins();
  OnPrizeClaimed(PrizeType::Coin);
  SaveData();
  Changed();
}

void CoinPrizeController::SaveData() {
  Saved().SetLastClaimedCoinTime(Model.LastPrizeClaimedTime);
}

void LifePrizeController::Initialize() {
  SetUp(Saved().LastClaimedLifeTime(), PrizeType::Life, PrizeRewardType::Free, Prizes().LifeClaimSeconds);
}

int LifePrizeController::GetAmount() const {
  return Prizes().LivesAmount;
}

bool LifePrizeController::ClaimCondition() const {
  // The whole gift must fit: with a limit of 5 and a gift of 1, 4 lives pass and 5 do not.
  return LivesSystemController::Instance()->Lives() + GetAmount() <= LivesSystemController::Config().MaxLives;
}

void LifePrizeController::ClaimPrize(bool /*rewarded*/) {
  // The order matters: `Model.ClaimPrize` restarts the wait, so testing for room after it would
  // cost a player with full lives the prize.
  if (!ClaimCondition() || !Model.ClaimPrize()) return;
  AnalyticsManager::LogDailyPrizeLives(Level(), Balance(), Saved().Day(), GetAmount());
  OnPrizeClaimed(PrizeType::Life);
  LivesSystemController::Instance()->GainLives(GetAmount());
  SaveData();
  Changed();
}

void LifePrizeController::SaveData() {
  Saved().SetLastClaimedLifeTime(Model.LastPrizeClaimedTime);
}

void RandomPrizeController::Initialize() {
  // On a first run no kind is stored, and `SetUp` needs one for the model.
  if (Saved().PrizeType() == PrizeType::None) GetPrize();
  SetUp(Saved().LastClaimedPrizeTime(), Saved().PrizeType(), PrizeRewardType::RewardedAd, Prizes().PrizeClaimSeconds);
  RandomPrizeView->Initialize(this);
}

int RandomPrizeController::GetAmount() const {
  return Prizes().PrizeAmount;
}

bool RandomPrizeController::ClaimCondition() const {
  return AdController::IsRewardAdLoaded();
}

void RandomPrizeController::GetPrize() {
  Saved().SetPrizeType(DrawKind());
  OnPrizeChanged(Saved().PrizeType());
}

void RandomPrizeController::ClaimPrize(bool rewarded) {
  if (!Model.ClaimPrize()) return;
  const Pellmar::PrizeType kind = PrizeType();
  if (kind == PrizeType::Coin) GrantCoins();
  const int total = kind == PrizeType::Coin ? Balance() : GrantPowerUps();
  AnalyticsManager::LogDailyPrize(kind, Level(), total, Saved().Day(), GetAmount(), rewarded);
  OnPrizeClaimed(kind);
  // Drawn after the payout, so a power-up that was at 0 has been refilled and no longer comes
  // first.
  GetPrize();
  // Must precede `Initialize`, which rebuilds the model from the save; with the old claim time
  // back, the prize would be due again at once.
  SaveData();
  Initialize();
}

int RandomPrizeController::GrantPowerUps() const {
  using namespace PrizeTypeExtensions;
  const Pellmar::PrizeType kind = PrizeType();
  const Reward reward(RewardTypeOf(kind), RewardCategory::Quantity, GetAmount());
  Rewards::TierRewardController::EvaluateReward(reward, Reason);
  RandomPrizeView->ShowEffect(reward);
  return PowerUpsController::Instance()->NumberOfUses(ToPowerUpType(kind));
}

void RandomPrizeController::SaveData() {
  Saved().SetLastClaimedPrizeTime(Model.LastPrizeClaimedTime);
}

}  // namespace Pellmar::Offers
