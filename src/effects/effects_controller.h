#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/namespaces.h"
#include "core/scene_singleton.h"
#include "effects/effect.h"

namespace CorvaneGames::VFX {

/// Where and how an effect shows: `{.Placing = EffectPlacing::World_Overlay, .Size = scale}`.
struct EffectOptions {
  EffectPlacing Placing = EffectPlacing::World;
  /// Otherwise the position is local to the effect's parent.
  bool WorldPosition = true;
  /// Only for the placing `Parent`; empty means the top of the scene.
  Ref<Node> Parent{};
  /// 0 keeps the effect's own.
  float EffectTime = 0;
  /// The local scale, and the world rotation as Euler angles. A reused effect keeps those it had.
  std::optional<Vec3> Size{};
  std::optional<Vec3> Rotation{};
};

/// Shows the templates of the folder "VFX" and reuses their finished instances.
/// Without a template or a parent for the placing, showing is a fault and gives an empty `Ref`.
class EffectsController : public SceneSingleton<EffectsController> {
  PELLMAR_CLASS(EffectsController, SceneSingleton<EffectsController>)

 public:
  Ref<Effect> ShowEffect(EffectType type, Vec3 position, const EffectOptions& options = {});
  /// The first whose name contains `name`.
  Ref<Effect> ShowEffect(const std::string& name, Vec3 position, const EffectOptions& options = {});
  /// Of exactly this class.
  template <std::derived_from<Effect> T>
  Ref<T> ShowEffect(Vec3 position, const EffectOptions& options = {}) {
    return ShowClass(typeid(T), position, options).template As<T>();
  }

  /// The first active one; empty when there is none.
  Ref<Node> EffectParent(EffectPlacing placing);

 private:
  struct Query {
    std::string Label;
    std::function<bool(const Effect& effect, const std::string& name)> Matches;
    bool TakesParentLayer = false;
  };

  Ref<Effect> ShowClass(const std::type_info& type, Vec3 position, const EffectOptions& options);
  Ref<Effect> Show(const Query& query, Vec3 position, const EffectOptions& options);
  Ref<Effect> FindPooled(const Query& query);
  Ref<Effect> Create(const Query& query, Ref<Node> parent);

  std::vector<Ref<VFX::EffectParent>> EffectParents;
  std::vector<Ref<Effect>> EffectsPool;
  std::vector<Template<Effect>> EffectPrefabs;
};

}  // namespace CorvaneGames::VFX
