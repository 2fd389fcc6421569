/*
 * Shows neighbours and keepsakes on nodes: pictures, names and colours. Sprites are found by pack
 * and item, figures by the position of their pack, and colours through the pack whose keepsakes
 * are being collected. `LevelPacksModel` decides whether the endless pack is current, which hides
 * figures and supplies the fallback colours.
 */
#include "characters/character_views.h"

#include "characters/character_configs.h"
#include "config/config_controller.h"
#include "gameplay/levels/infinite_configs.h"
#include "gameplay/levels/level_packs_model.h"
#include "progression/meta/meta_progression_system_controller.h"

namespace Pellmar {

using Gameplay::LevelPacksModel;

PELLMAR_REGISTER(CharacterItemIcon)
PELLMAR_REGISTER(CharacterView)
PELLMAR_REGISTER(ChapterCharacterSectionView)
PELLMAR_REGISTER(ColoredObject)

Asset<Sprite> CharacterItemIconHelper::GetCharacterItemSprite(const std::string& pack_id,
                                                              const std::string& item_name) {
  // If a pack's abbreviation were "AB", the atlas would be "CH_AB_Atlas", and the sprite would be
  // sought in "Character_Item_Icons/CH_AB_Atlas".
  const std::string atlas = fmt::format(ICONS_NAMING, Gameplay::LevelPacksHelper::Abreviate(pack_id));
  return Sprite::Find(fmt::format("{}/{}", ICONS_FOLDER, atlas), item_name);
}

void CharacterItemIcon::SetItemIcon(const std::string& pack_id, const std::string& item_id) {
  const Asset<Sprite> sprite = CharacterItemIconHelper::GetCharacterItemSprite(pack_id, item_id);
  if (sprite) Item->Sprite = Shadow->Sprite = sprite;
}

void CharacterView::SetCharacter(int index) {
  // Exactly one node stays active for a valid index; an index outside the list, such as -1, turns
  // them all off.
  for (int i = 0; i < std::ssize(Characters); ++i) Characters[i]->SetActive(i == index);
  // The alpha is reset on every call, so a caller that wants another value must set it afterwards.
  SetAlpha(LevelPacksModel::Instance()->IsCurrentInfinite() ? 0 : 1);
}

void CharacterView::SetCharacter(const std::string& pack_id) {
  SetCharacter(LevelPacksModel::Instance()->PackIndex(pack_id));
}

void CharacterView::SetAlpha(int alpha) {
  if (CanvasGroup) CanvasGroup->Alpha = static_cast<float>(alpha);
}

void ChapterCharacterSectionView::Refresh(const CharacterData& data) {
  Avatar->Sprite = data.Avatar;
  for (const Ref<Text>& text : NameTextMeshes) text->SetText(data.Name());
  for (const Ref<Text>& text : PersonalDetailsTextMeshes) text->SetText(data.AgeAndSign());
}

std::optional<std::string> ColoredObject::CurrentCharacter() {
  return Progression::MetaProgressionSystemController::Instance()->CurrenCollectingPackID();
}

void ColoredObject::OnEnable() {
  const auto& characters = Config<CharacterConfigs>();
  LevelPacksModel& packs = *LevelPacksModel::Instance();
  const std::optional<std::string> id = CurrentCharacter();
  // `HasCharacterData` comes before the look-up below, whose result is dereferenced without a null
  // check. If neither branch applies, the colour stays as it was.
  if (id && characters.HasCharacterData(*id) && packs.HasPack(*id)) {
    SetColor(characters.GetCharacterData(*id)->GetColor(ColorID));
  } else if (packs.IsCurrentInfinite()) {
    SetColor(Config<InfiniteConfigs>().GetColor(ColorID));
  }
}

void ColoredObject::SetColor(Color color) {
  // The image wins when a node has both an image and a text; the text is then left alone.
  if (const Ref<Image> image = Get<Image>()) {
    image->Color = color;
  } else if (const Ref<Text> text = Get<Text>()) {
    text->Color = color;
  } else {
    Log::Warning("No Image or TextMesh component found on {}", GetNode().Name());
  }
}

}  // namespace Pellmar
