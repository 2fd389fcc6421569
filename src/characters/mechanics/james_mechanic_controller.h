#pragma once

#include "engine/tween/curve.h"
#include "gameplay/items/item.h"

namespace Pellmar::CharacterMechanics {

struct JamesMechanicModel {
  Gameplay::ItemList Items;
};

/// The looks of a crate: its knocks, its bursting and its debris.
class JamesMechanicView : public Component {
  PELLMAR_CLASS(JamesMechanicView, Component)

 public:
  static constexpr const char* TAP = "Tap";

  /// The debris is gone, and the crate's node is about to follow.
  Event<> OnDestroyBegin;

  void Refresh(const JamesMechanicModel& model, const Ref<Gameplay::ItemOutline>& outline);
  void SeState();
  /// Throws the items, and whatever lies near, away from the crate. The items move under `parent`.
  void Explode(const Gameplay::ItemList& items, const Ref<Node>& parent);
  void FreezeInCenter(Vec3 position);
  static void SetOutline(const Ref<Gameplay::ItemOutline>& outline, bool value, bool instant);
  void SetOutlineSize(const Ref<Gameplay::ItemOutline>& outline) const;
  void AnimateOutline();

 private:
  void Push(RigidBody& body) const;
  Routine Vanish();

  Curve VanishCurve = Curve::Through({1, 0});
  float VanishDuration = 0.5F;
  /// The speed given to a body at the centre.
  float ExplosionForce = 0;
  float ExplosionRadius = 0;
  /// In logical pixels.
  float OutlineWidth = 9;
  std::vector<Ref<RigidBody>> Remnants;

  PELLMAR_FIELDS(VanishCurve, VanishDuration, ExplosionForce, ExplosionRadius, OutlineWidth, Remnants)
};

/// One of James's crates, which keeps some of the level's items out of play until it has been tapped twice.
class JamesMechanicController : public Component, public Gameplay::ISelect {
  PELLMAR_CLASS(JamesMechanicController, Component)

 public:
  /// A crate has burst.
  static inline Event<> OnCollect;
  /// The only thing that can be tapped while the crate's tutorial shows.
  static inline Ref<JamesMechanicController> FtueCrate;

  JamesMechanicModel Model;

  void Initialize() { Model = {}; }
  /// The caller has taken the items off the board's list.
  void Hold(const Gameplay::ItemList& items);
  /// Takes the items of this id out of every crate on the board, for the caller to dispose of.
  static Gameplay::ItemList TakeHeldItems(const std::string& id);
  void SetForFtue(Vec3 position);

  void Hover(bool value, bool instant) override { JamesMechanicView::SetOutline(ItemOutline(), value, instant); }
  void Collected() override { View->SeState(); }
  void Reset() override {}
  Node& SceneObject() const override { return GetNode(); }
  Ref<Gameplay::ItemOutline> ItemOutline() const override;

  // Called by the animations of the two taps.
  void OnFirstTap();
  void OnSecondTap();

 private:
  void OnDestroyBegin();

  Ref<JamesMechanicView> View;

  PELLMAR_FIELDS(View)
  PELLMAR_OPERATIONS(OnFirstTap, OnSecondTap)
};

/// Makes the meshes of a highlightable object glow and dim for ever; 0 is their own brightness.
class InnerGlowAnimation : public Component {
  PELLMAR_CLASS(InnerGlowAnimation, Component)

 private:
  void OnCreate() override;
  void OnEnable() override;
  void SetGlow(float glow);

  float minValue = 0;
  float maxValue = 1;
  float duration = 1;
  Ease ease = Ease::InOutSine;

  PELLMAR_FIELDS(minValue, maxValue, duration, ease)
};

}  // namespace Pellmar::CharacterMechanics
