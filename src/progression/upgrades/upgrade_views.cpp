/*
 * Draws the library's book views from the saved upgrade records and opens the upgrade popup on a
 * tap. The page hands each view a pointer to its record; a refresh reads that record again,
 * together with the table row and configuration that the scene's upgrade controller holds, so that
 * controller must exist before a view with a record is refreshed.
 */
#include "progression/upgrades/upgrade_views.h"

#include "menus/popups/upgrade_pop_up.h"
#include "ui/popups/pop_up_type.h"
#include "ui/popups/pop_ups_manager.h"

namespace Pellmar::Progression {
namespace {

const UpgradeProgressionSystemModel& Books() {
  return UpgradeProgressionSystemController::Instance()->Model();
}

float ProgressOf(const UpgradeData& record) {
  return BookUpgradeView::GetProgress(record, Books().Row(record.NumberOfCollectedUpgrades));
}

}  // namespace

PELLMAR_REGISTER(BookUpgradeView)
PELLMAR_REGISTER(UpgradeProgressionSystemView)
PELLMAR_REGISTER(BookSectionView)

void BookUpgradeView::OnEnable() {
  for (const auto& button : UpgradeButtons) Listen(button->OnClicked, &Self::OnClick);
}

void BookUpgradeView::Initialize(const Save::UpgradeData* upgrade_data) {
  // The view keeps the pointer, not a copy, so the record must outlive it; later refreshes then
  // see changed counts without another Initialize.
  UpgradeData = upgrade_data;
  initialized_ = true;
  Refresh();
}

void BookUpgradeView::Refresh() {
  // An empty place gets its overlay alone; level, icons and bar stay as they were.
  if (UpgradeData == nullptr) return SetOverlay(OverlayState::Locked);
  if (const UpgradeConfigsData* book = Books().UpgradeConfigs().GetUpgradeConfigsData(UpgradeData->UpgradeID)) {
    for (const auto& icon : Icons) icon->Sprite = book->Sprite;
  }
  CurrentLevel->SetNumber(UpgradeData->NumberOfCollectedUpgrades + 1);
  // Items may exceed the target: 6 of 4 gives 1.5, drawn as a full bar.
  ProgressBar->FillAmount = Clamp01(ProgressOf(*UpgradeData));
  SetOverlay(GetOverlayState(*UpgradeData));
}

BookUpgradeView::OverlayState BookUpgradeView::GetOverlayState(const Save::UpgradeData& record) {
  // A full bar is not enough on the last row, where the state falls through to the test below.
  if (ProgressOf(record) >= 1 && !Books().IsFullyUpgraded(record)) return OverlayState::Upgradable;
  const bool found =
      record.NumberOfCollectedItems > 0 || record.CurrentUpgradeLevel >= 2 || record.NumberOfCollectedUpgrades > 0;
  return found ? OverlayState::Unlocked : OverlayState::Locked;
}

float BookUpgradeView::GetProgress(const Save::UpgradeData& record, const UpgradeProgression& row) {
  // The casts keep the fraction: 3 of 4 is 0.75, not 0. A row without a target counts as no
  // progress.
  return row.TargetCount > 0 ? static_cast<float>(record.NumberOfCollectedItems) / static_cast<float>(row.TargetCount)
                             : 0;
}

void BookUpgradeView::SetOverlay(OverlayState state) {
  // Overlays stack in enum order: Unlocked, which is 1, shows those at 0 and 1 and hides the one
  // at 2.
  for (int index = 0; index < std::ssize(Overlays); ++index)
    Overlays[index]->SetActive(static_cast<int>(state) >= index);
}

void BookUpgradeView::OnClick() {
  if (UpgradeData == nullptr) return;
  const auto popup = PopUpsManager::ShowPopUp(PopUpType::Upgrade).As<PopUps::UpgradePopUp>();
  if (!popup) return;
  popup->Initialize(*UpgradeData);
  popup->RefreshView();
}

void UpgradeProgressionSystemView::Initialize(const UpgradeProgressionSystemModel& model) {
  for (int index = 0; index < std::ssize(BookUpgradeViews); ++index) {
    BookUpgradeViews[index]->Initialize(model.UpgradeSaveData().GetUpgradeData(index));
  }
}

void UpgradeProgressionSystemView::Refresh(const UpgradeProgressionSystemModel& model) {
  const int count = std::min(static_cast<int>(BookUpgradeViews.size()), model.UpgradeSaveData().NumberOfSpecialItems());
  for (int index = 0; index < count; ++index) BookUpgradeViews[index]->Refresh();
}

void BookSectionView::UpdateText(const std::string& book_level, const std::string& upgraded_book_level) {
  BookLevel->SetText(book_level);
  UpgradedBookLevel->SetText(upgraded_book_level);
}

}  // namespace Pellmar::Progression
