#pragma once

#include "effects/effect.h"
#include "engine/tween/curve.h"
#include "gameplay/tray/item_holder_view.h"
#include "gameplay/tray/tray_transform_controllers.h"

namespace Pellmar::Engine {
class Animator;
}  // namespace Pellmar::Engine

namespace Pellmar::Gameplay {

class CollectionTrayModel;

/// The value of the tray animator's "State".
enum class TrayState { Normal, OneHolderLeft, LevelEnded };

/// The tray on the screen: its holders, the items' flights and the effects. It lies on a canvas of the main camera.
class CollectionTrayView : public Component {
  PELLMAR_CLASS(CollectionTrayView, Component)

 public:
  /// Where undone items are thrown.
  Ref<Node> UndoTarget;

  /// Replaces the holders, and whatever lay in them. The model must outlive the view.
  void Initialize(CollectionTrayModel& model, int item_holders_count);
  void Clear();
  Node& RectTransform() const { return GetNode(); }

  /// Sends every item that has changed holder to its new one.
  void Refresh(const CollectionTrayModel& model, float duration);
  void DoTransform(const Ref<Item>& item, const TrayPose& target, float duration);
  void SquashAndStretch(const Ref<Item>& item, Vec3 target_scale, float duration);
  /// The items meet at the middle one, shrink and are destroyed.
  void PlayMatchItemTween(const ItemList& items, const Ref<ItemHolderView>& holder, float tween_time, float scale_time);
  static void PlayCollectSpecialItem(const ItemList& items, float scale_time);
  static void PlayCollectEventItem(const Ref<Item>& item, const Template<Effect>& effect);
  static void PlayUndoEffects(const ItemHolderView& item_holder);
  static void PlayMagnetEffect(const ItemHolderView& magnet_holder);
  /// An effect on the tray, drawn in front of its items.
  Ref<Effect> ShowEffectAt(EffectType type, Vec3 position, float size = 1) const;

  void SetState(TrayState state) const;
  void ShowTray() const;
  void HideTray() const;
  void LevelComplete() const;
  void LevelFailedOutOfSpace() const;
  void Shake() const;
  /// Called by the animation of a win, for each holder in turn.
  void OnHolderFlipped(int holder_id);

 private:
  void OnCreate() override;
  Engine::Animator& Animator() const;
  ICollectionTrayTransformController& TransformController() const;

  Ref<Node> ItemHoldersParent;
  Template<ItemHolderView> ItemHolderTemplate;
  float MergeEffectPositionOffset = 5;
  /// The squash and stretch of an item that has landed.
  Curve XScaleCurve = Curve::Constant(1);
  Curve YScaleCurve = Curve::Constant(1);
  Curve ZScaleCurve = Curve::Constant(1);
  float AnimationDuration = 1;
  /// In canvas units: how high items hop on their way to another holder and to a match.
  float SlideHop = 0;
  float MatchHop = 0;

  CollectionTrayModel* model_ = nullptr;

  PELLMAR_FIELDS(UndoTarget, ItemHoldersParent, ItemHolderTemplate, MergeEffectPositionOffset, XScaleCurve, YScaleCurve,
                 ZScaleCurve, AnimationDuration, SlideHop, MatchHop)
  PELLMAR_OPERATIONS(OnHolderFlipped)
};

}  // namespace Pellmar::Gameplay
