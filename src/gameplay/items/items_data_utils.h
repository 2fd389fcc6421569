#pragma once

#include <string>
#include <string_view>

#include "engine/sprite/sprite.h"
#include "gameplay/items/items_data.h"

namespace Pellmar {

struct ItemDataToCSV {
  /// A line of id, colour and groups for each record, and an empty line after each category.
  static std::string ConvertToCSV(const Gameplay::ItemsData& data);
};

struct ItemsDataSpriteHelper {
  static constexpr std::string_view ICONS_FOLDER = "ItemSprites";

  /// The one at `index` among the folder's sprites whose name contains `character_id`; empty when there are fewer.
  static Asset<Sprite> GetItemSprite(std::string_view character_id, int index);
};

}  // namespace Pellmar
