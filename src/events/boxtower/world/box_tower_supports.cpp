/*
 * Stacks support frames around the rows of boxes, from the bottom up. The container turns the box
 * count of each saved segment into rows and spawns the views it lacks; each view sizes its frame
 * and mask and has its ropes pinned. A support that is built before the player's eyes sets
 * Animating and tells the controller that crafting started. Its Retract comes back through
 * OnRetract to OnFinishedAnimation, which ends both.
 */
#include "events/boxtower/world/box_tower_supports.h"

#include "audio/audio_manager.h"
#include "audio/haptics_controller.h"
#include "engine/animation/animator.h"
#include "events/boxtower/rules/box_tower_controller.h"
#include "events/boxtower/world/tower_of_boxes.h"

namespace Pellmar::BoxTower {
namespace {

/// The width and height of the mask before it is scaled.
constexpr float MaskSize = 2.6F;
/// Leaves a seam between two supports.
constexpr float HeightShare = 0.99F;

}  // namespace

PELLMAR_REGISTER(BoxTowerSupportRope)
PELLMAR_REGISTER(BoxTowerSupportView)
PELLMAR_REGISTER(BoxTowerSupportContainerView)

void AnchorBone::Pin() const {
  // The anchor and the bone may have different parents, so the anchor's world position is first
  // brought into the space of the bone's parent.
  const Vec3 anchor = Bone->Parent()->WorldToLocal(Anchor->Position());
  Bone->SetLocalPosition({anchor.x, anchor.y, Bone->LocalPosition().z});
}

void BoxTowerSupportRope::Initialize(float height) {
  SupportHeight = height;
  for (const AnchorBone& bone : AnchorBones) bone.Pin();
}

void BoxTowerSupportRope::OnLateUpdate() {
  // Just the second bone is pinned again each frame; the others stay where Initialize put them.
  if (AnchorBones.size() > 1) AnchorBones[1].Pin();
  Get<SpriteRenderer>()->Tiling = {Tiling(), 1};
}

void BoxTowerSupportView::Initialize(int bottom_row_index, int top_row_index, float y_offset, bool animate) {
  // Rows 0 to 3 at 100 units each give a height of 297, and the next support starts at 300.
  const Vec2 size(Box().Size().x, static_cast<float>(top_row_index - bottom_row_index) * y_offset * HeightShare);
  Box().SetSize(size);
  Box().SetAnchoredPosition({0, static_cast<float>(bottom_row_index) * y_offset});
  SpriteMask->GetNode().SetLocalScale({size / MaskSize, 1});
  // Before the ropes, which pin their bones to where the anchors stand at that moment.
  RefreshAcnhor();
  for (const auto& rope : BoxTowerSupportRopes) rope->Initialize(size.y / MaskSize);
  if (animate) Get<Animator>()->SetTrigger("Show");
}

void BoxTowerSupportView::RefreshAcnhor() const {
  const Vec2 size = Box().Size();
  // The stretch keeps the proportions of the support: 300 by 200 with a stretch of 10 gives 15 by
  // 10. A support with no height would divide by zero.
  AnchorsBase->Box().SetSizeDelta(size.y > 0 ? Vec2(size.x / size.y, 1) * RopeOverStretch : Vec2(0));
}

void BoxTowerSupportContainerView::OnEnable() {
  Listen(BoxTowerSupportView::OnRetract, &BoxTowerSupportContainerView::OnFinishedAnimation);
}

void BoxTowerSupportContainerView::Initialize(Ref<BoxTower::TowerOfBoxes> tower_of_boxes) {
  // Before the views go: a view destroyed in the middle of its build will not call Retract, and
  // the controller would go on waiting.
  AbandonBuild();
  // At once, since the children are counted.
  for (const Ref<Node>& view : GetNode().Children()) view->DestroyNow();
  TowerOfBoxes = tower_of_boxes;
  // When the newest support has not been shown, it is left out here, and TrySpawnSupport builds it
  // with its animation. Of 3 supports, 2 are then placed at rest.
  const int unshown = BoxTowerController::Instance()->SupportsNeedUpdate() ? 1 : 0;
  SpawnUpTo(BoxTowerController::CurrentSupport() - unshown, false);
}

void BoxTowerSupportContainerView::TrySpawnSupport() {
  SpawnUpTo(BoxTowerController::CurrentSupport(), true);
  BoxTowerController::Instance()->SupportsUpdate();
}

void BoxTowerSupportContainerView::SpawnUpTo(int count, bool animate) {
  const int row_length = TowerOfBoxes->MaxRowLength;
  int bottom = 0;
  for (int index = 0; index < count; ++index) {
    // Rounded up, so that a part-filled row counts as a whole one: 10 boxes in rows of 4 take 3
    // rows. MaxRowLength must not be zero.
    const int rows = (BoxTowerController::BoxTowerSupports()[index] + row_length - 1) / row_length;
    // The number of children tells how many supports stand already, so this node must hold nothing
    // but support views. With 2 standing and a count of 3, the first two just raise `bottom` and
    // the third is spawned on top of them.
    if (index >= GetNode().ChildCount()) SpawnSupport(bottom, bottom + rows, animate);
    bottom += rows;
  }
}

void BoxTowerSupportContainerView::SpawnSupport(int bottom_row_index, int top_row_index, bool animate) {
  const Ref<BoxTowerSupportView> view = SupportTemplate.Instantiate(GetNode());
  // Puts the newest first, so the children run from the top support down, against the order of the
  // segments.
  view->GetNode().SetAsFirstSibling();
  const float row_height = TowerOfBoxes->Grid->CellSize.y * WorldSprite::PixelsPerUnit;
  view->Initialize(bottom_row_index, top_row_index, row_height, animate);
  if (!animate) return;
  BoxTowerController::Instance()->SupportStartedCrafting();
  Animating = true;
  HapticsController::PlayVibration(HapticPreset::HeavyImpact);
  AudioManager::PlaySFX(AudioConsts::BOX_TOWER_BUILD_SUPPORT);
}

void BoxTowerSupportContainerView::OnFinishedAnimation(float time) {
  BoxTowerController::Instance()->SupportFinishedCrafting();
  // The controller hears at once, but Animating holds on for the time that the support takes to
  // close.
  After(time, [this] { Animating = false; });
}

void BoxTowerSupportContainerView::AbandonBuild() {
  if (std::exchange(Animating, false)) BoxTowerController::Instance()->SupportFinishedCrafting();
}

// `current_index` counts from 0: with 3 supports the last is 2.
bool BoxTowerSupportContainerView::IsLastSupport(int current_index) {
  return BoxTowerController::CurrentSupport() == current_index + 1;
}

}  // namespace Pellmar::BoxTower
