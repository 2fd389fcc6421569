#pragma once

#include "characters/character_pop_ups.h"
#include "ui/widgets/cv_multiple_text.h"

namespace Pellmar {

/// The scroll that opens a chapter or a prologue.
class ChapterView : public TapAwayPopUp {
  PELLMAR_CLASS(ChapterView, TapAwayPopUp)

 public:
  static inline Event<> ChapterViewClosed;

  void SetChapterView(int chap_no, const std::string& text_key, bool is_prologue, Color color, int character_index);
  void AppearSound() override;
  void HideSound() override;
  void Closed() override;

 private:
  void OnEnable() override;

  Ref<CvMultipleAlphaNumericTextTessiv> Title;
  Ref<TessivTmpUiText> Text;
  Ref<Image> ChapterPanel;
  Ref<Image> ChapterBG;
  std::vector<Ref<Image>> RollRibons;
  Ref<Pellmar::CharacterView> CharacterView;

  PELLMAR_FIELDS(Title, Text, ChapterPanel, ChapterBG, RollRibons, CharacterView)
};

/// The pictures that a new player sees before the first level.
class IntroStoryPopup : public PopUp {
  PELLMAR_CLASS(IntroStoryPopup, PopUp)

 public:
  void Skip() { PopUpAnimator->SetTrigger("Skip"); }
  void PlayStorySlideSound();
  /// Stays for a second more, to fade over the level that is starting.
  void Closed() override;

 private:
  PELLMAR_OPERATIONS(Skip, PlayStorySlideSound)
};

}  // namespace Pellmar
