/*
 * Keeps the ordered list of items and the row of holders in step. Changes are made to the list
 * first, and CrossValidate then reseats whatever no longer fits, so a method that edits the list
 * must end with it. Nothing moves on screen here; the view reads the new seating afterwards.
 */
#include "gameplay/tray/collection_tray_model.h"

#include <algorithm>

#include "core/extensions/debug_extensions.h"

namespace Pellmar::Gameplay {

Ref<ItemHolderView> CollectionTrayModel::ItemHolder(int index) const {
  return index >= 0 && index < std::ssize(holders_) ? holders_[index] : nullptr;
}

int CollectionTrayModel::VacantItemHolderCount() const {
  return static_cast<int>(std::ranges::count_if(holders_, &ItemHolderView::Vacant));
}

Ref<ItemHolderView> CollectionTrayModel::HolderOf(const Ref<Item>& item) const {
  // A vacant holder has a null item, which is why searching for null finds the first free one.
  const auto found = std::ranges::find(holders_, item, &ItemHolderView::Item);
  return found != holders_.end() ? *found : nullptr;
}

ItemList CollectionTrayModel::ItemsOf(const std::string& id) const {
  ItemList found;
  std::copy_if(items_.rbegin(), items_.rend(), std::back_inserter(found),
               [&id](const Ref<Item>& item) { return item->ID == id; });
  return found;
}

ItemList CollectionTrayModel::MatchItems(const std::string& id) const {
  return GetItemCountByID(id) == ItemsPerMatch ? ItemsOf(id) : ItemList();
}

bool CollectionTrayModel::AddItem(const Ref<Item>& item) {
  // Only a provisional seat: the item may belong further left, and CrossValidate settles that.
  const Ref<ItemHolderView> holder = FirstVacantItemHolder();
  if (!holder || !holder->Collect(item)) return false;
  items_.push_back(item);
  RearrangeItems();
  CrossValidate();
  return true;
}

void CollectionTrayModel::RearrangeItems() {
  if (items_.size() < 2) return;
  int twin = static_cast<int>(items_.size()) - 2;
  while (twin >= 0 && items_[twin]->ID != items_.back()->ID) --twin;
  DebugExtensions::Log(this, fmt::format("targetTypeIndex {}", twin));
  // Moves the last item to just behind its twin and shifts those between by one. For A B C plus A,
  // twin is 0 and the result is A A B C. When the twin is already its neighbour, nothing moves.
  if (twin >= 0) std::rotate(items_.begin() + twin + 1, items_.end() - 1, items_.end());
}

void CollectionTrayModel::CrossValidate() {
  for (size_t i = 0; i < holders_.size(); ++i) {
    const Ref<Item> item = i < items_.size() ? items_[i] : nullptr;
    // Item and holder must name each other; one side alone is not enough, since an item may
    // already have been given to a holder further left.
    if (item && item->Holder == holders_[i] && holders_[i]->Item() == item) continue;
    holders_[i]->Drop();
    if (item) holders_[i]->Collect(item);
  }
}

void CollectionTrayModel::RemoveItems(const ItemList& items) {
  for (const Ref<Item>& item : items) std::erase(items_, item);
  CrossValidate();
}

ItemList CollectionTrayModel::RemoveItems(const std::string& id) {
  ItemList removed = ItemsOf(id);
  RemoveItems(removed);
  return removed;
}

ItemList CollectionTrayModel::ClearTray() {
  ItemList cleared(items_.rbegin(), items_.rend());
  RemoveItems(cleared);
  return cleared;
}

void CollectionTrayModel::DisableItem(int index) {
  const Ref<ItemHolderView> holder = ItemHolder(index);
  if (!holder || holder->Vacant()) return;
  holder->Item()->SetActive(false);
  holder->Drop();
}

}  // namespace Pellmar::Gameplay
