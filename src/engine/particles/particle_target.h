#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"

namespace Pellmar::Engine {

class ParticleSystem;

/// A place that particles fly to, enter, leave or hit: the middle of its node, on a canvas or in the world.
class ParticleTarget : public Component {
  PELLMAR_CLASS(ParticleTarget, Component)

 public:
  /// The name by which systems that hold no reference to it find it (`ParticleSystem::Seek`).
  std::string Group;
  /// In logical pixels.
  float Radius = 60;

  /// The enabled ones, in the order in which they were enabled.
  static const std::vector<Ref<ParticleTarget>>& All();
  /// The one of the group that was enabled last, preferring those on the screen; empty when there is none.
  static Ref<ParticleTarget> Find(std::string_view group);

  Vec2 ScreenPoint() const;
  /// Some particles have hit it in this frame. They still count as alive.
  virtual void OnParticleCollision(ParticleSystem& /*system*/, int /*count*/) {}

 protected:
  void OnEnable() override;
  void OnDisable() override;

  PELLMAR_FIELDS(Group, Radius)
};

}  // namespace Pellmar::Engine
