/*
 * Finds objectives by id, changes their counts and passes the new count to the card at the same
 * index.
 */
#include "gameplay/goals/goal_card_tray_model.h"

#include "core/extensions/debug_extensions.h"

namespace Pellmar::Gameplay {

int GoalCardTrayModel::IndexOf(const std::string& item_id) const {
  const auto found = std::ranges::find(Objectives, item_id, &ItemsData::Item::ID);
  return found != Objectives.end() ? static_cast<int>(found - Objectives.begin()) : -1;
}

bool GoalCardTrayModel::SubtractItemFromObjective(const std::string& item_id) {
  const int index = IndexOf(item_id);
  // The decrement comes before the call, so a count of 3 reaches the card as 2.
  if (index >= 0) GoalCardControllers[index]->UpdateItemCount(--Objectives[index].Count);
  return index >= 0;
}

bool GoalCardTrayModel::AddItemBackToObjective(const std::string& item_id) {
  const int index = IndexOf(item_id);
  if (index >= 0) GoalCardControllers[index]->AddItemsBack(++Objectives[index].Count);
  return index >= 0;
}

void GoalCardTrayModel::RemoveObjective(int index) {
  // Both lists lose the same index, or later counts would go to the wrong card. The index must
  // come from a successful lookup, never -1.
  Objectives.erase(Objectives.begin() + index);
  GoalCardControllers.erase(GoalCardControllers.begin() + index);
}

void GoalCardTrayModel::DebugObjectives() const {
  for (const ItemsData::Item& objective : Objectives)
    DebugExtensions::Log(this, fmt::format("ID: {}, Count: {}", objective.ID, objective.Count));
}

}  // namespace Pellmar::Gameplay
