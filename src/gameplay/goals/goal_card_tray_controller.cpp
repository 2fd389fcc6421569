/*
 * Turns tray events into objective changes: a collected item lowers its objective, a cleared one
 * raises it, and listeners then get the open list. Objectives at zero leave the model at once,
 * while their cards stay in the view until GoalCardOut. LoadTheme has to run before Initialize,
 * because it empties the model and supplies the view that Initialize fills.
 */
#include "gameplay/goals/goal_card_tray_controller.h"

#include "gameplay/tray/collection_tray_controller.h"
#include "ui/tabs/tab_controller.h"

namespace Pellmar::Gameplay {

PELLMAR_REGISTER(GoalCardTrayController)

void GoalCardTrayController::OnEnable() {
  Listen(TabController::TabShowing, &Self::TabShowing);
  Listen(CollectionTrayController::OnCollected, &Self::ItemCollected);
  Listen(CollectionTrayController::OnItemsCleared, &Self::ItemsCleared);
}

void GoalCardTrayController::TabShowing(TabType tab) const {
  if (tab != TabType::Game && View) TrayOut();
}

void GoalCardTrayController::LoadTheme(const Template<GoalCardTrayView>& source) {
  Clear();
  View = source.Instantiate(GoalCardViewParent);
}

void GoalCardTrayController::Clear() {
  GoalCardViewParent->DestroyChildren();
  View = nullptr;
  Model = {};
}

void GoalCardTrayController::Initialize(std::vector<ItemsData::Item> objectives) {
  // The controller list starts empty because the view appends one card per objective, which keeps
  // both lists index for index.
  Model = {.Objectives = std::move(objectives), .GoalCardControllers = {}};
  View->Initialize(Model);
}

int GoalCardTrayController::ObjectivesTotalCount() const {
  int total = 0;
  for (const ItemsData::Item& objective : Model.Objectives) total += objective.Count;
  return total;
}

void GoalCardTrayController::ItemCollected(const std::string& item_id) {
  if (!Model.SubtractItemFromObjective(item_id)) return;
  if (const int index = Model.IndexOf(item_id); Model.Objectives[index].Count == 0) RemoveObjective(index);
  OnObjectivesUpdate(Objectives());
}

void GoalCardTrayController::ItemsCleared(const ItemList& cleared_items) {
  for (const Ref<Item>& item : cleared_items) {
    // An item whose objective has already been removed finds no match and raises no event.
    if (Model.AddItemBackToObjective(item->ID)) OnObjectivesUpdate(Objectives());
  }
}

void GoalCardTrayController::GoalCardOut(const Ref<GoalCardView>& card) const {
  View->GoalCardOut(card);
  OnGoalCardOut();
}

}  // namespace Pellmar::Gameplay
