/*
 * Finds bundles, their lines and popup offers by a linear search, and translates a bundle line
 * into the general `Reward` type. Lookups return pointers into the config lists, so they hold only
 * as long as those lists are unchanged.
 */
#include "offers/bundles/iap_configs.h"

namespace Pellmar::Offers {

PELLMAR_REGISTER(IAPConfigs)
PELLMAR_REGISTER(IapOffersConfig)

const IAPReward* IAPData::GetReward(IapRewardType type) const {
  // If a bundle lists the same kind twice, only the first line is found; the counts are not added
  // up.
  const auto line = std::ranges::find(Rewards, type, &IAPReward::Reward);
  if (line != Rewards.end()) return &*line;
  Log::Error("No reward");
  return nullptr;
}

const IAPData* IAPConfigs::GetIAPData(const std::string& id) const {
  const auto bundle = std::ranges::find(IAPData, id, &Offers::IAPData::ID);
  if (bundle != IAPData.end()) return &*bundle;
  Log::Error("No IAP with id: {}", id);
  return nullptr;
}

const IapOffersConfig::IapOffer* IapOffersConfig::GetIapOffer(const std::string& offer_id) const {
  const auto offer = std::ranges::find(IapOfferList, offer_id, &IapOffer::OfferID);
  // Unlike the bundle lookup, a miss is not logged here, so the caller has to notice the null.
  return offer != IapOfferList.end() ? &*offer : nullptr;
}

// The unlimited kinds share the reward type of their counted twin and differ by category.
// `PowerUp_ExtraTime` with a count of 3 becomes three pieces, while `PowerUp_ExtraTime_Infinite`
// with 30 becomes the same type for 30 minutes.
std::optional<Reward> IAPControllerHelper::ToReward(const IAPReward& line) {
  const auto counted = [&](RewardType type) { return Reward(type, RewardCategory::Quantity, line.Count); };
  const auto timed = [&](RewardType type) { return Reward(type, RewardCategory::Time, line.Count); };
  switch (line.Reward) {
    case IapRewardType::Coins:
      return counted(RewardType::Coins);
    case IapRewardType::PowerUp_Magnet:
      return counted(RewardType::PowerUp_Magnet);
    case IapRewardType::PowerUp_Undo:
      return counted(RewardType::PowerUp_Undo);
    case IapRewardType::PowerUp_Shuffle:
      return counted(RewardType::PowerUp_Shuffle);
    case IapRewardType::PowerUp_Freeze:
      return counted(RewardType::PowerUp_Freeze);
    case IapRewardType::PowerUp_RemoveItems:
      return counted(RewardType::PowerUp_RemoveItems);
    case IapRewardType::PowerUp_RemoveItems_Infinite:
      return timed(RewardType::PowerUp_RemoveItems);
    case IapRewardType::PowerUp_ExtraTime:
      return counted(RewardType::PowerUp_ExtraTime);
    case IapRewardType::PowerUp_ExtraTime_Infinite:
      return timed(RewardType::PowerUp_ExtraTime);
    // Lives are the exception: the counted and the unlimited kind map to two separate reward
    // types.
    case IapRewardType::Lives:
      return counted(RewardType::Lives_Count);
    case IapRewardType::Lives_Infinite:
      return timed(RewardType::Lives_Infinite);
    // A new enumerator lands here until it gets its own case. One with "PowerUp" in its name needs
    // that case, because `IAPController::EvaluateReward` dereferences the result for such kinds
    // without testing it.
    default:
      return std::nullopt;
  }
}

}  // namespace Pellmar::Offers
