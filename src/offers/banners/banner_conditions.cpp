/*
 * Each check reduces some part of the player's state to one integer and lets a `Condition` judge
 * it; the season pass check alone asks yes-or-no questions. The two `Measure` overloads pick the
 * number for special conditions and for tie-breakers. They differ when there is nothing to
 * measure: the first gives 0, which is still compared, and the second gives no value, which fails
 * the tie-breaker.
 */
#include "offers/banners/banner_conditions.h"

#include "config/config_controller.h"
#include "economy/coins/economy_system_controller.h"
#include "economy/lives/lives_system_controller.h"
#include "economy/rewards/tier_rewards_helper.h"
#include "events/recurring/pass/season_pass_controller.h"
#include "gameplay/levels/level_controller.h"
#include "gameplay/powerups/power_ups_controller.h"
#include "gameplay/themes/gameplay_configs.h"
#include "save/player_save.h"
#include "services/ads/ad_controller.h"

namespace Pellmar::Offers {
namespace {

using Economy::EconomySystemController;
using Gameplay::LivesSystemController;
using Gameplay::PowerUpsController;

// `offer_id` matters only to `UsedPowerUp`, where it names the power-up whose uses in the level
// are counted.
int Measure(SepcialBannerOfferConfig::SpecialConditionType type, const std::string& offer_id) {
  using enum SepcialBannerOfferConfig::SpecialConditionType;
  const Gameplay::LevelController& level = *Gameplay::LevelController::Instance();
  switch (type) {
    case LoseByTime:
      return level.LostByTimeCount();
    case LoseBySpace:
      return level.LostBySpaceCount();
    case LoseHearts:
      return LivesSystemController::Instance()->LostLives();
    case LoseFewGoals:
      return level.LostWithFewGoalsCount();
    // Measures the lives still held, whereas `LoseHearts` measures those lost. A condition for
    // this type therefore has to be written against the remaining number.
    case LostAllHearts:
      return LivesSystemController::Instance()->Lives();
    case UsedPowerUp:
      return PowerUpsController::Instance()->GetPowerUpLevelUses(Gameplay::PowerUpsHelper::ToPowerUp(offer_id));
  }
  return 0;
}

// `reward` is read only for `Uses`; the other types measure the same for every offer.
std::optional<int> Measure(Tiebreaker::TiebreakerType type, RewardType reward) {
  using enum Tiebreaker::TiebreakerType;
  using Rewards::TierRewardsHelper::ToPowerUp;
  constexpr auto Watched = Ads::AdController::AdsWatched;
  switch (type) {
    case CountryTier:
      return Config<CountryInfoConfig>().CountryTier;
    // Views of both kinds of video are added up: 2 of one and 3 of the other measure 5. The same
    // goes for the lives videos below.
    case AdsCoins:
      return Watched(RewardedAdType::PigMax) + Watched(RewardedAdType::DailyCoinPrize);
    case AdsHearts:
      return Watched(RewardedAdType::DailyLifePrize) + Watched(RewardedAdType::RefillLives);
    case PurchasesMade:
      return PlayerSave::Instance()->BundlesTakenCount();
    // A reward that is no power-up leaves the switch here and ends without a value.
    case Uses:
      if (ToPowerUp(reward) != PowerUpType::None)
        return PowerUpsController::Instance()->GetPowerUpUses(ToPowerUp(reward));
  }
  return std::nullopt;
}

}  // namespace

bool ConditionChecker::PowerUpCondition(const Condition& condition, PowerUpType type) {
  return condition.CheckCondition(PowerUpsController::Instance()->NumberOfUses(type));
}

bool ConditionChecker::CoinsCondtion(const Condition& condition) {
  const int price = EconomySystemController::GetPrice(Purchase::RefillLives);
  // Whole refills are compared, not coins: 250 coins at a price of 100 measure 2. Testing the
  // price first keeps the division from meeting a zero.
  return price > 0 &&
         condition.CheckCondition(EconomySystemController::Instance()->GetCurrency(Currency::Coins) / price);
}

bool ConditionChecker::LivesCondition(const Condition& condition) {
  return condition.CheckCondition(LivesSystemController::Instance()->Lives());
}

bool ConditionChecker::SeasonPassCondition() {
  const auto& pass = *RecurringEvents::SeasonPassController::Instance();
  const std::string season = pass.LatestEvent();
  // With no season the name is empty, and the result is false before `Active` is asked about it.
  return pass.EventsUnlocked() && !season.empty() && !pass.Active(season);
}

bool SpecialConditionChecker::SpecialCondition(SepcialBannerOfferConfig::SpecialConditionType type,
                                               const std::vector<Condition>& conditions, const std::string& offer_id) {
  // Only the first condition is judged, whatever follows it in the list. The test for an empty
  // list must stay in front, since `front()` needs an element.
  return !conditions.empty() && conditions.front().CheckCondition(Measure(type, offer_id));
}

bool TiebreakerChecker::CheckTiebreaker(const Tiebreaker& tiebreaker, RewardType type) {
  const std::optional<int> measured = Measure(tiebreaker.Type, type);
  // The value is read only once it is known to exist. The tie-breaker's own operator and number
  // are wrapped in a `Condition`, so they compare just as those of the offers do.
  return measured && Condition{tiebreaker.Condition, tiebreaker.Value}.CheckCondition(*measured);
}

bool TiebreakerChecker::CheckTiebreakers(const std::vector<Tiebreaker>& tiebreakers, RewardType type) {
  return tiebreakers.empty() ||
         std::ranges::any_of(tiebreakers, [type](const Tiebreaker& each) { return CheckTiebreaker(each, type); });
}

const BannerOfferConfig* TiebreakerChecker::TryTiebreaker(const BannerOfferConfig& offer1,
                                                          const BannerOfferConfig& offer2) {
  // An offer without tie-breakers counts as passing, so it wins against one whose tie-breakers all
  // fail, and ties with one that has a match. The result points to one of the arguments, which the
  // caller has to keep alive.
  const bool first_passes = CheckTiebreakers(offer1.Tiebreakers, offer1.Reward.RewardType);
  if (first_passes == CheckTiebreakers(offer2.Tiebreakers, offer2.Reward.RewardType)) return nullptr;
  return first_passes ? &offer1 : &offer2;
}

}  // namespace Pellmar::Offers
