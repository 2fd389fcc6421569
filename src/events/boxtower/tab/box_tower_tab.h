#pragma once

#include "events/boxtower/tab/box_tower_milestone_progress_view.h"
#include "ui/input/corvane_event_trigger.h"
#include "ui/tabs/tab_view.h"

namespace Pellmar::BoxTower {

class BoxTowerWorld;

/// The Box Tower page, which is also the home of the endless pack. Each time it shows it plays what has happened to the
/// tower, and then runs the menu's flow as the Home page does.
class BoxTowerTab : public TabView {
  PELLMAR_CLASS(BoxTowerTab, TabView)

 public:
  /// While one of its flows plays.
  bool Animating = false;

  void Initialize() override;
  void Show(bool instant, TabDirection direction) override;
  void Hide(bool instant, TabDirection direction) override;
  void OnShown() override;
  void OnHidden() override;

  /// The menu's overlay and the page itself. Unless `tabs` is false, the bottom bar stays live: leaving the page
  /// stops what it was about to show.
  void TabInputEnabled(bool enabled, bool tabs = true);
  void OnAnimationStarted();
  void OnAnimationFinished();
  bool CanShowPopUps() const;
  bool CanShowFlaotingButtons() const;
  static void TryShowFloatingButtons();
  void Refresh() const;
  void ShowOverlay(bool instant) const { Overlay->Show(instant); }
  void HideOverlay(bool instant) const { Overlay->Hide(instant); }
  void TestFTUE() { StartRoutine(ToDoListFTUEFlow()); }
  /// The tutorial on the tower's level, which points at this page: now when the page is in front, else once it has
  /// next shown its popups.
  void ShowTowerLevelFTUE();

 private:
  void OnEnable() override;
  void OnLateUpdate() override;

  Routine AnimationFlow();
  Routine TryShowMenuFlow();
  Routine TryShowBoxTowerStartEndPopUps();
  Routine ToDoListFTUEFlow();
  void OnToDoListFTUEClosed();
  void NewContest() const;
  void OnSupportCrafted();

  Ref<CorvaneEventTrigger> BoxTowerScrollableArea;
  Ref<BoxTower::BoxTowerMilestoneProgressView> BoxTowerMilestoneProgressView;
  /// The pause between the steps of a flow, in seconds.
  float FlowInterval = 0.5F;
  /// In front of the tower's lower part, from the foot of the page up to the daily tasks and the Play button.
  Ref<Node> Ground;

  /// Empty when the scene has none.
  Ref<BoxTower::BoxTowerWorld> BoxTowerWorld;
  RoutineHandle MenuFlowCR;
  bool tower_level_owed_ = false;

  PELLMAR_FIELDS(BoxTowerScrollableArea, BoxTowerMilestoneProgressView, FlowInterval, Ground)
  PELLMAR_OPERATIONS(OnAnimationStarted, OnAnimationFinished, Refresh, ShowOverlay, HideOverlay)
};

}  // namespace Pellmar::BoxTower
