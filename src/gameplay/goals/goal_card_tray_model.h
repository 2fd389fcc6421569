#pragma once

#include "gameplay/goals/goal_card.h"

namespace Pellmar::Gameplay {

/// The open objectives of a level and, index for index, their cards.
struct GoalCardTrayModel {
  /// A record's `Count` is the number still to collect.
  std::vector<ItemsData::Item> Objectives;
  std::vector<Ref<GoalCardController>> GoalCardControllers;

  /// Both are false when no open objective has the id.
  bool SubtractItemFromObjective(const std::string& item_id);
  bool AddItemBackToObjective(const std::string& item_id);
  /// -1 when there is none.
  int IndexOf(const std::string& item_id) const;
  void RemoveObjective(int index);
  void DebugObjectives() const;
};

}  // namespace Pellmar::Gameplay
