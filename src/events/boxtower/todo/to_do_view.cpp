/*
 * Shows one daily task on its card and plays its completion. Initialize stores just the task's id,
 * and the other methods look the task up through TaskData, so they work from the current save
 * data. Completion runs from TryAnimateComplete through a delay to Complete, whose animation calls
 * ShootBox to send the bonus box to the tower. While holds_box_ is set the controller still waits
 * to hear that the box was seen; ShootBox tells it, or OnDisable when the card goes away first. A
 * watched ad leads to Replace, which gives the card another task id.
 */
#include "events/boxtower/todo/to_do_view.h"

#include "audio/audio_manager.h"
#include "audio/haptics_controller.h"
#include "core/extensions/list_extensions.h"
#include "core/extensions/string_extensions.h"
#include "events/boxtower/rules/box_tower_controller.h"
#include "events/boxtower/todo/to_do_list_controller.h"
#include "events/boxtower/world/box_tower_world.h"
#include "gameplay/items/item_icon.h"
#include "gameplay/items/items_data.h"
#include "services/ads/ad_controller.h"
#include "ui/tabs/tab_controller.h"

namespace Pellmar::BoxTower {
namespace {

using Ads::AdController;
using ListExtensions::Contains;

constexpr float SecondsBetweenCards = 0.5F;
constexpr float IconFadeSeconds = 0.1F;
constexpr float CanvasUnitsPerOffset = 50;
constexpr float ModelScale = 22;

}  // namespace

PELLMAR_REGISTER(ToDoView)

void ToDoView::Initialize(const ToDoSaveData& task_data, Ref<ToDoListModel> model, bool force) {
  // Without `force`, a card that is already set up keeps its task, and the call comes down to the
  // check of the lock below.
  if (force || !Initialized) {
    model_ = model;
    task_id_ = task_data.ID;
    if (task_data.RewardClaimed) ToDoListModel::SetAnimationSeen(task_id_, true);
    // No trigger brings a hidden card back.
    if (Animator->IsActiveAndEnabled()) Animator->Rebind();
    Initialized = true;
    OnRefresh();
  }
  if (!BoxTowerController::Unlocked()) Hide();
}

void ToDoView::OnDisable() {
  // The animation was cut short; the box must not stay out of the tower.
  if (std::exchange(holds_box_, false)) BoxTowerController::Instance()->SeenBonusBox(1);
}

const ToDoSaveData* ToDoView::TaskData() const {
  // Looked up on each call and not kept, so a card whose task has left today's list gets null.
  return Initialized ? ToDoListModel::TodaysTask(task_id_) : nullptr;
}

void ToDoView::Refresh() {
  if (!BoxTowerController::Unlocked()) return Hide();
  const ToDoSaveData* task = TaskData();
  if (task == nullptr) return;
  const BoxTowerToDoConfig& config = ToDoListModel::Config();
  // Progress may pass the target: 7 of 5 leaves 0, not -2, and the card counts as done.
  const int left = std::max(0, task->Target - task->Progress);
  const bool pictured = Contains(config.EnableIcon, task->ToDoType);
  const bool described = Contains(config.EnableDescription, task->ToDoType);

  CheckGO->SetActive(left == 0);
  Title->SetTextByKey(StringExtensions::ToUpper(EnumName(task->ToDoAction)));
  Icon->SetActive(pictured);
  if (pictured) SetIcon(*task);
  Description->SetActive(described);
  // The noun under the counter takes the form that the count asks for («249 غرضًا»).
  if (described)
    Description->SetTextByKeyInt(
        task->ToDoType == ToDoType::ItemGroup ? StringExtensions::ToUpper(task->Actor) : task->ID, left);
  for (const Ref<Text>& counter : CounterTextMeshes) {
    counter->GetNode().Parent()->SetActive(left > 0 && Contains(config.EnableCounter, task->ToDoType));
    counter->SetNumber(left);
  }
  // The row controls the widths just for a card with a description and no picture. The rebuild
  // comes after the parts above were switched on or off, so that it measures what is shown.
  HorizontalLayoutGroup->ControlWidth = described && !pictured;
  Layout::Rebuild(HorizontalLayoutGroup->GetNode());
  Animator->SetBool("RewardedAvailable", AdController::IsRewardAdLoaded());
  // A finished task whose animation has not played keeps its card, so that TryAnimateComplete can
  // still run on it.
  if (left == 0 && task->SeenAnimation) Hide();
}

void ToDoView::SetIcon(const ToDoSaveData& task) {
  // Refresh comes here again and again; without this the models would pile up under the icon.
  if (item_model_) item_model_->DestroyNow();
  const bool modelled = task.ToDoType == ToDoType::Item;
  Tweens::Kill(Icon);
  // For an item the image fades out but its node stays active, since the model hangs under it.
  // That is also why switching the icon off in Hide takes the model away.
  Tweens::Fade(Icon, modelled ? 0.0F : 1.0F, IconFadeSeconds);
  if (!modelled) {
    Icon->Sprite = ToDoListModel::GetSprite(task.ID);
  } else if (const auto* item = model_->ItemsData().GetItemData(task.Actor)) {
    item_model_ = Gameplay::SpawnItemIcon(item->ItemTemplate, Icon->GetNode(), item->Offset2D * CanvasUnitsPerOffset,
                                          item->Rotation2D, Vec3(item->ScaleMultiplier2D * ModelScale));
    item_model_->SetLayerRecursively("UI");
  }
}

void ToDoView::Hide() const {
  Animator->SetTrigger("Hide");
  Icon->SetActive(false);
}

void ToDoView::Shake() const {
  const ToDoSaveData* task = TaskData();
  if (task != nullptr && !task->SeenAnimation) Animator->SetTrigger("Shake");
}

int ToDoView::TryAnimateComplete(int index) {
  const ToDoSaveData* task = TaskData();
  // completion_ covers the wait before Complete, when the task is not yet marked as seen; a second
  // call in that time would schedule it twice.
  if (task == nullptr || !task->IsCompleted() || task->SeenAnimation || completion_) return 0;
  if (TabController::Instance()->CurrentTabType() != TabType::BoxTower) return 0;
  // Cards finish one after another: index 0 at once, index 3 after 1.5 seconds.
  completion_ = After(static_cast<float>(index) * SecondsBetweenCards, [this] { Complete(); });
  return 1;
}

void ToDoView::Complete() {
  // Marked before the animation ends, so that a card cut short does not play it again. From here
  // on a Refresh calls Hide while the animation may still be running.
  ToDoListModel::SetAnimationSeen(task_id_, true);
  holds_box_ = true;
  Animator->SetTrigger("Completed");
  HapticsController::PlayVibration(HapticPreset::MediumImpact);
  AudioManager::PlaySFX(AudioConsts::BOX_TOWER_TO_DO_COMPLETE);
}

void ToDoView::ShootBox() {
  // Lowered first, so that OnDisable does not report the same box a second time. The report below
  // is made even when there is no tower world to shoot into.
  holds_box_ = false;
  if (const auto world = Scenes::Find<BoxTowerWorld>())
    world->GetInChildren<TowerOfBoxes>()->ShootNewBox(world->PointUnder(*Box), ShootTime, Ease, true);
  BoxTowerController::Instance()->SeenBonusBox(1);
}

void ToDoView::TryReplaceWithAd() {
  if (!AdController::IsRewardAdLoaded()) return;
  AdController::Instance()->OnRewardedAdClosed.Subscribe(this, &ToDoView::OnRewardedAdClosed);
  AdController::Instance()->ShowRewardVideo({.RewardedAdType = RewardedAdType::SwapDailyBox, .Reward = 1});
}

void ToDoView::OnRewardedAdClosed(const Ads::RewardedAdInfo& info) {
  // The event belongs to the shared ad controller. A card that stayed subscribed would replace its
  // task after some other ad.
  AdController::Instance()->OnRewardedAdClosed.Unsubscribe(this);
  if (info.WatchedCompletely) Replace();
}

void ToDoView::Replace() {
  const ToDoSaveData* task = ToDoListController::Instance()->TryReplaceTask(task_id_);
  if (task == nullptr) return;
  task_id_ = task->ID;
  // The card still shows the old task here; RefreshReplacedTask draws the new one.
  Animator->SetTrigger("Replace");
}

}  // namespace Pellmar::BoxTower
