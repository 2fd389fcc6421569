/*
 * Reveals the boxes of the tower and brings them down. FlickEvent hands its boxes to Knock, which
 * throws them with physics; half a second later Knocked starts to listen for contacts. The box
 * then vanishes on touching the floor, or when the time limit runs out.
 */
#include "events/boxtower/world/box_tower_box.h"

#include "audio/audio_manager.h"
#include "audio/haptics_controller.h"
#include "engine/animation/animator.h"

namespace Pellmar::BoxTower {
namespace {

// Contacts go unheard for this long, so a box that touches the floor when it is knocked does not
// vanish on the spot.
constexpr float KnockedDelay = 0.5F;
/// For a box that never reaches the floor.
constexpr float VanishDelay = 15;
constexpr std::string_view FloorTag = "BoxTowerFloor";

}  // namespace

PELLMAR_REGISTER(BoxTowerBox)
PELLMAR_REGISTER(FingerFlickView)

void BoxTowerBox::PlayBoxAddAnim(int index, float delay, bool last, bool shoot) {
  MeshRenderer()->SetEnabled(false);
  After(delay, [=, this] { Appear(index, last, shoot); });
}

void BoxTowerBox::Appear(int index, bool last, bool shoot) const {
  MeshRenderer()->SetEnabled(true);
  HapticsController::PlayVibration(HapticPreset::MediumImpact);
  const char* const last_state = shoot ? BOX_ADD_SHOOT : BOX_ADD_LAST;
  // `shoot` matters just for the last box; the others play BOX_ADD whatever it says.
  Play(last ? last_state : BOX_ADD);
  AudioManager::PlaySFX(last ? AudioConsts::BOX_TOWER_NEW_BOX_FINAL : AudioConsts::BOX_TOWER_NEW_BOX, index);
}

void BoxTowerBox::Knock(float explosion_force, Vec3 explosion_position, float explosion_radius) {
  RigidBody& body = *Get<RigidBody>();
  // Must come first, since a kinematic body does not answer to forces.
  body.SetKinematic(false);
  body.AddExplosionForce(explosion_force, explosion_position, explosion_radius);
  body.AddForce(TumbleVelocity, ForceMode::VelocityChange);
  body.SetAngularVelocity(Random::Effects().OnUnitSphere() * TumbleSpin);
  After(KnockedDelay, [this] { Knocked(); });
}

void BoxTowerBox::Knocked() {
  DestroyCoroutine = After(VanishDelay, [this] { Play(BOX_VANISH); });
  IsKnocked = true;
  Listen(Get<RigidBody>()->OnContact, &BoxTowerBox::OnContact);
}

void BoxTowerBox::OnContact(const Contact& contact) {
  if (!IsKnocked || !contact.Other || contact.Other->Tag() != FloorTag) return;
  Play(BOX_VANISH);
  // The box may bounce; this keeps a second touch from starting the animation again.
  IsKnocked = false;
}

void BoxTowerBox::Play(const char* state) const {
  // The animators are authored off, since a tall tower has a thousand that never move.
  Animator& animator = *Get<Animator>();
  animator.SetEnabled(true);
  animator.Play(state);
}

void FingerFlickView::FlickEvent() {
  if (Boxes.empty()) return;
  HapticsController::PlayVibration(HapticPreset::HeavyImpact);
  AudioManager::PlaySFX(AudioConsts::BOX_TOWER_FALLING);
  // The list is emptied as it is read, so a second call does nothing. Boxes that are gone by now
  // are skipped.
  for (const Ref<BoxTowerBox>& box : std::exchange(Boxes, {})) {
    if (box) box->Knock(ExplosionForce, GetNode().Position(), ExplosionRadius);
  }
}

}  // namespace Pellmar::BoxTower
