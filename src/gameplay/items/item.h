#pragma once

#include <string>
#include <vector>

#include "gameplay/items/select.h"
#include "types/item_enums.h"

namespace Pellmar::Engine {
class RigidBody;
}  // namespace Pellmar::Engine

namespace Pellmar::Gameplay {

class ItemHolderView;

/// The layers that items move between.
namespace ItemLayers {
inline constexpr std::string_view InPlay = "Item";
/// Drawn above the tutorial's dimming.
inline constexpr std::string_view Overlay = "ItemOverlay";
inline constexpr std::string_view Collected = "ItemCollected";
inline constexpr std::string_view Goals = "Goals";
}  // namespace ItemLayers

/// A collectable thing on the board: a model with a rigid body, and a collider on a child.
class Item : public Component, public ISelect {
  PELLMAR_CLASS(Item, Component)

 public:
  static constexpr float LIQUID_OFFSET = 0.25F;

  static inline Event<std::string, ItemType, ItemCategory> OnSelect;
  static inline Event<std::string> OnDeselect;

  /// These three are set by whoever spawns it.
  std::string ID;
  ItemCategory Category = ItemCategory::None;
  ItemType Type = ItemType::None;
  Pellmar::ItemColor ItemColor = Pellmar::ItemColor::None;
  std::vector<ItemGroup> ItemGroups;

  Ref<ItemHolderView> Holder;
  /// The holder that the tray last sent it to; -1 when none.
  int TrayIndex = -1;

  bool Hovered() const { return hovered_; }
  bool Hinted() const { return hinted_; }
  /// The scale at rest, taken on the first frame.
  Vec3 OriginalScale() const { return original_scale_; }
  void SetOriginalScale(Vec3 scale) { original_scale_ = scale; }
  /// Empty for a display model.
  Ref<RigidBody> Rigidbody() const;
  Node& SceneObject() const override { return GetNode(); }
  Ref<Gameplay::ItemOutline> ItemOutline() const override;
  bool IsLiquid() const;

  /// An instant hover also holds the item still, and an instant un-hover lets it fall.
  void Hover(bool value, bool instant) override;
  void Hint(bool value, bool instant);
  void ToggleHint() { Hint(!hinted_, false); }
  void Select();
  void Deselect();

  /// Takes it out of the physics.
  void Collected() override;
  void Reset() override;
  void SetOverlay(bool overlay);
  /// Turns it into a display model, for good.
  void SetupForGoal();

  void ShowShadow() { CastShadows(true); }
  void HideShadow() { CastShadows(false); }
  void MakeInvisible();
  void MakeVisible(bool enable_rigidbody);
  void ApplyTorque(Vec3 power);
  void KillTweens();
  /// Flashes white and fades back.
  void DoBright();

  /// These rename the node too.
  Item& SetID(const std::string& id);
  void SetIDPrefix(const std::string& prefix);
  void RemoveIDPrefix(const std::string& prefix);

  /// Takes it out of the physics, and calls `Destroy` in two seconds unless something else does so first.
  void Destroyed();
  /// Blows it up; its node goes a moment later.
  void Destroy();

 private:
  void OnCreate() override { Initialize(); }
  void OnStart() override { original_scale_ = GetNode().LocalScale(); }

  void Initialize();
  void Emphasize(bool on, bool instant);
  void SetOutline(bool on, bool instant) const;
  void SetKinematic(bool kinematic) const;
  void SetSolid(bool solid) const;
  void CastShadows(bool cast) const;
  void ShowMeshes(bool shown) const;
  void FadeBrightness(float from, float to, float seconds) const;

  Vec3 original_scale_{1};
  bool hovered_ = false;
  bool hinted_ = false;
  RoutineHandle destroy_routine_;

  PELLMAR_FIELDS(ID, Category, Type, ItemColor, ItemGroups)
};

using ItemList = std::vector<Ref<Item>>;

}  // namespace Pellmar::Gameplay
