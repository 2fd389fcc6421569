/*
 * Finds neighbours and keepsake texts by id, and builds the localized strings for a name and for
 * an age with its star sign. The look-ups scan in order and return pointers into the config's own
 * vectors, so a result must not outlive a change to them.
 */
#include "characters/character_configs.h"

#include "core/extensions/string_extensions.h"
#include "localization/tessiv.h"

namespace Pellmar {

PELLMAR_REGISTER(CharacterConfigs)
PELLMAR_REGISTER(CharacterItemsConfigs)

std::string CharacterData::AgeAndSign() const {
  // Each language joins the two with its own comma.
  const std::string text = StringExtensions::Replace(Tessiv::GetLocal("AGE_AND_SIGN"), "{X}", std::to_string(Age));
  // The age is already in place: a pattern "{X}, {Y}" with age 67 is now "67, {Y}", and only the
  // sign is left to fill in.
  return StringExtensions::Replace(text, "{Y}", Tessiv::GetLocal(StarKey));
}

std::string CharacterData::Name() const {
  return NameKey.empty() ? CharacterID : Tessiv::GetLocal(NameKey);
}

const CharacterData* CharacterConfigs::GetCharacterData(const std::string& character_id) const {
  const auto data = std::ranges::find(Datas, character_id, &CharacterData::CharacterID);
  if (data != Datas.end()) return &*data;
  Log::Error("No Character with id: {}", character_id);
  return nullptr;
}

// Logs nothing, so callers can test an id here before `GetCharacterData`, which reports a miss as
// an error.
bool CharacterConfigs::HasCharacterData(const std::string& character_id) const {
  return std::ranges::find(Datas, character_id, &CharacterData::CharacterID) != Datas.end();
}

const CharacterItemsConfigs::ItemData* CharacterItemsConfigs::PackData::GetItemData(const std::string& item_id) const {
  // A substring match, so the order of the records counts: "cup" also finds "cupboard" if that
  // comes first, and an empty id finds the first record.
  const auto item =
      std::ranges::find_if(ItemsData, [&](const ItemData& data) { return data.ID.find(item_id) != std::string::npos; });
  return item != ItemsData.end() ? &*item : nullptr;
}

const CharacterItemsConfigs::PackData* CharacterItemsConfigs::GetPackData(const std::string& pack_id) const {
  const auto pack = std::ranges::find(PackDatas, pack_id, &PackData::PackID);
  return pack != PackDatas.end() ? &*pack : nullptr;
}

const CharacterItemsConfigs::ItemData* CharacterItemsConfigs::GetItemData(const std::string& pack_id,
                                                                          const std::string& item_id) const {
  const PackData* pack = GetPackData(pack_id);
  const ItemData* item = pack != nullptr ? pack->GetItemData(item_id) : nullptr;
  if (item == nullptr) Log::Error("No texts for the item {} of {}", item_id, pack_id);
  return item;
}

}  // namespace Pellmar
