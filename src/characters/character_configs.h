#pragma once

#include "config/abstract_config.h"
#include "engine/sprite/sprite.h"
#include "types/color_data.h"

namespace Pellmar {

/// A neighbour. The id is also the id of their level pack, and their name where no text gives it.
struct CharacterData {
  std::string CharacterID;
  /// Their name, in the script of the player's language.
  std::string NameKey;
  std::string CharacterDialogueKey;
  int Age = 0;
  std::string StarKey;
  std::string LikesKey;
  std::string DislikesKey;
  std::string StartKey;
  std::string EndKey;
  /// The level of their pack from which they introduce themselves.
  int IntroLevel = 1;
  std::vector<ColorData> ColorsData;
  Asset<Sprite> Avatar;

  Color GetColor(ColorID color_id = ColorID::Default) const { return PaletteColor(ColorsData, color_id); }
  /// "67, Taurus", in the player's language.
  std::string AgeAndSign() const;
  std::string Name() const;

  PELLMAR_FIELDS(CharacterID, NameKey, CharacterDialogueKey, Age, StarKey, LikesKey, DislikesKey, StartKey, EndKey,
                 IntroLevel, ColorsData, Avatar)
};

/// One record for each level pack, and a last one for the endless pack.
struct CharacterConfigs : AbstractConfig {
  PELLMAR_CLASS(CharacterConfigs, AbstractConfig)

  std::vector<CharacterData> Datas;

  /// Null, with an error logged, when there is none.
  const CharacterData* GetCharacterData(const std::string& character_id) const;
  bool HasCharacterData(const std::string& character_id) const;

  PELLMAR_FIELDS(Datas)
};

/// The names and descriptions of the keepsakes. A look-up gives null when there is no record.
struct CharacterItemsConfigs : AbstractConfig {
  PELLMAR_CLASS(CharacterItemsConfigs, AbstractConfig)

  struct ItemData {
    std::string ID;
    std::string TitleKey;
    std::string DescriptionKey;

    PELLMAR_FIELDS(ID, TitleKey, DescriptionKey)
  };

  struct PackData {
    std::string PackID;
    std::vector<ItemData> ItemsData;

    /// The first whose id contains `item_id`.
    const ItemData* GetItemData(const std::string& item_id) const;

    PELLMAR_FIELDS(PackID, ItemsData)
  };

  std::vector<PackData> PackDatas;

  const PackData* GetPackData(const std::string& pack_id) const;
  const ItemData* GetItemData(const std::string& pack_id, const std::string& item_id) const;

  PELLMAR_FIELDS(PackDatas)
};

}  // namespace Pellmar
