#pragma once

#include <optional>
#include <vector>

#include "engine/core/layers.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"

class btCollisionWorld;

namespace Pellmar::Engine {

struct RayHit {
  Ref<Engine::Collider> Collider;
  Vec3 Point{0};
  Vec3 Normal{0};
  float Distance = 0;
};

/// Queries see the colliders where their nodes are now, which is where the player sees them.
namespace Physics {

Vec3 Gravity();
void SetGravity(Vec3 gravity);

/// The nearest hit.
std::optional<RayHit> Raycast(const Ray& ray, float max_distance, LayerMask layers = LayerMask::All());
/// Nearest first.
std::vector<RayHit> RaycastAll(const Ray& ray, float max_distance, LayerMask layers = LayerMask::All());
std::vector<Ref<Collider>> OverlapSphere(Vec3 center, float radius, LayerMask layers = LayerMask::All());
/// Takes every body out of the world; each goes back in before the next step, oldest first, as into a new world. The
/// world's order of pairs and its tree of bounds remember the bodies that came and went, and steer how new ones move,
/// so a heap dropped after this moves the same way whatever the world held before.
void Renew();
/// How many bodies are moving or have not yet gone to sleep.
int AwakeCount();
/// Pairs of bodies that can move: those whose bounds overlap, which are tested every step, and those that touch.
/// What a heap costs grows with them.
struct Pairs {
  int Overlapping = 0;
  int Touching = 0;
};
Pairs MovingPairs();
/// The same of another world, such as a bare one to compare with.
Pairs MovingPairs(btCollisionWorld& world);

}  // namespace Physics
}  // namespace Pellmar::Engine
