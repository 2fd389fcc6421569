/*
 * Keeps a goal card's model and its display apart in time: the model's count drops when an item is
 * collected, the shown count when that item's particle lands. Initialize fills the model and draws
 * it, UpdateItemCount lowers the model's count, and OnParticlesHit lets the display catch up. When
 * the display reaches zero, the card goes to GoalCardTrayController, whose view explodes it.
 */
#include "gameplay/goals/goal_card.h"

#include "audio/audio_manager.h"
#include "effects/particles_controller.h"
#include "engine/animation/animator.h"
#include "engine/canvas/canvas.h"
#include "engine/text/text.h"
#include "gameplay/goals/goal_card_tray_controller.h"
#include "gameplay/items/item_icon.h"
#include "gameplay/themes/gameplay_theme_controller.h"

namespace Pellmar::Gameplay {

PELLMAR_REGISTER(GoalCardView)
PELLMAR_REGISTER(GoalCardController)

namespace {
constexpr float CanvasUnitsPerOffset = 100;
}  // namespace

Animator& GoalCardView::Animator() const {
  return *Get<Engine::Animator>();
}

void GoalCardView::Refresh(const GoalCardModel& model, bool is_dark) {
  ShowCount(model.TargetCount);
  if (ObjectiveImage) ObjectiveImage->SetActive(false);
  if (!model.ItemTemplate) {
    Log::Warning("<{}> The model of {} has no item template", FullClassName(), GetNode().Name());
    return;
  }
  // The preview is made once, so the Refresh from AddItemsBack changes the count and keeps the
  // icon. Dark mode falls back to the normal template when the item has no dark one.
  if (!ItemPreview)
    CreatePreview(model, is_dark && model.DarkModeItemTemplate ? model.DarkModeItemTemplate : model.ItemTemplate);
}

void GoalCardView::CreatePreview(const GoalCardModel& model, const Template<>& source) {
  ItemPreview = SpawnItemIcon(source, ObjectiveSlot, model.Offset2D * CanvasUnitsPerOffset, model.Rotation2D,
                              defaultGoalScale * model.ScaleMultiplier2D);
}

void GoalCardView::ShowCount(int count) {
  count_ = count;
  ItemTargetCountText->SetNumber(count);
}

void GoalCardView::SetCount(int count) {
  ShowCount(count);
  // After Complete, late particles still lower the number but must not replace the completion
  // animation.
  if (!completed_) Animator().Play("GoalCard_Added");
}

void GoalCardView::Complete() {
  completed_ = true;
  Animator().Play("GoalCard_Complete");
}

void GoalCardView::Explode() {
  if (ItemPreview) ItemPreview->Destroy();
  Animator().Play("GoalCard_Explode");
}

void GoalCardView::SetupForFTUE() {
  const Ref<Canvas> canvas = GetNode().GetOrAdd<Canvas>();
  canvas->OverrideSorting = true;
  canvas->SortingOrder = 1;
  GetNode().SetLayerRecursively("FTUE_World_Overlay");
  // Follows the recursive call, which would overwrite this layer on an icon below the card.
  if (ItemPreview) ItemPreview->SetLayerRecursively(ItemLayers::Overlay);
}

void GoalCardController::OnEnable() {
  Listen(ParticlesColliderController->OnParticlesEnter, &Self::OnParticlesHit);
}

void GoalCardController::Initialize(const ItemsData::Item& objective) {
  Model = {.ItemID = objective.ID,
           .ItemType = objective.Type,
           .TargetCount = objective.Count,
           .ItemTemplate = objective.ItemTemplate,
           .DarkModeItemTemplate = objective.DarkModeItemTemplate,
           .Offset2D = objective.Offset2D,
           .Rotation2D = objective.Rotation2D,
           .ScaleMultiplier2D = objective.ScaleMultiplier2D};
  View->Refresh(Model, GameplayThemeController::Instance()->IsDark());
  View->Initialize(objective.ID);
}

void GoalCardController::OnParticlesHit(int count, const Ref<Node>& particles) {
  // The particle of an item that was undone in flight can land after the card has emptied.
  if (View->Count() <= 0 || particles->Get<ParticlesController>()->ParticlesID != Model.ItemID) return;
  // The model's count is the floor. With 3 shown and one item collected, the model holds 2 and the
  // particle brings the card to max(3 - 1, 2) = 2. If that item was undone in flight, the model is
  // back at 3 and max(2, 3) leaves the card unchanged.
  View->SetCount(std::max(View->Count() - count, Model.TargetCount));
  if (View->Count() > 0) return AudioManager::PlaySFX(AudioConsts::GOAL_HIT());
  AudioManager::PlaySFX(AudioConsts::GOAL_COMPLETE);
  GoalCardTrayController::Instance()->GoalCardOut(View);
}

void GoalCardController::UpdateItemCount(int new_count) {
  Model.TargetCount = new_count;
  if (new_count == 0) View->Complete();
}

void GoalCardController::AddItemsBack(int new_count) {
  Model.TargetCount = new_count;
  View->Refresh(Model, GameplayThemeController::Instance()->IsDark());
}

}  // namespace Pellmar::Gameplay
