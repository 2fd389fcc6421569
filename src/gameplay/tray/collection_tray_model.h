#pragma once

#include "gameplay/tray/item_holder_view.h"

namespace Pellmar::Gameplay {

/// What lies in the tray. After every operation item i is in holder i, the other holders are vacant, and equal items
/// stand side by side.
class CollectionTrayModel {
 public:
  static constexpr int ItemsPerMatch = 3;

  /// From left to right.
  const ItemList& Items() const { return items_; }
  const std::vector<Ref<ItemHolderView>>& ItemHolders() const { return holders_; }
  /// Empty when out of range.
  Ref<ItemHolderView> ItemHolder(int index) const;
  void AddItemHolderView(const Ref<ItemHolderView>& item_holder) { holders_.push_back(item_holder); }
  int VacantItemHolderCount() const;
  Ref<ItemHolderView> FirstVacantItemHolder() const { return HolderOf(nullptr); }
  /// For no item, the first vacant holder.
  Ref<ItemHolderView> HolderOf(const Ref<Item>& item) const;

  int GetItemCountByID(const std::string& id) const { return static_cast<int>(ItemsOf(id).size()); }
  /// The items of an id, rightmost first, when there are exactly three; else none.
  ItemList MatchItems(const std::string& id) const;
  /// Empty in an empty tray.
  Ref<Item> GetLastItem() const { return items_.empty() ? nullptr : items_.back(); }

  /// Behind the last item with the same id, or else at the end. False when the tray is full.
  bool AddItem(const Ref<Item>& item);
  void RemoveItem(const Ref<Item>& item) { RemoveItems(ItemList{item}); }
  void RemoveItems(const ItemList& items);
  void RemoveLastItem() { RemoveItem(GetLastItem()); }
  /// Both give what they removed, rightmost first.
  ItemList RemoveItems(const std::string& id);
  ItemList ClearTray();
  /// Hides a holder's item and frees the holder, once the level is over. The item stays listed.
  void DisableItem(int index);

 private:
  ItemList ItemsOf(const std::string& id) const;
  void RearrangeItems();
  void CrossValidate();

  ItemList items_;
  std::vector<Ref<ItemHolderView>> holders_;
};

}  // namespace Pellmar::Gameplay
