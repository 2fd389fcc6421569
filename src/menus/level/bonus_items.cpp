/*
 * Fills the row of event items that a won level paid out and divides the row's width among them.
 * The controller destroys the old items, asks the event controllers what the level collected, and
 * spawns a view for each amount above zero. The layout runs last, because the width of one item
 * depends on how many there are in the end.
 */
#include "menus/level/bonus_items.h"

#include "core/extensions/ui_extensions.h"
#include "events/boxtower/rules/box_tower_controller.h"
#include "events/recurring/garage/garage_sale_controller.h"
#include "events/recurring/pass/season_pass_controller.h"
#include "events/recurring/seasonal/seasonal_events_controller.h"

namespace Pellmar::UI {

using RectTransformExtensions::SetWidth;

PELLMAR_REGISTER(BonusItemView)
PELLMAR_REGISTER(ConstrainedHorizontalLayout)
PELLMAR_REGISTER(BonusItemController)

Ref<BonusItemView> BonusItemView::SetData(const Asset<Sprite>& icon, int count) {
  Icon->Sprite = icon;
  Count->SetNumber(count);
  return this;
}

void ConstrainedHorizontalLayout::Refresh() {
  Layout::Rebuild(*Container);
  const int count = Container->ChildCount();
  // An empty row would divide by zero below.
  if (count == 0) return;

  const auto elements = static_cast<float>(count);
  // With the default sizes and a spacing of 10, three children come to 200 each, but the cap of
  // 620 / 5 holds them at 124. Ten get 53, and twelve would get 42.5, so they are raised to 50 and
  // run past the row.
  float width = (PreferredWidth - LayoutGroup->Spacing * (elements - 1)) / elements;
  if (count <= MaxElements) width = std::min(width, PreferredWidth / static_cast<float>(MaxElements));
  for (const Ref<Node>& child : Container->Children()) SetWidth(*child, std::max(width, MinElementSize));
  SetWidth(*Container, PreferredWidth);
}

void BonusItemController::Initialize() {
  ClearView();
  using Tower = BoxTower::BoxTowerController;
  if (Tower::Unlocked()) {
    if (const int boxes = Tower::Instance()->LevelCollectedBoxes()) SpawnBonusItem(Tower::GetBoxesIcon(), boxes);
    if (const int boards = Tower::Instance()->LevelCollectedBoards()) SpawnBonusItem(Tower::GetBoardsIcon(), boards);
  }
  const auto& seasonal = *RecurringEvents::SeasonalEventsController::Instance();
  for (const auto& [id, objects] : seasonal.LevelCollectedObjects()) {
    if (objects > 0) SpawnBonusItem(seasonal.GetEventIcon(id), objects);
  }
  using RecurringEvents::GarageSale::GarageSaleController;
  for (const auto& [id, lamps] : GarageSaleController::Instance()->LevelCollectedLamps()) {
    if (lamps > 0) SpawnBonusItem(GarageSaleController::GetEventIcon(), lamps);
  }
  const auto& pass = *RecurringEvents::SeasonPassController::Instance();
  if (pass.EventsUnlocked() && pass.LevelCollectedKeys() > 0)
    SpawnBonusItem(pass.GetSeasonKeyUI(pass.LatestEvent()), pass.LevelCollectedKeys());
  ConstrainedHorizontalLayout->Refresh();
}

void BonusItemController::SpawnBonusItem(const Asset<Sprite>& icon, int count) {
  BonusItemPrefab.Instantiate(Parent)->SetData(icon, count);
  // ClearView has switched the row off, so it comes back only if something was spawned.
  SetActive(true);
}

void BonusItemController::ClearView() {
  // At once, or the layout would count the old items too.
  for (const Ref<Node>& item : Parent->Children()) item->DestroyNow();
  SetActive(false);
}

}  // namespace Pellmar::UI
