/*
 * Resolves item ids against the catalogue and draws random items from it. Every look-up by id goes
 * through FindCategory, which reads the category out of the id, and those for a single item then
 * search that category's list. The draws start from CommonCategories instead and use DrawIndex for
 * both category and record. Returned pointers lead into the linked category configs, so they last
 * only as long as the lists there stay unchanged.
 */
#include "gameplay/items/items_data.h"

#include <algorithm>

namespace Pellmar::Gameplay {
namespace {

// Leaves out the last index on purpose: generated levels and daily tasks depend on these draws.
size_t DrawIndex(size_t count) {
  // The count must be at least 1, which the callers check; a count of 5 draws 0 to 3, and a count
  // of 1 can only give 0.
  return static_cast<size_t>(Random::Range(0, static_cast<int>(count) - 1));
}

}  // namespace

PELLMAR_REGISTER(ItemsData)
PELLMAR_REGISTER(ItemsCategorySO)

const ItemsData::ItemList* ItemsData::GetCategory(std::string_view item_id) const {
  return FindCategory(item_id);
}

const ItemsData::Item* ItemsData::GetItem(std::string_view item_id) const {
  return FindItem(item_id);
}

ItemsData::ItemLook ItemsData::GetItemData(std::string_view item_id, ItemCategory /*item_category*/) const {
  const Item* item = FindItem(item_id);
  if (item == nullptr) {
    Engine::Log::Error("Item {} not found", item_id);
    return {};
  }
  return {item->ItemTemplate, item->DarkModeItemTemplate, item->Offset2D, item->Rotation2D, item->ScaleMultiplier2D};
}

bool ItemsData::UpdateTransformationData2D(std::string_view item_id, Vec3 offset, Vec3 rotation,
                                           float scale_multiplier) {
  Item* item = FindItem(item_id);
  if (item == nullptr) {
    Engine::Log::Error("Item {} not found", item_id);
    return false;
  }
  // This writes to the catalogue's own record, so holders of a pointer to it see the new pose.
  item->Offset2D = offset;
  item->Rotation2D = rotation;
  item->ScaleMultiplier2D = scale_multiplier;
  return true;
}

const ItemsData::Item* ItemsData::GetRandomItemData(ItemGroup item_group) const {
  std::vector<const ItemList*> candidates = CommonCategories();
  while (!candidates.empty()) {
    const ItemList* category = candidates[DrawIndex(candidates.size())];
    std::vector<const Item*> members;
    for (const Item& item : category->Items) {
      if (std::ranges::count(item.ItemGroups, item_group) > 0) members.push_back(&item);
    }
    if (!members.empty()) return members[DrawIndex(members.size())];
    // A category without the group leaves the draw, so each miss shortens the list and the loop
    // ends.
    std::erase(candidates, category);
  }
  return nullptr;
}

const ItemsData::Item* ItemsData::GetCommonRandomItem() const {
  const std::vector<const ItemList*> categories = CommonCategories();
  const ItemList* category = categories.empty() ? nullptr : categories[DrawIndex(categories.size())];
  if (category == nullptr || category->Items.empty()) {
    Engine::Log::Error("The catalogue has no common item to draw");
    return nullptr;
  }
  return &category->Items[DrawIndex(category->Items.size())];
}

ItemsData::ItemList* ItemsData::FindCategory(std::string_view item_id) const {
  // "AU_Ball" gives "AU"; an id without "_" is taken whole, as find then returns npos.
  const std::string_view name = item_id.substr(0, item_id.find('_'));
  for (const auto& link : Categories) {
    if (link && link->Category.Name == name) return &link->Category;
  }
  return nullptr;
}

ItemsData::Item* ItemsData::FindItem(std::string_view item_id) const {
  ItemList* category = FindCategory(item_id);
  if (category == nullptr) {
    Engine::Log::Error("Category {} not found", item_id);
    return nullptr;
  }
  // The whole id is compared, prefix included.
  const auto item = std::ranges::find(category->Items, item_id, &Item::ID);
  const bool found = item != category->Items.end();
  Engine::Log::Info("Item {} is {}in the catalogue", item_id, found ? "" : "not ");
  return found ? &*item : nullptr;
}

std::vector<const ItemsData::ItemList*> ItemsData::CommonCategories() const {
  std::vector<const ItemList*> common;
  for (const auto& link : Categories) {
    if (link && std::ranges::count(CommonObjectsCategory, link->Category.Name) > 0) common.push_back(&link->Category);
  }
  return common;
}

}  // namespace Pellmar::Gameplay
