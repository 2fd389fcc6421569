#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "config/abstract_config.h"
#include "core/namespaces.h"
#include "types/item_enums.h"

namespace Pellmar::Gameplay {

class ItemsCategorySO;

/// The catalogue of everything that can lie on the board. An id is its category's name, "_" and the item's own name.
class ItemsData : public AbstractConfig {
  PELLMAR_CLASS(ItemsData, AbstractConfig)

 public:
  /// One kind of item, in the catalogue or, with a type, skill and count, in a level.
  struct Item {
    std::string ID;
    ItemCategory Category = ItemCategory::None;
    ItemType Type = ItemType::None;
    Pellmar::SkillLevel SkillLevel = Pellmar::SkillLevel::Bad;
    int Count = 0;
    Template<> ItemTemplate;
    /// Used instead in a dark theme, when set.
    Template<> DarkModeItemTemplate;
    Pellmar::ItemColor ItemColor = Pellmar::ItemColor::None;
    std::vector<ItemGroup> ItemGroups{ItemGroup::None};
    /// The model's pose as a flat icon, on goal cards and tasks.
    Vec3 Offset2D{0};
    Vec3 Rotation2D{0};
    float ScaleMultiplier2D = 1;

    Item Clone() const { return *this; }

    PELLMAR_FIELDS(ID, Category, Type, SkillLevel, Count, ItemTemplate, DarkModeItemTemplate, ItemColor, ItemGroups,
                   Offset2D, Rotation2D, ScaleMultiplier2D)
  };

  struct ItemList {
    std::string Name;
    std::vector<Item> Items;

    PELLMAR_FIELDS(Name, Items)
  };

  /// What it takes to show an item.
  struct ItemLook {
    Template<> ItemTemplate;
    Template<> DarkModeItemTemplate;
    Vec3 Offset2D{0};
    Vec3 Rotation2D{0};
    float ScaleMultiplier2D = 1;
  };

  /// The categories of the items that match in threes, one for each character.
  static constexpr std::array<std::string_view, 5> CommonObjectsCategory{"AU", "JA", "MO", "DA", "TO"};

  std::vector<ConfigLink<ItemsCategorySO>> Categories;
  std::string Path;

  /// The look-ups give the catalogue's own records, or null.
  const ItemList* GetCategory(std::string_view item_id) const;
  const Item* GetItem(std::string_view item_id) const;
  const Item* GetItemData(std::string_view item_id) const { return GetItem(item_id); }
  /// Without templates when the id is unknown.
  ItemLook GetItemData(std::string_view item_id, ItemCategory item_category) const;
  bool UpdateTransformationData2D(std::string_view item_id, Vec3 offset, Vec3 rotation, float scale_multiplier);

  /// Neither draws the last category, or the last record of one, while there is another. Null when there is none.
  const Item* GetRandomItemData(ItemGroup item_group) const;
  const Item* GetCommonRandomItem() const;

 private:
  ItemList* FindCategory(std::string_view item_id) const;
  Item* FindItem(std::string_view item_id) const;
  std::vector<const ItemList*> CommonCategories() const;

  PELLMAR_FIELDS(Categories, Path)
};

/// One category of the catalogue.
class ItemsCategorySO : public AbstractConfig {
  PELLMAR_CLASS(ItemsCategorySO, AbstractConfig)

 public:
  ItemsData::ItemList Category;
  /// For authors: where the templates are kept.
  std::string TemplatesFolder = "Items";
  std::string DarkModeTemplatesFolder = "Items";

  PELLMAR_FIELDS(Category, TemplatesFolder, DarkModeTemplatesFolder)
};

}  // namespace Pellmar::Gameplay
