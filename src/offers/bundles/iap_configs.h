#pragma once

#include <optional>

#include "config/abstract_config.h"
#include "types/reward.h"

namespace Pellmar::Offers {

PELLMAR_ENUM(IAPType, Consumable, NonConsumable)

/// Names are matched as text.
PELLMAR_ENUM(IapRewardType, Coins = 1, PowerUp_Magnet, PowerUp_Undo, PowerUp_Shuffle, PowerUp_Freeze,
             PowerUp_RemoveItems, PowerUp_RemoveItems_Infinite, PowerUp_ExtraTime, PowerUp_ExtraTime_Infinite, Lives,
             Lives_Infinite, GoldenPig, SeasonPass)

/// One line of a bundle.
struct IAPReward {
  IapRewardType Reward{};
  /// Minutes for the unlimited kinds.
  int Count = 0;

  PELLMAR_FIELDS(Reward, Count)
};

/// A bundle. The game takes no payments: taking one grants it.
struct IAPData {
  std::string ID;
  Offers::IAPType IAPType = Offers::IAPType::Consumable;
  std::vector<IAPReward> Rewards;

  /// Null, with an error logged, when there is no such line.
  const IAPReward* GetReward(IapRewardType type) const;

  PELLMAR_FIELDS(ID, IAPType, Rewards)
};

struct IAPConfigs : AbstractConfig {
  PELLMAR_CLASS(IAPConfigs, AbstractConfig)

  std::vector<Offers::IAPData> IAPData;

  /// Null, with an error logged, when there is none.
  const Offers::IAPData* GetIAPData(const std::string& id) const;

  PELLMAR_FIELDS(IAPData)
};

/// The bundles that popups ask for by an offer's name.
struct IapOffersConfig : AbstractConfig {
  PELLMAR_CLASS(IapOffersConfig, AbstractConfig)

  struct IapOffer {
    std::string OfferID;
    std::string IapID;

    PELLMAR_FIELDS(OfferID, IapID)
  };

  std::vector<IapOffer> IapOfferList;

  /// Null when there is none.
  const IapOffer* GetIapOffer(const std::string& offer_id) const;

  PELLMAR_FIELDS(IapOfferList)
};

namespace IAPControllerHelper {

/// None for the golden pig and the season pass.
std::optional<Reward> ToReward(const IAPReward& line);

}  // namespace IAPControllerHelper
}  // namespace Pellmar::Offers
