/*
 * Binds the Home page's chapter bar to a chapter and chooses between the bar and its locked plate.
 * Initialize can be run again to bring it up to date, and the chapter that BindChapter returns
 * decides what is visible: a number above zero shows a clickable bar, any other number shows the
 * plate, and no chapter hides both.
 */
#include "menus/home/main_menu_progress_bar.h"

#include "characters/chapters/chapter_controller.h"
#include "characters/character_configs.h"
#include "config/config_controller.h"
#include "gameplay/levels/level_packs_model.h"
#include "localization/tessiv_keys.h"
#include "ui/popups/pop_up_type.h"
#include "ui/popups/pop_ups_manager.h"

namespace Pellmar {
namespace {

using Gameplay::LevelPacksModel;

std::optional<int> UnlockLevel() {
  // Levels open after the first chapter's last one: an EndLevel of 10 gives 11. Without chapter
  // data there is no number, and ShowLock leaves the caption as it was.
  const auto first = ChapterController::GetChapterDataByNumber(Gameplay::LevelPacksHelper::PACK_AUDREY, 1);
  return first ? std::optional(first->EndLevel + 1) : std::nullopt;
}

}  // namespace

PELLMAR_REGISTER(MainMenuProgressBar)
PELLMAR_REGISTER(MainMenuTabOverlay)

void MainMenuProgressBar::OnEnable() {
  Listen(Button->Clicked, &MainMenuProgressBar::OnClick);
}

void MainMenuProgressBar::OnClick() {
  PopUpsManager::ShowPopUp(PopUpType::ChapterJournal);
}

void MainMenuProgressBar::Initialize() {
  ChapterProgressView->SetPlacement(ChapterViewPlacement::MainMenu);
  ChapterProgressView->SetState(ChapterState::Active);
  const LevelKey level = LevelPacksModel::Instance()->CurrentLevel();
  const std::optional<ChapterData> current = ChapterController::GetChapterDataByLevel(level);
  // The first run shows a character even without a chapter; later runs without one keep the
  // character already there.
  if (current || !Initialized) ShowCharacter(level.PackID);

  const std::optional<ChapterData> shown = BindChapter(current, level.PackID == LevelPacksModel::INFINITE_ID);
  const bool numbered = shown && shown->ChapterNo > 0;
  CanvasGroup->Alpha = numbered ? 1 : 0;
  ShowLock(shown && !numbered);
  Button->Interactable = numbered;
  Initialized = true;
}

std::optional<ChapterData> MainMenuProgressBar::BindChapter(const std::optional<ChapterData>& current, bool endless) {
  std::optional<ChapterData> updated = ChapterController::Instance()->UpdatedChapter().Chapter;
  // An updated chapter wins over the current one, even while the player is in the endless pack,
  // because that case is tested only afterwards.
  if (updated && updated->PackID != LevelPacksModel::INFINITE_ID) {
    ChapterProgressView->SetChapterData(*updated, false);
    ChapterProgressView->WaitToAdd();
    return updated;
  }
  if (endless) return std::nullopt;
  // With no current chapter the view keeps its old data, which Initialize hides by setting the
  // alpha to 0.
  if (current) ChapterProgressView->SetChapterData(*current, true);
  return current;
}

void MainMenuProgressBar::ShowCharacter(const std::string& pack_id) {
  if (!CharacterSectionView) return;
  if (const CharacterData* data = Config<CharacterConfigs>().GetCharacterData(pack_id)) {
    CharacterSectionView->Refresh(*data);
  }
}

void MainMenuProgressBar::ShowLock(bool locked) {
  if (!LockedCanvasGroup) return;
  LockedCanvasGroup->Alpha = locked ? 1 : 0;
  if (const std::optional<int> level = UnlockLevel())
    LockedTextMesh->SetTextByKeyInt(TessivKeys::UNLOCK_LEVEL_X, *level);
}

}  // namespace Pellmar
