#pragma once

#include "economy/rewards/reward_view.h"
#include "tutorial/ftue_view.h"

namespace Pellmar {

namespace BoxTower {
class ToDoListView;
}  // namespace BoxTower

/// Presents the reward for a whole day's tasks.
class ToDoListCompletePopUp : public Rewards::RewardsOverlay {
  PELLMAR_CLASS(ToDoListCompletePopUp, Rewards::RewardsOverlay)

 public:
  void Initialize(const std::vector<Reward>& rewards) override;
  void AppearSound() override;
  void TestToDoListPopUp();

 private:
  /// One for each task of the day; those past the day's tasks hide.
  std::vector<Ref<Node>> Ticks;

  PELLMAR_FIELDS(Ticks)
};

/// The tutorial that introduces the list, with a copy of it above the dimming.
class ToDoListFTUE : public FTUE::FTUEView {
  PELLMAR_CLASS(ToDoListFTUE, FTUE::FTUEView)

 public:
  void Initialize() const;

 private:
  void OnDisable() override;

  Ref<BoxTower::ToDoListView> ToDoListView;

  PELLMAR_FIELDS(ToDoListView)
};

}  // namespace Pellmar
