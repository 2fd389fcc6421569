/*
 * Makes a liquid slosh by giving its mesh's material two wobble amounts and a fill plane. Each
 * frame Wobble turns the node's motion into a fading push that sways with a smoothed sine, and
 * FillPlane places the surface. The last position and rotation are stored after both, as the next
 * frame's velocities are measured from them.
 */
#include "core/components/liquid.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/render/mesh_renderer.h"

namespace Pellmar {

PELLMAR_REGISTER(Liquid)

namespace {

constexpr float StillTurn = 0.9995117F;
constexpr float FastestResponse = 10;
constexpr float RiseShare = 0.2F;

/// Radians a second of game time.
Vec3 AngularVelocity(Quat from, Quat to) {
  const Quat turn = to * glm::inverse(from);
  // Near no turn the sine below approaches 0, so tiny turns count as none.
  if (std::abs(turn.w) > StillTurn || Clock::Delta() == 0) return Vec3(0);
  const float half_angle = std::acos(std::abs(turn.w));
  // The vector part is the axis times the half angle's sine. A 90 degree turn in 0.5 s has a half
  // angle of 0.785 and gives a length of 3.14; a negative w flips the axis.
  return Vec3(turn.x, turn.y, turn.z) * std::copysign(2 * half_angle / (std::sin(half_angle) * Clock::Delta()), turn.w);
}

}  // namespace

void Liquid::OnStart() {
  if (!rend) rend = Get<MeshRenderer>();
  if (rend) return;
  Fault("The liquid of {} has no mesh", GetNode().Path());
  SetEnabled(false);
}

void Liquid::OnUpdate() {
  const float seconds = updateMode == UpdateMode::Normal ? Clock::Delta() : Clock::UnscaledDelta();
  time += seconds;
  // Wobble divides by the time step, so a paused frame keeps the last amounts.
  if (seconds != 0) Wobble(seconds);
  rend->Material.SetFloat("_WobbleX", wobbleAmount.x);
  rend->Material.SetFloat("_WobbleZ", wobbleAmount.y);
  rend->Material.SetVector("_FillAmount", {FillPlane(seconds), 0});
  lastPos = GetNode().Position();
  lastRot = GetNode().Rotation();
}

void Liquid::Wobble(float seconds) {
  wobbleAmountToAdd *= 1 - Clamp01(seconds * Recovery);
  // Still the previous frame's velocities, which are renewed further down.
  const float agitation = glm::length(velocity) + glm::length(angularVelocity);
  const float response = Clamp01(seconds * std::max(Thickness, std::min(agitation, FastestResponse)));
  sinewave = Lerp(sinewave, std::sin(2 * Pi * WobbleSpeedMove * time), response);
  wobbleAmount = wobbleAmountToAdd * sinewave;

  velocity = (lastPos - GetNode().Position()) / seconds;
  angularVelocity = AngularVelocity(lastRot, GetNode().Rotation());
  const Vec2 push =
      Vec2(velocity.x + angularVelocity.z, velocity.z + angularVelocity.x) + RiseShare * velocity.y + angularVelocity.y;
  wobbleAmountToAdd += glm::clamp(push * MaxWobble, -MaxWobble, MaxWobble);
}

Vec3 Liquid::FillPlane(float seconds) {
  const Vec3 center = GetNode().LocalToWorld(rend->LocalBounds().Center());
  float drop = fillAmount;
  if (CompensateShapeAmount > 0) {
    const Vec3 target = center - Direction::Up * LowestPoint();
    // With time stopped a Lerp would not move, so the target is taken at once.
    comp = seconds == 0 ? target : Lerp(comp, target, Clamp01(seconds * FastestResponse));
    drop -= comp.y * CompensateShapeAmount;
  }
  return center - GetNode().Position() - Direction::Up * drop;
}

float Liquid::LowestPoint() const {
  const Model* model = rend->Model.Get();
  if (model == nullptr || model->Mesh().Vertices.empty()) return 0;
  // World heights change as the node turns, so each call scans every vertex again.
  float lowest = std::numeric_limits<float>::max();
  for (const MeshVertex& vertex : model->Mesh().Vertices)
    lowest = std::min(lowest, GetNode().LocalToWorld(vertex.Position).y);
  return lowest;
}

}  // namespace Pellmar
