/*
 * Fills the chapter bar over the tower page and the panel that shows while the tower is locked.
 * The overlay switches itself on for the endless pack and then has the bar bind a chapter: a
 * pending update if it belongs to that pack, else the chapter of the current level. What was bound
 * decides whether the bar and its journal button can be used.
 */
#include "events/boxtower/tab/box_tower_page_views.h"

#include "characters/chapters/chapter_controller.h"
#include "events/boxtower/rules/box_tower_controller.h"
#include "gameplay/levels/level_packs_model.h"
#include "localization/tessiv_keys.h"
#include "ui/popups/pop_up_type.h"
#include "ui/popups/pop_ups_manager.h"

namespace Pellmar::BoxTower {

using Gameplay::LevelPacksModel;

PELLMAR_REGISTER(BoxTowerProgressView)
PELLMAR_REGISTER(BoxTowerTabOverlay)
PELLMAR_REGISTER(BoxTowerLockedView)

void BoxTowerProgressView::Initialize() const {
  ChapterProgressView->SetPlacement(ChapterViewPlacement::MainMenu);
  ChapterProgressView->SetState(ChapterState::Active);
  const std::optional<ChapterData> shown = BindChapter();
  // No chapter, or one numbered 0, leaves the bar transparent and its button dead, though the node
  // stays active.
  const bool numbered = shown && shown->ChapterNo > 0;
  CanvasGroup->Alpha = numbered ? 1 : 0;
  ChapterJournalButton->Interactable = numbered;
}

std::optional<ChapterData> BoxTowerProgressView::BindChapter() const {
  LevelPacksModel& packs = *LevelPacksModel::Instance();
  std::optional<ChapterData> updated = ChapterController::Instance()->UpdatedChapter().Chapter;
  if (updated && updated->PackID == LevelPacksModel::INFINITE_ID && packs.IsCurrentInfinite()) {
    ChapterProgressView->SetChapterData(*updated, false);
    ChapterProgressView->WaitToAdd();
    return updated;
  }
  // No bar of this page would show it, and the page's flow would wait for it for ever.
  if (updated) ChapterController::Instance()->ChapterUpdated();

  // Outside the endless pack there is no chapter to give, so Initialize hides the bar.
  if (!packs.IsCurrentInfinite()) return std::nullopt;
  const std::optional<ChapterData> current = ChapterController::GetChapterDataByLevel(packs.CurrentLevel());
  if (current) ChapterProgressView->SetChapterData(*current, true);
  return current;
}

void BoxTowerProgressView::OnClick() const {
  PopUpsManager::ShowPopUp(PopUpType::InfiniteChapterJournal);
}

void BoxTowerTabOverlay::Initialize() {
  // The bar's routine starts only on an active node.
  if (LevelPacksModel::Instance()->IsCurrentInfinite()) SetActive(true);
  ProgressBar->Initialize();
}

void BoxTowerLockedView::OnCreate() {
  for (const auto& text : DescTextMeshes)
    text->SetTextByKeyInt(TessivKeys::UNLOCK_LEVEL_X, BoxTowerController::StartLevel());
}

// Asked at each enable, so a tower unlocked meanwhile loses the panel the next time.
void BoxTowerLockedView::OnEnable() {
  Panel->SetActive(!BoxTowerController::Unlocked());
}

}  // namespace Pellmar::BoxTower
