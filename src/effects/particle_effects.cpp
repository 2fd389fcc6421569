/*
 * Gives particle controllers their id, target, force field or sprite and then asks them for a
 * shot. For the removal of items, `Aim` pairs each item with a stream by index and stores that
 * index as the id of the stream's controller. `OnParticlesEnter` reads the id back to find which
 * item to destroy.
 */
#include "effects/particle_effects.h"

#include "core/extensions/string_extensions.h"
#include "effects/power_ups_icon_helper.h"

namespace CorvaneGames::VFX {

PELLMAR_REGISTER(ParticleEffect)
PELLMAR_REGISTER(GoalParticlesEffect)
PELLMAR_REGISTER(PowerUpRewardEffect)
PELLMAR_REGISTER(PositionConstraint)
PELLMAR_REGISTER(BoosterRemoveItemEffect)

void ParticleEffect::PlayParticles(const std::string& id, int number, float interval) {
  ParticlesController->SetID(id);
  ParticlesController->PlayOneShot(number, interval);
}

void ParticleEffect::SetupParticles(Ref<ParticleTarget> collider, Ref<ParticleSystemForceField> force_field) {
  ParticlesController->SetParticlesTriggers(collider);
  ParticlesController->SetParticleForceField(force_field);
}

void GoalParticlesEffect::ShootParticles(const std::string& item_id, Ref<ParticleSystemForceField> force_field,
                                         Ref<ParticleTarget> trigger) {
  GoalParticles->SetParticleForceField(force_field);
  GoalParticles->SetParticlesTriggers(trigger);
  GoalParticles->SetID(item_id);
  // An interval of 0 makes the controller emit a single burst, here of one particle.
  GoalParticles->PlayOneShot(1, 0);
}

void PowerUpRewardEffect::ShootParticles(PowerUpType type) {
  ParticlesController->SetID("PowerUp");
  ParticlesController->SetUISprite(GetSprite(type));
  ParticlesController->ParticleSystem().Seek = TargetGroup(type);
  ParticlesController->PlayOneShot(1, 0);
}

Asset<Sprite> PowerUpRewardEffect::GetSprite(PowerUpType type) {
  const bool is_booster = type == PowerUpType::ExtraTime || type == PowerUpType::RemoveItems;
  // `Magnet` asks for "PowerUps_Magnet" and `ExtraTime` for "Booster_ExtraTime". These prefixes
  // differ from the "PowerUp_" of `TargetGroup`, so the two names cannot stand in for each other.
  return Pellmar::Utils::PowerUpsIconHelper::GetPowerUpSprite((is_booster ? "Booster_" : "PowerUps_") + EnumName(type));
}

std::string PowerUpRewardEffect::TargetGroup(PowerUpType type) {
  return "PowerUp_" + std::string(EnumName(type));
}

void PositionConstraint::OnLateUpdate() {
  if (Source) GetNode().SetPosition(Source->Position());
}

void BoosterRemoveItemEffect::Aim(std::vector<Removal> removals) {
  ItemsToRemove = std::move(removals);
  // Streams are kept between uses and only the shortfall is created, so each one is subscribed
  // once. With 3 streams and 5 items, two are added.
  while (streams_.size() < ItemsToRemove.size()) {
    streams_.push_back(Stream.Instantiate(GetNode()));
    streams_.back()->GetInChildren<ParticlesTriggerController>()->OnLastParticle.Subscribe(this,
                                                                                           &Self::OnParticlesEnter);
  }
  for (size_t i = 0; i < streams_.size(); ++i) {
    // Streams beyond the number of items are switched off: with 5 streams and 3 items, those at 3
    // and 4 go inactive and keep their old ids.
    streams_[i]->SetActive(i < ItemsToRemove.size());
    if (i >= ItemsToRemove.size()) continue;
    streams_[i]->GetInChildren<ParticlesController>()->SetID(std::to_string(i));
    streams_[i]->GetInChildren<PositionConstraint>()->Source = ItemsToRemove[i].Item->GetNode();
  }
}

void BoosterRemoveItemEffect::OnParticlesEnter(Ref<Node> particles) {
  const int index = StringExtensions::ToInt(particles->Get<ParticlesController>()->ParticlesID);
  // An id may stem from an earlier, larger set of items, so it is checked against the present one
  // before it is used as an index.
  if (index < 0 || index >= std::ssize(ItemsToRemove)) return;
  // The notice can repeat for one stream, and a match may have taken the item first.
  Removal& removal = ItemsToRemove[index];
  // The action is taken out before it is called, so a notice that comes in while it runs finds
  // nothing left to do.
  const Action destroy = std::exchange(removal.Destroy, nullptr);
  if (destroy && removal.Item && !removal.Item->GetNode().IsBeingDestroyed()) destroy();
}

}  // namespace CorvaneGames::VFX
