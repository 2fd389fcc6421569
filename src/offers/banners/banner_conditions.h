#pragma once

#include "offers/banners/banner_offers_configs.h"
#include "types/power_up_type.h"

// What the banner offers measure of the player.
namespace Pellmar::Offers {

namespace ConditionChecker {

bool PowerUpCondition(const Condition& condition, PowerUpType type);
/// On the number of lives refills that the coins pay for; false when a refill has no price.
bool CoinsCondtion(const Condition& condition);
bool LivesCondition(const Condition& condition);
/// While a season runs whose pass the player has not bought.
bool SeasonPassCondition();

}  // namespace ConditionChecker

namespace SpecialConditionChecker {

/// False without conditions.
bool SpecialCondition(SepcialBannerOfferConfig::SpecialConditionType type, const std::vector<Condition>& conditions,
                      const std::string& offer_id);

}  // namespace SpecialConditionChecker

namespace TiebreakerChecker {

bool CheckTiebreaker(const Tiebreaker& tiebreaker, RewardType type);
/// There are none, or one of them holds.
bool CheckTiebreakers(const std::vector<Tiebreaker>& tiebreakers, RewardType type);
/// The one that passes its tie-breakers; null when both do, or neither.
const BannerOfferConfig* TryTiebreaker(const BannerOfferConfig& offer1, const BannerOfferConfig& offer2);

}  // namespace TiebreakerChecker
}  // namespace Pellmar::Offers
