/*
 * Runs a crate that holds items until its second tap. The controller keeps the list of held items
 * and deals with the board, the save, sound and haptics, while the view moves nodes and bodies. A
 * tap only sets the animator's trigger; the animations then call `OnFirstTap` and `OnSecondTap`.
 * The second empties the model, lets the view throw the items out and hands them to the board. The
 * view then shrinks the remnants, raises `OnDestroyBegin` and destroys the node, which ends the
 * crate.
 */
#include "characters/mechanics/james_mechanic_controller.h"

#include "audio/audio_manager.h"
#include "audio/haptics_controller.h"
#include "engine/animation/animator.h"
#include "engine/physics/physics.h"
#include "engine/render/mesh_renderer.h"
#include "engine/tween/tween.h"
#include "gameplay/board/gameplay_controller.h"
#include "gameplay/items/item_outline.h"
#include "gameplay/levels/level_controller.h"
#include "save/player_save.h"
#include "tutorial/ftue_controller.h"

namespace Pellmar::CharacterMechanics {
namespace {

using Gameplay::GameplayController;
using Gameplay::Item;

// Marks the ID of an item while a crate holds it: "apple" reads "James_Crate_apple" until the
// crate bursts or `TakeHeldItems` takes it.
constexpr const char* HeldPrefix = "James_Crate_";
constexpr float Scatter = 0.8F;
constexpr float OutlineDelay = 0.25F;
constexpr float OutlineFadeSeconds = 0.8F;

}  // namespace

PELLMAR_REGISTER(JamesMechanicView)
PELLMAR_REGISTER(JamesMechanicController)
PELLMAR_REGISTER(InnerGlowAnimation)

void JamesMechanicView::Refresh(const JamesMechanicModel& model, const Ref<Gameplay::ItemOutline>& outline) {
  for (const Ref<Item>& item : model.Items) {
    item->GetNode().SetParent(&GetNode());
    item->GetNode().SetLocalPosition(Vec3(0));
  }
  After(OutlineDelay, [this, outline] { SetOutlineSize(outline); });
}

void JamesMechanicView::SeState() {
  Get<Animator>()->SetTrigger(TAP);
}

// The blast first reaches the bodies already lying within the radius, leaving out the crate's own.
// That body is then made kinematic, so that forces no longer move it while the remnants vanish.
void JamesMechanicView::Explode(const Gameplay::ItemList& items, const Ref<Node>& parent) {
  Get<Animator>()->SetEnabled(false);
  for (const Ref<Collider>& collider : Physics::OverlapSphere(GetNode().Position(), ExplosionRadius)) {
    const Ref<RigidBody> body = collider->GetInParents<RigidBody>();
    if (body && body != Get<RigidBody>()) Push(*body);
  }
  Get<RigidBody>()->SetKinematic(true);
  // The offset is set while the crate is still the parent, so each item starts 0.8 local units
  // from the crate's centre in a random direction. After `SetParent` the same numbers would count
  // from the new parent.
  for (const Ref<Item>& item : items) {
    // Bodies that start on one spot have no way out of each other.
    item->GetNode().SetLocalPosition(Random::Shared().OnUnitSphere() * Scatter);
    item->SetActive(true);
    item->GetNode().SetParent(parent);
    item->RemoveIDPrefix(HeldPrefix);
    Push(*item->Rigidbody());
    item->DoBright();
  }
  StartRoutine(Vanish());
  AnimateOutline();
}

// A kinematic body ignores forces, so the flag has to go first. `VelocityChange` leaves mass out
// of account: light and heavy items fly off equally fast.
void JamesMechanicView::Push(RigidBody& body) const {
  body.SetKinematic(false);
  body.AddExplosionForce(ExplosionForce, GetNode().Position(), ExplosionRadius, ForceMode::VelocityChange);
}

// Scales the remnants by the curve over the share of time that has passed: with a duration of 0.5,
// a frame at 0.25 s reads the curve at 0.5. A duration of 0 skips the loop, so nothing is divided
// by it. The event comes before `Destroy`, while listeners can still use the node.
Routine JamesMechanicView::Vanish() {
  float time = 0;
  while (time < VanishDuration) {
    for (const Ref<RigidBody>& remnant : Remnants)
      remnant->GetNode().SetLocalScale(VanishCurve.Evaluate(time / VanishDuration));
    co_await NextFrame();
    time += Clock::Delta();
  }
  OnDestroyBegin();
  GetNode().Destroy();
}

void JamesMechanicView::FreezeInCenter(Vec3 position) {
  Get<RigidBody>()->SetConstraints(Vec3(1), Vec3(1));
  GetNode().SetPosition(position);
  GetNode().SetRotation(NoRotation);
}

void JamesMechanicView::SetOutline(const Ref<Gameplay::ItemOutline>& outline, bool value, bool instant) {
  outline->Selected(value, instant);
}

void JamesMechanicView::SetOutlineSize(const Ref<Gameplay::ItemOutline>& outline) const {
  outline->SetOutlineWidth(OutlineWidth);
}

void JamesMechanicView::AnimateOutline() {
  // The fade starts from the width the outline has now, so it does not jump if `SetOutlineSize`
  // has yet to run.
  const Ref<Gameplay::ItemOutline> outline = Get<Gameplay::ItemOutline>();
  Tweens::Value(this, outline->GetOutlineWidth(), 0.0F, OutlineFadeSeconds,
                [outline](float width) { outline->SetOutlineWidth(width); });
}

Ref<Gameplay::ItemOutline> JamesMechanicController::ItemOutline() const {
  return Get<Gameplay::ItemOutline>();
}

// Replaces the model's list instead of adding to it, so one call must bring all the items of the
// crate.
void JamesMechanicController::Hold(const Gameplay::ItemList& items) {
  Model.Items = items;
  for (const Ref<Item>& item : items) {
    item->SetActive(false);
    item->SetIDPrefix(HeldPrefix);
  }
  View->Refresh(Model, ItemOutline());
}

Gameplay::ItemList JamesMechanicController::TakeHeldItems(const std::string& id) {
  Gameplay::ItemList taken;
  for (const Ref<JamesMechanicController>& crate : Scenes::FindAll<JamesMechanicController>()) {
    // The predicate runs once for each item, so it can also collect the matches. Empty references
    // stay in the list. Taken items have their plain ID back but are still inactive and under the
    // crate's node; the caller sees to both.
    std::erase_if(crate->Model.Items, [&](const Ref<Item>& item) {
      if (!item || item->ID != HeldPrefix + id) return false;
      item->RemoveIDPrefix(HeldPrefix);
      taken.push_back(item);
      return true;
    });
  }
  return taken;
}

void JamesMechanicController::SetForFtue(Vec3 position) {
  FtueCrate = this;
  View->FreezeInCenter(position);
  FTUE::FTUEController::Instance()->ShowFTUE(FTUEType::JamesMechanic1);
}

void JamesMechanicController::OnFirstTap() {
  HapticsController::PlayVibration(HapticPreset::MediumImpact);
  AudioManager::PlaySFX(AudioConsts::JAMES_MECHANIC_TAP_CRATE);
}

void JamesMechanicController::OnSecondTap() {
  PlayerSave& save = *PlayerSave::Instance();
  save.SetJamesCrateBrokenCount(save.JamesCrateBrokenCount() + 1);
  HapticsController::PlayVibration(HapticPreset::HeavyImpact);
  AudioManager::PlaySFX(AudioConsts::JAMES_MECHANIC_EXPLODE_CRATE);
  // Subscribed before `Explode`, which starts the routine that raises the event.
  View->OnDestroyBegin.Once(this, [this] { OnDestroyBegin(); });

  // Emptying the model first means that `TakeHeldItems` can no longer give out items that are on
  // their way to the board. `Explode` runs before they are added, so the board receives them
  // active and with their plain IDs, and `OnCollect` listeners find them there.
  const Gameplay::ItemList items = std::exchange(Model.Items, {});
  View->Explode(items, Gameplay::LevelController::Instance()->GameWorld);
  for (const Ref<Item>& item : items) GameplayController::Instance()->AddItemToGameBoard(item);
  OnCollect();
}

// Clears the board's hovered object only if it is this crate, so that a hover that has moved on to
// something else is kept.
void JamesMechanicController::OnDestroyBegin() {
  GameplayController& board = *GameplayController::Instance();
  if (board.HoveredSelectable().Get() == this) board.SetHoveredSelectable(nullptr);
}

void InnerGlowAnimation::OnCreate() {
  if (!Get<Highlight>()) return SetEnabled(false);
  SetGlow(0);
}

// The tween lasts only while the component is enabled, so enabling it again starts a new one
// without the old one still running beside it.
void InnerGlowAnimation::OnEnable() {
  Tweens::Value(this, minValue, maxValue, duration, [this](float glow) { SetGlow(glow); })
      .Eased(ease)
      .Yoyo()
      .Until(WhileEnabled());
}

void InnerGlowAnimation::SetGlow(float glow) {
  for (const Ref<MeshRenderer>& mesh : GetAllInChildren<MeshRenderer>())
    mesh->Material.SetFloat(Material::Brightness, Material::RestBrightness + glow);
}

}  // namespace Pellmar::CharacterMechanics
