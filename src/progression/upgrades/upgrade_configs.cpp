/*
 * Looks up books by id and draws random ones from the first part of the configured list.
 */
#include "progression/upgrades/upgrade_configs.h"

namespace Pellmar::Progression {

PELLMAR_REGISTER(UpgradeConfigs)
PELLMAR_REGISTER(UpgradeProgressionData)

const UpgradeConfigsData* UpgradeConfigs::GetUpgradeConfigsData(const std::string& id) const {
  const auto book = std::ranges::find(UpgradesData, id, &UpgradeConfigsData::BookID);
  // Points into UpgradesData, so it holds only until that list changes.
  return book != UpgradesData.end() ? &*book : nullptr;
}

UpgradeConfigsData UpgradeConfigs::RandomAmong(int count) const {
  // An empty list would also give the clamp an upper bound below its lower one, which is
  // undefined. A count of 0 still draws the first book.
  if (UpgradesData.empty()) return {};
  return UpgradesData[Random::Range(0, std::clamp(count, 1, static_cast<int>(UpgradesData.size())))];
}

}  // namespace Pellmar::Progression
