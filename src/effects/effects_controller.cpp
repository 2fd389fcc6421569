/*
 * Shows visual effects found by type, by name or by exact class. Each of these ways builds a
 * `Query`, and `Show` turns it into a running effect: it settles the parent, takes an idle
 * instance from the pool or creates one from a prefab, then places and starts it. The lists of
 * parents and prefabs are loaded on first use and kept for later calls.
 */
#include "effects/effects_controller.h"

#include <algorithm>

#include "core/extensions/scene_object_extensions.h"

namespace CorvaneGames::VFX {

PELLMAR_REGISTER(EffectsController)

namespace {

constexpr std::string_view EffectsFolder = "VFX";

void Place(Node& node, Vec3 position, const EffectOptions& options) {
  if (options.WorldPosition) {
    node.SetPosition(position);
  } else {
    node.SetLocalPosition(position);
  }
  if (options.Size) node.SetLocalScale(*options.Size);
  if (options.Rotation) node.SetEuler(*options.Rotation);
}

}  // namespace

Ref<Effect> EffectsController::ShowEffect(EffectType type, Vec3 position, const EffectOptions& options) {
  const auto matches = [type](const Effect& effect, const std::string&) { return effect.EffectType == type; };
  return Show({.Label = EnumName(type), .Matches = matches, .TakesParentLayer = true}, position, options);
}

Ref<Effect> EffectsController::ShowEffect(const std::string& name, Vec3 position, const EffectOptions& options) {
  // `name` is captured by reference, which holds because `Show` is done with the query before it
  // returns. A query that was stored for later would need a copy.
  const auto matches = [&name](const Effect&, const std::string& own) { return own.find(name) != std::string::npos; };
  return Show({.Label = name, .Matches = matches}, position, options);
}

Ref<Effect> EffectsController::ShowClass(const std::type_info& type, Vec3 position, const EffectOptions& options) {
  const auto matches = [&type](const Effect& effect, const std::string&) { return typeid(effect) == type; };
  return Show({.Label = SimpleNameOf(type), .Matches = matches}, position, options);
}

Ref<Node> EffectsController::EffectParent(EffectPlacing placing) {
  // The search is repeated on each call while it finds nothing. Once the list has entries it is
  // not refreshed, so the loop skips those that are empty, inactive or of another placing.
  if (EffectParents.empty()) EffectParents = Scenes::FindAll<VFX::EffectParent>(Search::All);
  for (const Ref<VFX::EffectParent>& parent : EffectParents) {
    if (parent && parent->EffectPlacing == placing && parent->GetNode().IsActive()) return parent->GetNode();
  }
  return nullptr;
}

Ref<Effect> EffectsController::Show(const Query& query, Vec3 position, const EffectOptions& options) {
  const bool pooled = options.Placing != EffectPlacing::Parent;
  const Ref<Node> parent = pooled ? EffectParent(options.Placing) : options.Parent;
  // An empty parent is a fault for the pooled placings only; with `Parent` it is a valid choice by
  // the caller.
  if (pooled && !parent) {
    Fault("No active effect parent for placing: {}", options.Placing);
    return nullptr;
  }

  Ref<Effect> effect = pooled ? FindPooled(query) : nullptr;
  if (!effect) {
    effect = Create(query, parent);
    if (!effect) return nullptr;
    if (pooled) EffectsPool.push_back(effect);
  }
  // Placing comes before the start, so a reused effect does not turn active at its old position.
  Place(effect->GetNode(), position, options);
  effect->StartEffect(options.EffectTime);
  return effect;
}

Ref<Effect> EffectsController::FindPooled(const Query& query) {
  const auto found = std::ranges::find_if(EffectsPool, [&](const Ref<Effect>& effect) {
    // The node's own active flag counts, not that of its ancestors: an effect still playing under
    // a switched-off parent is not taken as idle.
    return effect && !effect->GetNode().IsActiveSelf() && query.Matches(*effect, effect->GetNode().Name());
  });
  return found != EffectsPool.end() ? *found : nullptr;
}

Ref<Effect> EffectsController::Create(const Query& query, Ref<Node> parent) {
  if (EffectPrefabs.empty()) EffectPrefabs = Template<Effect>::InFolder(EffectsFolder);
  const auto prefab = std::ranges::find_if(EffectPrefabs, [&](const Template<Effect>& candidate) {
    // A null `Peek` has to be ruled out first, because `Matches` takes a reference.
    return candidate.Peek() != nullptr && query.Matches(*candidate.Peek(), candidate.Name());
  });
  if (prefab == EffectPrefabs.end()) {
    Fault("No Prefab for effect: {}", query.Label);
    return nullptr;
  }
  const Ref<Effect> effect = prefab->Instantiate(parent);
  // Only a search by type asks for this, and it happens at creation; a reused instance does not
  // pass here again.
  if (parent && query.TakesParentLayer)
    SceneObjectExtensions::SetGameLayerRecursive(effect->GetNode(), parent->Layer());
  return effect;
}

}  // namespace CorvaneGames::VFX
