#pragma once

#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/text/text.h"
#include "types/color_data.h"

namespace Pellmar {

struct CharacterData;

/// The pictures of the keepsakes.
namespace CharacterItemIconHelper {

inline constexpr std::string_view ICONS_FOLDER = "Character_Item_Icons";
inline constexpr std::string_view ICONS_NAMING = "CH_{0}_Atlas";

/// Empty when there is none.
Asset<Sprite> GetCharacterItemSprite(const std::string& pack_id, const std::string& item_name);

}  // namespace CharacterItemIconHelper

class CharacterItemIcon : public Component {
  PELLMAR_CLASS(CharacterItemIcon, Component)

 public:
  Ref<Image> Item;
  Ref<Image> Shadow;

  /// Keeps its picture when the item has none.
  void SetItemIcon(const std::string& pack_id, const std::string& item_id);

  PELLMAR_FIELDS(Item, Shadow)
};

/// Shows one neighbour's picture, or nothing while the endless pack is played.
class CharacterView : public Component {
  PELLMAR_CLASS(CharacterView, Component)

 public:
  void SetCharacter(int index);
  void SetCharacter(const std::string& pack_id);
  void SetAlpha(int alpha);

 private:
  /// In the order of the level packs.
  std::vector<Ref<Node>> Characters;
  Ref<Engine::CanvasGroup> CanvasGroup;

  PELLMAR_FIELDS(Characters, CanvasGroup)
};

/// A neighbour's portrait, name, age and star sign.
class ChapterCharacterSectionView : public Component {
  PELLMAR_CLASS(ChapterCharacterSectionView, Component)

 public:
  void Refresh(const CharacterData& data);

 private:
  Ref<Image> Avatar;
  std::vector<Ref<Text>> NameTextMeshes;
  std::vector<Ref<Text>> PersonalDetailsTextMeshes;

  PELLMAR_FIELDS(Avatar, NameTextMeshes, PersonalDetailsTextMeshes)
};

/// Whenever it is enabled, gives its node's image or text the colour of the neighbour who is being helped.
class ColoredObject : public Component {
  PELLMAR_CLASS(ColoredObject, Component)

 public:
  Pellmar::ColorID ColorID = Pellmar::ColorID::Default;

  /// None once every keepsake has been collected.
  static std::optional<std::string> CurrentCharacter();
  void SetColor(Color color);

 private:
  void OnEnable() override;

  PELLMAR_FIELDS(ColorID)
};

}  // namespace Pellmar
