/*
 * Fills a journal with one row per chapter and marks each as completed, active or locked. On every
 * enabling the base class clears the list, finds the current level and chapter, and lets the
 * subclass's `BuildRows` choose chapters, which come back through `AddRow`. The list is then laid
 * out and scrolled to the active row. One subclass walks a character's fixed pack, the other
 * counts up through the endless one.
 */
#include "menus/popups/chapter_journals.h"

#include "characters/chapters/chapter_controller.h"
#include "characters/chapters/chapter_progress_view.h"
#include "characters/character_configs.h"
#include "characters/character_views.h"
#include "config/config_controller.h"
#include "core/extensions/ui_extensions.h"
#include "engine/canvas/layout.h"
#include "engine/canvas/scroll_view.h"
#include "gameplay/levels/level_packs_model.h"
#include "menus/overlay/main_menu_play_button.h"

namespace Pellmar {

PELLMAR_REGISTER(JournalPopUp)

void JournalPopUp::OnEnable() {
  Base::OnEnable();
  Listen(PlayButton->OnClicked, &JournalPopUp::OnClickPlay);
  // Rows of the last opening go at once, so that they are not laid out among the new ones.
  for (const Ref<Node>& row : ChaptersList->Children()) row->DestroyNow();
  const LevelKey level = Gameplay::LevelPacksModel::Instance()->CurrentLevel();
  BuildRows(level, ChapterController::GetCurrentChapterNumber(level));

  // The scroll below depends on the rows' final positions, so the layout is rebuilt first.
  Layout::Rebuild(*ChaptersList);
  if (current_row_) ScrollRectExtensions::FocusOnElement(*ChaptersList->GetInParents<ScrollView>(), *current_row_);
}

void JournalPopUp::AddRow(const ChapterData& chapter, int current_chapter) {
  if (chapter.ChapterNo <= 0) return;
  const Ref<ChapterProgressView> row = ChapterProgressViewPrefab.Instantiate(ChaptersList);
  row->SetPlacement(ChapterViewPlacement::Journal);
  row->SetChapterData(chapter, true);
  if (chapter.ChapterNo == current_chapter) {
    current_row_ = &row->GetNode();
    row->SetState(ChapterState::Active);
  } else {
    // With chapter 4 current, 3 is completed, 4 took the branch above, and 5 is locked.
    row->SetState(chapter.ChapterNo < current_chapter ? ChapterState::Completed : ChapterState::Locked);
  }
}

void JournalPopUp::OnClickPlay() {
  Close();
  Pellmar::UI::MainMenuPlayButton::TryShowLevelBeginPopUp();
}

namespace PopUps {

PELLMAR_REGISTER(ChapterJournalPopUp)

void ChapterJournalPopUp::BuildRows(const LevelKey& level, int current_chapter) {
  if (const CharacterData* character = Config<CharacterConfigs>().GetCharacterData(level.PackID))
    CharacterSectionView->Refresh(*character);
  const ChapterPackData* pack = ChapterController::GetChapterPackData(level.PackID);
  if (pack == nullptr) return;
  // Counts the chapters whose `Prologue` is false, so one prologue and twelve others at chapter 3
  // give "3/12".
  const auto numbered = std::ranges::count(pack->ChapterDatas, false, &ChapterData::Prologue);
  ChaptersCompletedTextMesh->SetText(fmt::format("{}/{}", current_chapter, numbered));
  // Taken by value, because the pack is shared and const while each row needs its `PackID` filled
  // in.
  for (ChapterData chapter : pack->ChapterDatas) {
    chapter.PackID = level.PackID;
    AddRow(chapter, current_chapter);
  }
}

}  // namespace PopUps

namespace Gameplay {

PELLMAR_REGISTER(InfiniteChapterJournalPopUp)

void InfiniteChapterJournalPopUp::BuildRows(const LevelKey& level, int current_chapter) {
  constexpr int ChaptersAhead = 3;
  ChaptersCompletedTextMesh->SetText(fmt::format("{}/∞", current_chapter));
  // At chapter 5 this asks for 1 to 8; a number without data simply gets no row.
  for (int number = 1; number <= current_chapter + ChaptersAhead; ++number) {
    if (const auto chapter = ChapterController::GetChapterDataByNumber(level.PackID, number))
      AddRow(*chapter, current_chapter);
  }
}

}  // namespace Gameplay
}  // namespace Pellmar
