/*
 * Moves an item between its states: resting on the board, hovered or hinted, collected, hidden,
 * turned into a goal model, and blown up. A state is a mix of outline, scale, layer, shadow and
 * physics, set mostly through the small private helpers. Emphasis tweens belong to the item's
 * node, the appearing spring to its first child and brightness fades to a mesh, so KillTweens
 * stops the first kind and does not name the others.
 */
#include "gameplay/items/item.h"

#include "audio/audio_manager.h"
#include "audio/haptics_controller.h"
#include "core/components/liquid.h"
#include "effects/effects_controller.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "engine/tween/tween.h"
#include "gameplay/items/item_outline.h"

namespace Pellmar::Gameplay {

PELLMAR_REGISTER(Item)

namespace {

constexpr float EmphasisScale = 1.2F;
constexpr float EmphasisSeconds = 0.25F;
constexpr float AppearFromScale = 0.1F;
constexpr float AppearSeconds = 0.3F;
constexpr float BrightSeconds = 2;
constexpr float DestroyDelay = 2;
constexpr float BlastSeconds = 0.25F;
constexpr float BlastScale = 1.5F;
constexpr float BlastPitchSpread = 0.01F;

}  // namespace

void Item::Initialize() {
  Hover(false, true);
  ShowShadow();
}

Ref<RigidBody> Item::Rigidbody() const {
  return Get<RigidBody>();
}

Ref<ItemOutline> Item::ItemOutline() const {
  return Get<Gameplay::ItemOutline>();
}

bool Item::IsLiquid() const {
  return static_cast<bool>(GetInChildren<Liquid>());
}

void Item::Hover(bool value, bool instant) {
  SetOutline(value || hinted_, instant);
  // A hint already holds the enlarged scale, so a gradual hover leaves it alone. The comparison
  // needs the old hovered_, which is why the field is updated last.
  if (instant || (value != hovered_ && !hinted_)) Emphasize(value, instant);
  if (instant) SetKinematic(value);
  hovered_ = value;
}

void Item::Hint(bool value, bool instant) {
  SetOutline(value, instant);
  if (instant || value != hinted_) Emphasize(value, instant);
  hinted_ = value;
}

void Item::Emphasize(bool on, bool instant) {
  // Starts from the resting scale rather than the current one, so repeats do not add up: 0.5
  // becomes 0.6 each time, not 0.72 on the second.
  const Vec3 scale = original_scale_ * (on ? EmphasisScale : 1);
  KillTweens();
  if (instant) return GetNode().SetLocalScale(scale);
  Tweens::Scale(GetNode(), scale, EmphasisSeconds);
  if (on) Log::Info("{} is Hovered", GetNode().Name());
}

void Item::Select() {
  // Deselect does not undo this; Hover(false, true) or Reset, for example, lets the body move
  // again.
  SetKinematic(true);
  OnSelect(ID, Type, Category);
}

void Item::Deselect() {
  if (IsActiveAndEnabled()) SetOutline(false, true);
  OnDeselect(ID);
}

void Item::Collected() {
  hovered_ = hinted_ = false;
  // Finishes the spring from MakeVisible at full size; killing it would leave the model small.
  Tweens::Complete(GetNode().Child(0));
  SetOutline(false, false);
  // Has to come before the collider gets its Collected layer, because this puts the whole subtree
  // back on InPlay.
  SetOverlay(false);
  if (const Ref<Collider> collider = GetInChildren<Collider>()) collider->GetNode().SetLayer(ItemLayers::Collected);
  SetSolid(false);
}

void Item::Reset() {
  if (const Ref<Collider> collider = GetInChildren<Collider>()) collider->GetNode().SetLayer(ItemLayers::InPlay);
  SetSolid(true);
  Hover(false, true);
  TrayIndex = -1;
  ShowShadow();
}

void Item::SetOverlay(bool overlay) {
  GetNode().SetLayerRecursively(overlay ? ItemLayers::Overlay : ItemLayers::InPlay);
}

void Item::SetupForGoal() {
  for (const Ref<Collider>& collider : GetAllInChildren<Collider>(Search::All)) collider->DestroyComponentNow();
  // Without a body, later calls to SetKinematic do nothing and MakeVisible returns at once.
  if (const Ref<RigidBody> body = Rigidbody()) body->DestroyComponentNow();
  for (const Ref<MeshRenderer>& mesh : GetAllInChildren<MeshRenderer>(Search::All))
    mesh->GetNode().SetLayer(ItemLayers::Goals);
  HideShadow();
}

void Item::MakeInvisible() {
  SetKinematic(true);
  ShowMeshes(false);
}

void Item::MakeVisible(bool enable_rigidbody) {
  if (!Rigidbody()) return;
  SetKinematic(!enable_rigidbody);
  ShowMeshes(true);
  // Only the model springs up: a growing collider would stir the heap.
  const Ref<Node> model = GetNode().Child(0);
  // A second call during the spring would otherwise take the shrunken size as the full one: from a
  // scale of 1, it could read 0.1 and then spring from 0.01 to 0.1.
  Tweens::Complete(model);
  const Vec3 scale = model->LocalScale();
  model->SetLocalScale(scale * AppearFromScale);
  Tweens::Scale(model, scale, AppearSeconds).Eased(Ease::OutBack);
}

void Item::ApplyTorque(Vec3 power) {
  if (const Ref<RigidBody> body = Rigidbody()) body->AddTorque(power);
}

void Item::KillTweens() {
  Tweens::Kill(GetNode());
}

void Item::DoBright() {
  FadeBrightness(Material::FullBrightness, Material::RestBrightness, BrightSeconds);
}

Item& Item::SetID(const std::string& id) {
  ID = id;
  GetNode().SetName(id);
  return *this;
}

void Item::SetIDPrefix(const std::string& prefix) {
  // Repeating the call adds nothing: the prefix "x_" turns "cup" into "x_cup", which then already
  // starts with it.
  if (!ID.starts_with(prefix)) SetID(prefix + ID);
}

void Item::RemoveIDPrefix(const std::string& prefix) {
  if (ID.starts_with(prefix)) SetID(ID.substr(prefix.size()));
}

void Item::Destroyed() {
  SetSolid(false);
  destroy_routine_ = After(DestroyDelay, [this] { Destroy(); });
}

void Item::Destroy() {
  // Cancels the delayed call from Destroyed, so an item blown up early does not go off again.
  destroy_routine_.Stop();
  EffectsController::Instance()->ShowEffect(EffectType::RemoveItem, GetNode().Position(),
                                            {.Placing = EffectPlacing::World_Overlay});
  HapticsController::PlayVibration(HapticPreset::MediumImpact);
  AudioManager::Instance()->Play(AudioConsts::EXPLOSION_BOOSTER(), SoundType::SFX, false, 1,
                                 Random::Range(1 - BlastPitchSpread, 1 + BlastPitchSpread));
  FadeBrightness(Material::RestBrightness, Material::FullBrightness, BlastSeconds);
  Tweens::Scale(GetNode(), BlastScale, BlastSeconds);
  // Not the tween's own completion, which killing the item's tweens would take away.
  After(BlastSeconds, [this] { GetNode().Destroy(); });
}

void Item::SetOutline(bool on, bool instant) const {
  if (const Ref<Gameplay::ItemOutline> outline = ItemOutline()) outline->Selected(on, instant);
}

void Item::SetKinematic(bool kinematic) const {
  if (const Ref<RigidBody> body = Rigidbody()) body->SetKinematic(kinematic);
}

void Item::SetSolid(bool solid) const {
  if (const Ref<Collider> collider = GetInChildren<Collider>()) collider->SetEnabled(solid);
  SetKinematic(!solid);
}

void Item::CastShadows(bool cast) const {
  for (const Ref<MeshRenderer>& mesh : GetAllInChildren<MeshRenderer>(Search::All)) mesh->CastShadows = cast;
}

void Item::ShowMeshes(bool shown) const {
  for (const Ref<MeshRenderer>& mesh : GetAllInChildren<MeshRenderer>(Search::All)) mesh->SetEnabled(shown);
}

void Item::FadeBrightness(float from, float to, float seconds) const {
  const Ref<MeshRenderer> mesh = GetInChildren<MeshRenderer>(Search::All);
  if (!mesh) return;
  const auto set = [mesh](float value) { mesh->Material.SetFloat(Material::Brightness, value); };
  set(from);
  // An earlier fade on this mesh would keep writing the same material value. The setter holds its
  // own reference to the mesh because it runs after this method has returned.
  Tweens::Kill(mesh);
  Tweens::Value(mesh, from, to, seconds, set);
}

}  // namespace Pellmar::Gameplay
