/*
 * Keeps the list of collectable items and picks the highest of them, among all common items or
 * within one id. Each pick starts from Items(), which purges destroyed entries, so the height
 * helpers can dereference what they get.
 */
#include "gameplay/board/gameplay_model.h"

#include <algorithm>

namespace Pellmar::Gameplay {
namespace {

float HeightOf(const Ref<Item>& item) {
  return item->GetNode().Position().y;
}

// Equal heights keep the order in which they came, and a negative count yields none.
ItemList Highest(ItemList items, int count) {
  std::ranges::stable_sort(items, std::greater(), HeightOf);
  if (std::ssize(items) > count) items.resize(std::max(count, 0));
  return items;
}

float TotalHeight(const ItemList& items) {
  float total = 0;
  for (const Ref<Item>& item : items) total += HeightOf(item);
  return total;
}

}  // namespace

const ItemList& GameplayModel::Items() {
  std::erase_if(items_, [](const Ref<Item>& item) { return !item; });
  return items_;
}

void GameplayModel::RemoveItem(const Ref<Item>& item) {
  if (const auto found = std::ranges::find(items_, item); found != items_.end()) items_.erase(found);
}

ItemList GameplayModel::GetTopMostItems(int item_count, bool match) {
  ItemList common = Items();
  std::erase_if(common, [](const Ref<Item>& item) { return item->Category != ItemCategory::Common; });
  if (!match) return Highest(std::move(common), item_count);

  OrderedMap<std::string, ItemList> groups;
  for (const Ref<Item>& item : common) groups[item->ID].push_back(item);
  ItemList best;
  for (const auto& [id, group] : groups) {
    if (std::ssize(group) < item_count) continue;
    ItemList top = Highest(group, item_count);
    // The groups are cut to equal size, so totals rank them as averages would. For 3 items,
    // heights 4, 4, 3 (11) beat 5, 4, 1 (10); a tie keeps the earlier group.
    if (best.empty() || TotalHeight(top) > TotalHeight(best)) best = std::move(top);
  }
  return best;
}

}  // namespace Pellmar::Gameplay
