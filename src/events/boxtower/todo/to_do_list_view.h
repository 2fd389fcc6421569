#pragma once

#include "engine/canvas/image.h"
#include "engine/text/text.h"
#include "events/boxtower/todo/to_do_list_model.h"
#include "ui/buttons/corvane_button.h"
#include "ui/widgets/cv_multiple_text.h"

namespace Pellmar::BoxTower {

class ToDoView;

/// The day's checklist and a preview of its reward. It closes by itself, and for a popup or another page.
class ToDoInfoDropDownView : public Component {
  PELLMAR_CLASS(ToDoInfoDropDownView, Component)

 public:
  /// Closes it when it is open.
  void Show();
  void Hide(bool play_sfx);
  void Refresh() const;

 private:
  void OnCreate() override;
  void OnDisable() override { Hide(false); }

  /// One mark for each task, each in a slot of its own; a day with fewer tasks shows fewer slots.
  std::vector<Ref<Node>> Checklist;
  std::vector<Ref<Node>> ChecklistSlots;
  Ref<Image> RewardIcon;
  Ref<CvMultipleText> RewardText;
  std::vector<Ref<Text>> ProgressTextMeshes;
  Ref<Engine::Animator> Animator;
  float InfoDropDownHideTime = 5;

  RoutineHandle pending_hide_;

  PELLMAR_FIELDS(Checklist, ChecklistSlots, RewardIcon, RewardText, ProgressTextMeshes, Animator, InfoDropDownHideTime)
};

/// Takes taps when it appears while a task is still open.
class ToDoInfoDropDownButton : public CorvaneButton {
  PELLMAR_CLASS(ToDoInfoDropDownButton, CorvaneButton)

 private:
  void OnEnable() override;
  void OnDisable() override;
};

/// Today's cards. It also grants the reward for the whole list.
class ToDoListView : public Component {
  PELLMAR_CLASS(ToDoListView, Component)

 public:
  void Initialize(Ref<ToDoListModel> model, bool force);
  void Refresh() const;
  void AnimateCompleted();
  bool Animating() const { return completion_.IsRunning(); }
  void TryClaimToDoListReward();
  void InfoButtonClicked() const;

 private:
  void OnEnable() override;
  void OnDisable() override { StopAllRoutines(); }

  void RefreshAlpha() const;
  Routine PlayCompletions();
  Routine IdleShake();

  /// Tasks beyond these are not shown.
  std::vector<Ref<ToDoView>> TaskViews;
  /// Seconds between two idle shakes.
  float DelayBeforeNextAnim = 10;
  /// The list's position in the endless pack, and elsewhere.
  float InfiniteHeight = -115;
  float NormalHeight = 40;

  Ref<BoxTower::ToDoInfoDropDownView> ToDoInfoDropDownView;
  Ref<ToDoListModel> Model;
  RoutineHandle completion_;

  PELLMAR_FIELDS(TaskViews, DelayBeforeNextAnim, InfiniteHeight, NormalHeight)
  PELLMAR_OPERATIONS(InfoButtonClicked)
};

}  // namespace Pellmar::BoxTower
