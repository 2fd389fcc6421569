#pragma once

#include "ui/popups/pop_up.h"

namespace CorvaneGames::UI {
class CorvaneButton;
}
namespace Pellmar::Engine {
class Text;
}  // namespace Pellmar::Engine

namespace Pellmar {

class ChapterCharacterSectionView;
class ChapterProgressView;
struct ChapterData;
struct LevelKey;

/// A list of the chapters around the player's level, made anew for each opening, with a way into that level.
class JournalPopUp : public PopUp {
  PELLMAR_CLASS(JournalPopUp, PopUp)

 public:
  void OnClickPlay();

 protected:
  virtual void BuildRows(const LevelKey& level, int current_chapter) = 0;
  /// A prologue gets none.
  void AddRow(const ChapterData& chapter, int current_chapter);

  Ref<Text> ChaptersCompletedTextMesh;

 private:
  void OnEnable() override;

  Ref<Node> ChaptersList;
  Template<ChapterProgressView> ChapterProgressViewPrefab;
  Ref<CorvaneButton> PlayButton;
  Ref<Node> current_row_;

  PELLMAR_FIELDS(ChaptersList, ChapterProgressViewPrefab, ChaptersCompletedTextMesh, PlayButton)
};

namespace PopUps {

/// Every chapter of the neighbour who is being helped.
class ChapterJournalPopUp : public JournalPopUp {
  PELLMAR_CLASS(ChapterJournalPopUp, JournalPopUp)

 private:
  void BuildRows(const LevelKey& level, int current_chapter) override;

  Ref<ChapterCharacterSectionView> CharacterSectionView;

  PELLMAR_FIELDS(CharacterSectionView)
};

}  // namespace PopUps

namespace Gameplay {

/// The endless pack's chapters so far, and a few ahead.
class InfiniteChapterJournalPopUp : public JournalPopUp {
  PELLMAR_CLASS(InfiniteChapterJournalPopUp, JournalPopUp)

 private:
  void BuildRows(const LevelKey& level, int current_chapter) override;
};

}  // namespace Gameplay
}  // namespace Pellmar
