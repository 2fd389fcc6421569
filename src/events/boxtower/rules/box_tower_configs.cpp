/*
 * Finds the balance row that covers a number and works out milestone heights from those rows. Both
 * getters share one lookup and hand back a copy of the row; MilestoneHeight builds on it and
 * recurses down through Extra rows until a Fixed row gives the base.
 */
#include "events/boxtower/rules/box_tower_configs.h"

namespace Pellmar::BoxTower {
namespace {

template <class Row>
Row RowFor(const std::vector<Row>& rows, Range Row::* range, int number) {
  const Row* below = nullptr;
  for (const Row& row : rows) {
    if (number < (row.*range).Min) continue;
    if (number <= (row.*range).Max) return row;
    below = &row;
  }
  // Numbers before the first row or past the last one take the end row without a log; a gap
  // between rows or an empty table is reported.
  if (rows.empty() || (below != nullptr && below != &rows.back()))
    Log::Error("<BoxTowerConfigs>: No row covers {}", number);
  if (below != nullptr) return *below;
  return rows.empty() ? Row() : rows.front();
}

}  // namespace

PELLMAR_REGISTER(BoxTowerConfigs)

BoxTowerLevelData BoxTowerConfigs::GetBoxTowerLevelData(int tower_level) const {
  return RowFor(BoxTowerLevelsData, &BoxTowerLevelData::TowerLevelRange, tower_level);
}

SupportCraftingData BoxTowerConfigs::GetSupportCraftinglData(int support) const {
  return RowFor(SupportCraftingDatas, &SupportCraftingData::SupportsRange, support);
}

int BoxTowerConfigs::MilestoneHeight(int tower_level) const {
  if (BoxTowerLevelsData.empty()) return std::numeric_limits<int>::max();
  const BoxTowerLevelData row = GetBoxTowerLevelData(tower_level);
  if (row.Milestone.Type == Milestone::Kind::Fixed) return row.Milestone.TargetHeight;

  const int first = row.TowerLevelRange.Min;
  const bool has_base = first > BoxTowerLevelsData.front().TowerLevelRange.Min;
  if (!has_base) Log("The first row of levels must be Fixed");
  // With a Fixed row 1-5 of 50 and an Extra row 6-10 of 20, level 8 gives MilestoneHeight(5) + 3 *
  // 20 = 110.
  return (has_base ? MilestoneHeight(first - 1) : 0) +
         std::max(0, tower_level - first + 1) * row.Milestone.TargetHeight;
}

}  // namespace Pellmar::BoxTower
