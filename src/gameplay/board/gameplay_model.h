#pragma once

#include "gameplay/items/item.h"

namespace Pellmar::Gameplay {

/// The items on the board, which can still be collected.
class GameplayModel {
 public:
  /// In the order in which they were added, and without those destroyed since.
  const ItemList& Items();
  void AddItem(const Ref<Item>& item) { items_.push_back(item); }
  void RemoveItem(const Ref<Item>& item);
  void ResetItems() { items_.clear(); }

  /// The highest common items, highest first. With `match`, those of the id whose highest `item_count` lie highest
  /// on average; none when no id has that many.
  ItemList GetTopMostItems(int item_count, bool match);

 private:
  ItemList items_;
};

}  // namespace Pellmar::Gameplay
