#pragma once

#include "core/scene_singleton.h"
#include "gameplay/goals/goal_card_tray_view.h"
#include "ui/tabs/tab_type.h"

namespace Pellmar::Gameplay {

/// Counts a level's objectives down as items enter the tray, and up again when they go back to the board.
class GoalCardTrayController : public SceneSingleton<GoalCardTrayController> {
  PELLMAR_CLASS(GoalCardTrayController, SceneSingleton<GoalCardTrayController>)

 public:
  /// With the objectives that are still open; none means that the level is won.
  static inline Event<std::vector<ItemsData::Item>> OnObjectivesUpdate;
  /// A card has counted down to zero on the screen.
  static inline Event<> OnGoalCardOut;

  GoalCardTrayModel Model;
  Ref<GoalCardTrayView> View;

  void LoadTheme(const Template<GoalCardTrayView>& source);
  void Clear();
  void Initialize(std::vector<ItemsData::Item> objectives);
  void PlayRevealAnimation() const { View->PlayRevealAnimation(); }
  void TrayOut() const { View->TrayOut(); }
  void SetFTUE(int index) const { View->SetFTUE(index); }

  std::vector<ItemsData::Item> Objectives() const { return Model.Objectives; }
  int ObjectiveCount() const { return static_cast<int>(Model.Objectives.size()); }
  /// How many goal items are still missing.
  int ObjectivesTotalCount() const;
  /// A level lost with fewer goal items missing was a near miss.
  static constexpr int NearMissItems = 7;
  bool IsNearMiss() const { return ObjectivesTotalCount() < NearMissItems; }
  Ref<GoalCardView> GetGoalCardView(const std::string& item_id) const { return View->GetGoalCardView(item_id); }

  void ItemCollected(const std::string& item_id);
  void ItemsCleared(const ItemList& cleared_items);
  void RemoveObjective(int index) { Model.RemoveObjective(index); }
  void GoalCardOut(const Ref<GoalCardView>& card) const;

 private:
  void OnEnable() override;
  void TabShowing(TabType tab) const;

  Ref<Node> GoalCardViewParent;

  PELLMAR_FIELDS(GoalCardViewParent, View)
};

}  // namespace Pellmar::Gameplay
