/*
 * Turns the seating in the model into motion. Refresh finds the items whose holder has changed and
 * sends each on a flight that ends in a bump of the holder and a squash; matches and special items
 * get sequences that destroy their nodes at the end. Initialize must come first, since it builds
 * the holders and stores the model that OnHolderFlipped uses. Whatever starts a new flight settles
 * the item first, so that two tweens do not fight over one node. The tray's own states are left to
 * its animator.
 */
#include "gameplay/tray/collection_tray_view.h"

#include "audio/haptics_controller.h"
#include "core/device_detector.h"
#include "core/extensions/debug_extensions.h"
#include "core/extensions/vector_extensions.h"
#include "effects/effects_controller.h"
#include "engine/animation/animator.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/layout.h"
#include "engine/tween/tween.h"
#include "gameplay/tray/collection_tray_model.h"

namespace Pellmar::Gameplay {

PELLMAR_REGISTER(CollectionTrayView)

namespace {

constexpr float TabletScaleLoss = 0.2F;
constexpr float MergeEffectSize = 0.9F;
constexpr float MergedScale = 0.5F;
constexpr float SpecialSwell = 1.5F;
/// Halfway from the board an item is this much larger, and this many canvas units in front of the tray's other items.
constexpr float FlightSwell = 0.35F;
constexpr float FlightLift = 130;

/// 0 at both ends of a flight and 1 in its middle.
float Arc(float progress) {
  // A parabola: 0.25 gives 0.75, 0.5 gives 1, and 0.75 gives 0.75 again.
  return 4 * progress * (1 - progress);
}

/// Brings a node as near to the camera as a point, without a change on the screen. False when it is there already.
bool LiftToDepthOf(Node& node, Vec3 point) {
  const Camera& camera = *Camera::Main();
  const Vec3 seen = camera.WorldToScreen(node.Position());
  const float depth = camera.WorldToScreen(point).z;
  // The margin of one unit tells an item on the board from one that already lies at the tray's
  // depth.
  if (seen.z < depth + 1) return false;
  node.SetPosition(camera.ScreenToWorld({seen.x, seen.y, depth}));
  // In perspective, size on screen goes with scale divided by depth. A node brought from depth 80
  // to 20 needs a quarter of its scale to look the same.
  node.SetLocalScale(node.LocalScale() * depth / seen.z);
  return true;
}

/// A move with an arc, in canvas units. It is measured from the node's present holder, so that it follows a shaking
/// tray and is not upset when the node gets another.
Tween Fly(const Ref<Node>& node, Vec3 target, Vec3 arc, Curve ease, float seconds) {
  const Ref<Node> holder = node->Parent();
  const Vec3 from = node->LocalPosition();
  const Vec3 to = holder->WorldToLocal(target);
  const auto place = [=](float t) {
    node->SetPosition(holder->LocalToWorld(Lerp(from, to, ease.Evaluate(t)) + arc * Arc(t)));
  };
  // Linear, because place applies the ease itself, and to the path only; the arc follows plain
  // time.
  return Tweens::Value(node, 0.0F, 1.0F, seconds, place).Eased(Ease::Linear);
}

// The swell multiplies the blended scale: from 2 to 1 with 0.35, the middle is 1.5 times 1.35,
// about 2.03. A swell of 0 leaves a plain blend.
Tween Swell(const Ref<Node>& node, Vec3 to, float swell, float seconds) {
  const Vec3 from = node->LocalScale();
  const auto scale = [=](float t) { node->SetLocalScale(Lerp(from, to, t) * (1 + swell * Arc(t))); };
  return Tweens::Value(node, 0.0F, 1.0F, seconds, scale).Eased(Ease::Linear);
}

/// Stops its tweens, and undoes what is left of a squash.
Ref<Node> Settle(Item& item) {
  item.KillTweens();
  // A squash changes the axes unequally, so the height is taken for all three: 1.2, 0.8, 1.2
  // becomes 0.8 throughout. The tweens must be stopped before this, or they would overwrite it.
  item.GetNode().SetLocalScale(item.GetNode().LocalScale().y);
  return item.GetNode();
}

}  // namespace

void CollectionTrayView::OnCreate() {
  // Subtracted, not multiplied: a factor of 1 becomes 0.8 on anything but a phone.
  if (DeviceDetector::GetDeviceType() != DeviceType::Phone) TransformController().ItemsScaleFactor -= TabletScaleLoss;
}

Animator& CollectionTrayView::Animator() const {
  return *Get<Engine::Animator>();
}

ICollectionTrayTransformController& CollectionTrayView::TransformController() const {
  return *Get<ICollectionTrayTransformController>();
}

void CollectionTrayView::Initialize(CollectionTrayModel& model, int item_holders_count) {
  // A plain pointer, so the model has to outlive the view. The caller passes it without holders,
  // since the loop below only adds.
  model_ = &model;
  Clear();
  for (int i = 0; i < item_holders_count; ++i)
    model.AddItemHolderView(ItemHolderTemplate.Instantiate(ItemHoldersParent));
  // Gives the new holders their places right away, before an item's target is measured from them.
  Layout::Rebuild(*ItemHoldersParent);
}

void CollectionTrayView::Clear() {
  DebugExtensions::Log(this, "Cleaning the collection tray");
  // Destroyed at once, so that the old holders are gone before new ones are added to the same
  // parent and laid out.
  for (const Ref<ItemHolderView>& holder : ItemHoldersParent->GetAllInChildren<ItemHolderView>(Search::All))
    holder->GetNode().DestroyNow();
}

void CollectionTrayView::Refresh(const CollectionTrayModel& model, float duration) {
  for (int i = 0; i < std::ssize(model.ItemHolders()); ++i) {
    ItemHolderView& holder = *model.ItemHolder(i);
    const Ref<Item> item = holder.Item();
    // Stores the new index and compares the old one in a single step. When A joins A B C, the
    // first A keeps index 0 and is skipped, while the newcomer, B and C get 1, 2 and 3 and move.
    // An item already on its way to the right holder is not restarted.
    if (!item || std::exchange(item->TrayIndex, i) == i) continue;
    Settle(*item);
    DoTransform(item, TransformController().GetTransforms(holder, *item), duration);
  }
}

void CollectionTrayView::DoTransform(const Ref<Item>& item, const TrayPose& target, float duration) {
  const Ref<Node> node = Settle(*item);
  // From the heap's depth it would fly through its neighbours, and then behind the tray.
  const bool from_board = LiftToDepthOf(*node, target.Position);
  // An item from the board bulges toward the camera to pass in front of the others; one that only
  // changes holders hops.
  const Vec3 arc = from_board ? Vec3(0, 0, -FlightLift) : Vec3(0, SlideHop, 0);
  // The scale is copied because target is a reference that need not live until the landing.
  const auto land = [this, item, scale = target.Scale] {
    // The item may have been matched or removed during its flight and then has no holder to bump.
    if (item->Holder) item->Holder->Bump();
    SquashAndStretch(item, scale, AnimationDuration);
  };
  Tweens::Sequence(node)
      .Append(Fly(node, target.Position, arc, from_board ? Ease::InOutSine : Ease::OutQuad, duration))
      .Join(Swell(node, target.Scale, from_board ? FlightSwell : 0, duration))
      .Join(Tweens::Rotate(node, target.Rotation, duration))
      .OnComplete(land);
}

void CollectionTrayView::SquashAndStretch(const Ref<Item>& item, Vec3 target_scale, float duration) {
  const Ref<Node> node = item->GetNode();
  const auto squash = [=, this](float t) {
    const Vec3 factors(XScaleCurve.Evaluate(t), YScaleCurve.Evaluate(t), ZScaleCurve.Evaluate(t));
    // The end sets the exact scale, so a curve that does not finish at 1 leaves no distortion.
    node->SetLocalScale(t < 1 ? target_scale * factors : target_scale);
  };
  Tweens::Value(node, 0.0F, 1.0F, duration, squash).Eased(Ease::Linear).OnComplete([item] { item->Deselect(); });
}

void CollectionTrayView::PlayMatchItemTween(const ItemList& items, const Ref<ItemHolderView>& holder, float tween_time,
                                            float scale_time) {
  // Needs at least two items; at throws otherwise. The middle one's present position is where all
  // of them meet.
  const Ref<Item> middle = items.at(1);
  const Vec3 meeting_point = middle->GetNode().Position();
  const auto burst = [this, holder] {
    HapticsController::PlayVibration(HapticPreset::MediumImpact);
    // The position is read when the burst plays, so it follows a tray that has moved in the
    // meantime.
    ShowEffectAt(EffectType::CommonMerge, holder->GetNode().Position(), MergeEffectSize);
    holder->Bump();
  };
  for (const Ref<Item>& item : items) {
    const Ref<Node> node = Settle(*item);
    const Tween merge =
        Tweens::Sequence(node).Append(Fly(node, meeting_point, {0, MatchHop, -FlightLift}, Ease::InBack, tween_time));
    // Attached to the middle item alone, so the burst plays once for the match, between the flight
    // and the shrinking.
    if (item == middle) merge.Call(burst);
    merge.Append(Tweens::Scale(node, node->LocalScale() * MergedScale, scale_time)).Call([node] { node->Destroy(); });
  }
}

void CollectionTrayView::PlayCollectSpecialItem(const ItemList& items, float scale_time) {
  for (const Ref<Item>& item : items) {
    if (!item) continue;
    const Ref<Node> node = item->GetNode();
    EffectsController::Instance()->ShowEffect(EffectType::SpecialMerge, node->Position(),
                                              {.Placing = EffectPlacing::World_Overlay});
    Tweens::Sequence(node)
        .Append(Tweens::Scale(node, node->LocalScale() * SpecialSwell, scale_time))
        .Append(Tweens::Scale(node, 0.0F, scale_time))
        .Call([node] { node->Destroy(); });
  }
}

void CollectionTrayView::PlayCollectEventItem(const Ref<Item>& item, const Template<Effect>& effect) {
  // The effect is optional, and it is placed before the node that supplies its position is
  // destroyed.
  if (effect) EffectsController::Instance()->ShowEffect(effect.Name(), item->GetNode().Position());
  item->GetNode().Destroy();
}

void CollectionTrayView::PlayUndoEffects(const ItemHolderView& item_holder) {
  EffectsController::Instance()->ShowEffect(EffectType::Undo, item_holder.GetNode().Position(),
                                            {.Placing = EffectPlacing::World_Overlay});
}

void CollectionTrayView::PlayMagnetEffect(const ItemHolderView& magnet_holder) {
  EffectsController& effects = *EffectsController::Instance();
  const Vec3 position =
      VectorExtensions::WorldToCanvas(magnet_holder.GetNode().Position(), *effects.EffectParent(EffectPlacing::UI));
  effects.ShowEffect(EffectType::Magnet, position, {.Placing = EffectPlacing::UI});
}

Ref<Effect> CollectionTrayView::ShowEffectAt(EffectType type, Vec3 position, float size) const {
  // Offset and scale come from the same calculation and are used together; the size passed in is
  // the input, not the final scale.
  const auto shift =
      VectorExtensions::PerspectiveAxisTransformation(*Camera::Main(), position, Vec3(size), MergeEffectPositionOffset);
  return EffectsController::Instance()->ShowEffect(type, position + shift.Offset,
                                                   {.Placing = EffectPlacing::World_Overlay, .Size = shift.Scale});
}

void CollectionTrayView::SetState(TrayState state) const {
  // The animator receives the enum's number, so renumbering TrayState means changing the
  // animator's transitions as well.
  Animator().SetInteger("State", static_cast<int>(state));
}

void CollectionTrayView::ShowTray() const {
  Animator().SetBool("Show", true);
}

void CollectionTrayView::HideTray() const {
  Animator().SetBool("Show", false);
}

void CollectionTrayView::LevelComplete() const {
  Animator().SetTrigger("LevelComplete");
  SetState(TrayState::LevelEnded);
}

void CollectionTrayView::LevelFailedOutOfSpace() const {
  Animator().SetTrigger("LevelFail_OutOfSpace");
  SetState(TrayState::LevelEnded);
}

void CollectionTrayView::Shake() const {
  Animator().SetTrigger("Shake");
}

void CollectionTrayView::OnHolderFlipped(int holder_id) {
  // Empty before Initialize and for an index outside the row; the flip is then ignored.
  const Ref<ItemHolderView> holder = model_ != nullptr ? model_->ItemHolder(holder_id) : nullptr;
  if (!holder) return;
  ShowEffectAt(EffectType::BoxFlip, holder->GetNode().Position());
  HapticsController::PlayVibration(HapticPreset::LightImpact);
  // Hides the item before the holder turns over. The other items keep their holders, as nothing is
  // reseated here.
  model_->DisableItem(holder_id);
  holder->Get<Engine::Animator>()->Play("Flip");
}

}  // namespace Pellmar::Gameplay
