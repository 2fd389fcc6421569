#pragma once

#include "core/namespaces.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"

namespace Pellmar::BoxTower {

/// One box of the tower. It stands still until it is knocked off, and then vanishes on the floor. Whatever it has
/// pending ends with it.
class BoxTowerBox : public Component {
  PELLMAR_CLASS(BoxTowerBox, Component)

 public:
  static constexpr const char* BOX_ADD = "Box_Add";
  static constexpr const char* BOX_ADD_LAST = "Box_Add_Final";
  static constexpr const char* BOX_ADD_SHOOT = "Box_Add_Shoot";
  static constexpr const char* BOX_VANISH = "Box_Vanish";

  /// From a moment after the knock until it touches the floor.
  bool IsKnocked = false;

  Ref<Engine::MeshRenderer> MeshRenderer() const { return GetInChildren<Engine::MeshRenderer>(Search::All); }
  /// Of the mesh, however the box is turned or animated.
  Vec3 Center() const { return MeshRenderer()->LocalBounds().Center(); }
  Vec3 Size() const { return MeshRenderer()->LocalBounds().Size(); }

  /// Hidden until the delay is over. `index` is the variant of the sound.
  void PlayBoxAddAnim(int index, float delay, bool last, bool shoot);
  void Knock(float explosion_force, Vec3 explosion_position, float explosion_radius);
  void Knocked();
  void Destroy() { GetNode().Destroy(); }

 private:
  void Appear(int index, bool last, bool shoot) const;
  void OnContact(const Contact& contact);
  void Play(const char* state) const;

  /// Away from the wall and head over heels, so that no box lands back on the tower.
  Vec3 TumbleVelocity{0};
  float TumbleSpin = 0;

  RoutineHandle DestroyCoroutine;

  PELLMAR_FIELDS(TumbleVelocity, TumbleSpin)
  PELLMAR_OPERATIONS(Destroy)
};

/// The finger that flicks the tower after a loss. Its animation calls `FlickEvent` and then `DestroyMe`.
class FingerFlickView : public Component {
  PELLMAR_CLASS(FingerFlickView, Component)

 public:
  void Initialize(std::vector<Ref<BoxTowerBox>> boxes) { Boxes = std::move(boxes); }
  void FlickEvent();
  void DestroyMe() { GetNode().Destroy(); }

 private:
  float ExplosionForce = 1000;
  float ExplosionRadius = 5;

  std::vector<Ref<BoxTowerBox>> Boxes;

  PELLMAR_FIELDS(ExplosionForce, ExplosionRadius)
  PELLMAR_OPERATIONS(FlickEvent, DestroyMe)
};

}  // namespace Pellmar::BoxTower
