#pragma once

#include <string>
#include <vector>

#include "effects/effect.h"
#include "effects/particle_receivers.h"
#include "effects/particles_controller.h"
#include "types/power_up_type.h"

namespace CorvaneGames::VFX {

/// Sends a number of particles to a target.
class ParticleEffect : public Effect {
  PELLMAR_CLASS(ParticleEffect, Effect)

 public:
  Ref<VFX::ParticlesController> ParticlesController;

  void PlayParticles(const std::string& id, int number, float interval);
  void SetupParticles(Ref<ParticleTarget> collider, Ref<ParticleSystemForceField> force_field);

  PELLMAR_FIELDS(ParticlesController)
};

/// Shoots one particle, which carries an item's id, at that item's goal card.
class GoalParticlesEffect : public Effect {
  PELLMAR_CLASS(GoalParticlesEffect, Effect)

 public:
  Ref<ParticlesController> GoalParticles;

  void ShootParticles(const std::string& item_id, Ref<ParticleSystemForceField> force_field,
                      Ref<ParticleTarget> trigger);

  PELLMAR_FIELDS(GoalParticles)
};

/// Shoots one particle that shows a power-up's icon, to the button of that power-up on the screen (the target of group
/// `TargetGroup(type)`), or up and away where there is none.
class PowerUpRewardEffect : public Effect {
  PELLMAR_CLASS(PowerUpRewardEffect, Effect)

 public:
  Ref<VFX::ParticlesController> ParticlesController;

  void ShootParticles(PowerUpType type);
  static Asset<Sprite> GetSprite(PowerUpType type);
  /// As "PowerUp_Magnet", the name of the power-up's reward.
  static std::string TargetGroup(PowerUpType type);

  PELLMAR_FIELDS(ParticlesController)
  PELLMAR_OPERATIONS(ShootParticles)
};

/// Keeps its node where another is, for as long as that one exists.
class PositionConstraint : public Component {
  PELLMAR_CLASS(PositionConstraint, Component)

 public:
  Ref<Node> Source;

 protected:
  void OnLateUpdate() override;

  PELLMAR_FIELDS(Source)
};

/// Sends one stream of particles to each of some items, and destroys an item when its stream has arrived.
class BoosterRemoveItemEffect : public Effect {
  PELLMAR_CLASS(BoosterRemoveItemEffect, Effect)

 public:
  /// An item is any component with a `Destroy()`. Streams are added as needed.
  template <class Item>
  void Initialize(const std::vector<Ref<Item>>& items) {
    std::vector<Removal> removals;
    for (const Ref<Item>& item : items) {
      if (item) removals.push_back({item, [item] { item->Destroy(); }});
    }
    Aim(std::move(removals));
  }

  /// The last particle of the stream on this node has arrived.
  void OnParticlesEnter(Ref<Node> particles);

 private:
  struct Removal {
    Ref<Component> Item;
    /// Empty once it has been called.
    Action Destroy;
  };

  void Aim(std::vector<Removal> removals);

  /// Holds a `ParticlesController`, and its trigger with a `PositionConstraint`.
  Template<> Stream;
  std::vector<Ref<Node>> streams_;
  std::vector<Removal> ItemsToRemove;

  PELLMAR_FIELDS(Stream)
};

}  // namespace CorvaneGames::VFX
