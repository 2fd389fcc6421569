/*
 * Looks up price rows and turns text into purchase kinds.
 */
#include "economy/coins/economy_system_configs.h"

#include "core/extensions/enum_extensions.h"

namespace Pellmar {

PELLMAR_REGISTER(EconomySystemConfigs)

const PurchaseData* EconomySystemConfigs::GetPurchase(Purchase type) const {
  const auto row = std::ranges::find(PurchasesData, type, &PurchaseData::Type);
  // The first row of a type wins. The pointer leads into `PurchasesData`, so it is good only while
  // that list is unchanged.
  if (row != PurchasesData.end()) return &*row;
  Log::Error("No Purchase data for {}", type);
  return nullptr;
}

Purchase Economy::EconomySystemUtils::ToPurchase(std::string_view value) {
  return FirstNameContaining<Purchase>(value).value_or(Purchase::None);
}

}  // namespace Pellmar
