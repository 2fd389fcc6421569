#pragma once

#include "characters/character_configs.h"
#include "characters/character_views.h"
#include "localization/tessiv_text.h"
#include "ui/popups/pop_up.h"

namespace Pellmar {

/// What the three popups about a neighbour share: a name, a figure and surfaces in their colour.
class CharacterPopUp : public PopUp {
  PELLMAR_CLASS(CharacterPopUp, PopUp)

 public:
  virtual void SetCharacterData(const CharacterData& data);

 private:
  Ref<Image> TitleLabel;
  Ref<Text> Title;
  Ref<Image> JournalColor;
  Ref<CharacterView> Figure;

  PELLMAR_FIELDS(TitleLabel, Title, JournalColor, Figure)
};

/// A neighbour asks for help. Closing it leads on to the next level.
class CharacterStartPopUp : public CharacterPopUp {
  PELLMAR_CLASS(CharacterStartPopUp, CharacterPopUp)

 public:
  static inline Event<> CharacterStartClosed;

  void SetCharacterData(const CharacterData& data) override;
  void AppearSound() override;
  void Closed() override;

 private:
  Ref<TessivTmpUiText> StoryText;
  Ref<TessivTmpUiText> Likes;
  Ref<TessivTmpUiText> Dislikes;
  Ref<Text> Age;

  PELLMAR_FIELDS(StoryText, Likes, Dislikes, Age)
};

/// Presents the neighbour whose backpack has just arrived.
class CharacterNewPopUp : public CharacterPopUp {
  PELLMAR_CLASS(CharacterNewPopUp, CharacterPopUp)

 public:
  static inline Event<> CharacterNewClosed;

  void SetCharacterData(const CharacterData& data) override;
  void AppearSound() override;
  void Closed() override;

 private:
  Ref<TessivTmpUiText> CharacterInfo;

  PELLMAR_FIELDS(CharacterInfo)
};

/// A neighbour says goodbye.
class CharacterEndPopUp : public CharacterPopUp {
  PELLMAR_CLASS(CharacterEndPopUp, CharacterPopUp)

 public:
  static inline Event<> CharacterEndClosed;

  void SetCharacterData(const CharacterData& data) override;
  void AppearSound() override {}
  void Closed() override;

 private:
  std::vector<Ref<TessivTmpUiText>> ButtonTexts;
  Ref<TessivTmpUiText> StoryText;

  PELLMAR_FIELDS(ButtonTexts, StoryText)
};

/// A silent popup that a tap anywhere closes, by playing the state that `HideState` names.
class TapAwayPopUp : public PopUp {
  PELLMAR_CLASS(TapAwayPopUp, PopUp)

 public:
  void OnTapped() { CloseClicked(); }
  void AppearSound() override {}
  void Close() override;

 protected:
  virtual std::string HideState() const { return "Chapter_Hide"; }

 private:
  PELLMAR_OPERATIONS(OnTapped)
};

class CharacterItemView : public TapAwayPopUp {
  PELLMAR_CLASS(CharacterItemView, TapAwayPopUp)
};

class CharacterViewPopUp : public TapAwayPopUp {
  PELLMAR_CLASS(CharacterViewPopUp, TapAwayPopUp)
};

/// One keepsake, with its story.
class CharacterItemDescription : public TapAwayPopUp {
  PELLMAR_CLASS(CharacterItemDescription, TapAwayPopUp)

 public:
  static constexpr const char* Hide = "Character_Item_Hide";
  static inline Event<> ItemDescriptionPopUpClosed;

  void SetCharacterItemsDescription(const std::string& pack_id, const std::string& item_id);
  void Closed() override;

 private:
  std::string HideState() const override { return Hide; }

  Ref<TessivTmpUiText> Title;
  Ref<TessivTmpUiText> Text;
  std::vector<Ref<Image>> Icons;
  Ref<Image> Backdrop;
  Ref<Pellmar::CharacterView> CharacterView;

  PELLMAR_FIELDS(Title, Text, Icons, Backdrop, CharacterView)
};

}  // namespace Pellmar
