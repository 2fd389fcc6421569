#pragma once

#include "engine/animation/animator.h"
#include "engine/canvas/image.h"
#include "engine/canvas/layout.h"
#include "engine/tween/tween.h"
#include "events/boxtower/todo/to_do_list_model.h"
#include "localization/tessiv_text.h"

namespace Pellmar::Ads {
struct RewardedAdInfo;
}  // namespace Pellmar::Ads

namespace Pellmar::BoxTower {

/// The card of one task. Its "Completed" animation calls `ShootBox` and then `OnCompleted`, and "Hide" must wait for
/// it.
class ToDoView : public Component {
  PELLMAR_CLASS(ToDoView, Component)

 public:
  /// A card's completion animation has ended; one was tapped; one was initialised.
  static inline Event<> OnToDoRewardClaimed;
  static inline Event<> OnToDoBoxClicked;
  static inline Event<> OnRefresh;

  /// A task that is already claimed counts as seen, with no animation.
  void Initialize(const ToDoSaveData& task_data, Ref<ToDoListModel> model, bool force);
  /// Null when the card's task is not one of today's.
  const ToDoSaveData* TaskData() const;
  void Refresh();
  void Hide() const;
  void Shake() const;
  /// 1 when the completion is now scheduled, the later the higher `index` is; else 0.
  int TryAnimateComplete(int index);

  void ShootBox();
  void OnCompleted() const { OnToDoRewardClaimed(); }
  void OnClicked() const { OnToDoBoxClicked(); }
  void TryReplaceWithAd();
  void RefreshReplacedTask() { Refresh(); }
  void TestReplace() { Replace(); }

 private:
  void OnEnable() override { Shake(); }
  void OnDisable() override;

  void SetIcon(const ToDoSaveData& task);
  void Complete();
  void OnRewardedAdClosed(const Ads::RewardedAdInfo& info);
  void Replace();

  /// An item's model goes under it.
  Ref<Image> Icon;
  Ref<TessivTmpUiText> Title;
  Ref<TessivAlphaNumericText> Description;
  Ref<Node> CheckGO;
  /// Their common parent is the counter.
  std::vector<Ref<Text>> CounterTextMeshes;
  Ref<Engine::Animator> Animator;
  /// Where the bonus box starts.
  Ref<Node> Box;
  Ref<Row> HorizontalLayoutGroup;
  float ShootTime = 0.75F;
  Curve Ease;

  bool Initialized = false;
  Ref<ToDoListModel> model_;
  std::string task_id_;
  Ref<Node> item_model_;
  RoutineHandle completion_;
  /// From the start of the animation until its box has left.
  bool holds_box_ = false;

  PELLMAR_FIELDS(Icon, Title, Description, CheckGO, CounterTextMeshes, Animator, Box, HorizontalLayoutGroup, ShootTime,
                 Ease)
  PELLMAR_OPERATIONS(ShootBox, OnCompleted, OnClicked, TryReplaceWithAd, RefreshReplacedTask, TestReplace)
};

}  // namespace Pellmar::BoxTower
