#pragma once

#include "config/abstract_config.h"
#include "types/currency.h"

namespace Pellmar {

/// What coins buy. Names are matched as text, and `None` is listed last on purpose.
PELLMAR_ENUM(Purchase, KeepPlaying, PowerUp_ExtraTimeBooster, PowerUp_RemoveItemsBooster, RefillLives, PowerUp_Magnet,
             PowerUp_Undo, PowerUp_Shuffle, PowerUp_Freeze, None = -1)

struct PurchaseData {
  Purchase Type = Purchase::None;
  Pellmar::Currency Currency = Pellmar::Currency::Coins;
  int Price = 0;
  /// How many the price buys. Stored key: the spelling must stay.
  int Ammount = 0;

  PELLMAR_FIELDS(Type, Currency, Price, Ammount)
};

struct EconomySystemConfigs : AbstractConfig {
  PELLMAR_CLASS(EconomySystemConfigs, AbstractConfig)

  /// The balance of a player who has never had one.
  int StartingCoins = 0;
  std::vector<PurchaseData> PurchasesData;

  /// Null, with an error logged, when there is no such row.
  const PurchaseData* GetPurchase(Purchase type) const;

  PELLMAR_FIELDS(StartingCoins, PurchasesData)
  CONFIG_REMOTE_RANGES({"StartingCoins", 0, MostCoins}, {"PurchasesData.Price", 0, MostCoins},
                       {"PurchasesData.Ammount", 1, MostAmount})

 private:
  static constexpr double MostCoins = 1'000'000;
  static constexpr double MostAmount = 1'000;
};

namespace Economy::EconomySystemUtils {

/// The lowest kind whose name contains `value`, or `None`.
Purchase ToPurchase(std::string_view value);

}  // namespace Economy::EconomySystemUtils
}  // namespace Pellmar
