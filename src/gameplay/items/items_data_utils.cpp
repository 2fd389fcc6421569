/*
 * Lists the item catalogue as text and picks a character's icon from the sprite folder by its
 * place.
 */
#include "gameplay/items/items_data_utils.h"

namespace Pellmar {

std::string ItemDataToCSV::ConvertToCSV(const Gameplay::ItemsData& data) {
  std::string text;
  for (const auto& link : data.Categories) {
    for (const auto& item : link->Category.Items) {
      text += fmt::format("{},{},", item.ID, item.ItemColor);
      for (const ItemGroup group : item.ItemGroups) text += EnumName(group) + ",";
      text += "\n";
    }
    text += "\n";
  }
  return text;
}

Asset<Sprite> ItemsDataSpriteHelper::GetItemSprite(std::string_view character_id, int index) {
  for (const Asset<Sprite>& sprite : Asset<Sprite>::InFolder(ICONS_FOLDER)) {
    // The index falls only on a name that matches: from 1, the first match lowers it to 0 and the
    // second is returned.
    if (sprite.Name().find(character_id) != std::string::npos && index-- == 0) return sprite;
  }
  return {};
}

}  // namespace Pellmar
