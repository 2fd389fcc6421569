#pragma once

#include "config/abstract_config.h"
#include "types/reward.h"

namespace Pellmar::Offers {

PELLMAR_ENUM(ConditionType, Less, LessEqual, Equal, GreaterEqual, Greater)
/// `LevelLose` is running out of time or space, and `LevelFail` is giving up.
PELLMAR_ENUM(BannerOfferPlacement, LevelLose, LevelFail, LevelBegin)

struct Condition {
  Offers::ConditionType ConditionType = Offers::ConditionType::Less;
  int Value = 0;

  /// As in `measured < Value`.
  bool CheckCondition(int measured) const;

  PELLMAR_FIELDS(ConditionType, Value)
};

struct Tiebreaker {
  PELLMAR_NESTED_ENUM(TiebreakerType, CountryTier, AdsCoins, AdsHearts, PurchasesMade, Uses)

  TiebreakerType Type = TiebreakerType::CountryTier;
  ConditionType Condition = ConditionType::Less;
  int Value = 0;

  PELLMAR_FIELDS(Type, Condition, Value)
};

struct BannerOfferConfig {
  std::string OfferID;
  /// A text key.
  std::string OfferTitle;
  /// What is shown; what is granted is the bundle `PurchaseID`.
  Pellmar::Reward Reward;
  std::string PurchaseID;
  /// On the player's stock of the reward; coins count in lives refills.
  Condition BaseCondition;
  std::vector<Tiebreaker> Tiebreakers;
  std::vector<BannerOfferPlacement> BannerPlacements;
  /// From 1 without gaps, and listed in that order.
  int Priority = 0;

  bool ShowsAt(BannerOfferPlacement placement) const { return std::ranges::count(BannerPlacements, placement) > 0; }

  PELLMAR_FIELDS(OfferID, OfferTitle, Reward, PurchaseID, BaseCondition, Tiebreakers, BannerPlacements, Priority)
};

/// Brings an offer forward after something that has just happened in play.
struct SepcialBannerOfferConfig {
  PELLMAR_NESTED_ENUM(SpecialConditionType, LoseByTime, LoseBySpace, LoseHearts, LoseFewGoals, LostAllHearts,
                      UsedPowerUp)

  SpecialConditionType Type = SpecialConditionType::LoseByTime;
  /// With `UsedPowerUp`, "{PowerUp}" stands for each power-up's name.
  std::string OfferID;
  /// Only the first counts.
  std::vector<Condition> Conditions;

  PELLMAR_FIELDS(Type, OfferID, Conditions)
};

struct BannerOffersConfigs : AbstractConfig {
  PELLMAR_CLASS(BannerOffersConfigs, AbstractConfig)

  int UnlockLevel = 17;
  std::vector<BannerOfferConfig> BannerOffers;
  std::vector<SepcialBannerOfferConfig> SpecialOffers;

  int MaxPriority() const;
  /// Null when there is none.
  const BannerOfferConfig* GetOffer(const std::string& offer_id) const;

  PELLMAR_FIELDS(UnlockLevel, BannerOffers, SpecialOffers)
};

}  // namespace Pellmar::Offers
