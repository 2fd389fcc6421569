#pragma once

#include "core/namespaces.h"

namespace Pellmar::Engine {
class MeshRenderer;
}

namespace Pellmar {

/// Sloshes the liquid in its node's mesh, whose material uses the "Liquid" shader, as the node moves and turns.
class Liquid : public Component {
  PELLMAR_CLASS(Liquid, Component)

 public:
  PELLMAR_NESTED_ENUM(UpdateMode, Normal, UnscaledTime)

  UpdateMode updateMode = UpdateMode::Normal;
  float MaxWobble = 0.03F;
  /// Waves a second.
  float WobbleSpeedMove = 1;
  /// How far the surface lies below the middle of the mesh, in world units.
  float fillAmount = 0.5F;
  float Recovery = 1;
  float Thickness = 1;
  /// How much the surface rises with the mesh's height, for long vessels that are stood on end.
  float CompensateShapeAmount = 0;

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  void Wobble(float seconds);
  Vec3 FillPlane(float seconds);
  float LowestPoint() const;

  Ref<MeshRenderer> rend;
  Vec3 lastPos{0};
  Quat lastRot = NoRotation;
  Vec3 velocity{0};
  Vec3 angularVelocity{0};
  /// Both hold x and z.
  Vec2 wobbleAmount{0};
  Vec2 wobbleAmountToAdd{0};
  float sinewave = 0;
  float time = 0.5F;
  Vec3 comp{0};

  PELLMAR_FIELDS(updateMode, MaxWobble, WobbleSpeedMove, fillAmount, Recovery, Thickness, CompensateShapeAmount, rend)
};

}  // namespace Pellmar
