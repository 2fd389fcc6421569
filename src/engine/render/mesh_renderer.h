#pragma once

#include "engine/core/template.h"
#include "engine/model/model.h"
#include "engine/render/listed.h"
#include "engine/render/material.h"

namespace Pellmar::Engine {

/// Shows a model, opaque, on every camera that sees the node's layer. Disable the component to hide it.
class MeshRenderer : public Listed<MeshRenderer> {
  PELLMAR_CLASS(MeshRenderer, Listed<MeshRenderer>)

 public:
  Asset<Engine::Model> Model;
  Engine::Material Material;
  bool CastShadows = true;

  /// Starts building, on other threads, the models that the mesh renderers of a template show.
  static void PrepareModels(const NodePlan& plan);

  /// Empty at the origin without a model.
  Bounds LocalBounds() const;
  Bounds WorldBounds() const;

  void OnCheck() override { Material.Check(); }

  PELLMAR_FIELDS(Model, Material, CastShadows)
};

/// While `Highlighted`, draws a line round the meshes at and below its node, in front of the meshes that hide them.
class Highlight : public Listed<Highlight> {
  PELLMAR_CLASS(Highlight, Listed<Highlight>)

 public:
  bool Highlighted = false;
  /// The share of the width that shows, for fading in and out.
  float Strength = 1;
  /// In logical pixels.
  float Width = 9;
  Engine::Color Color{1, 0.93F, 0.35F, 1};

  float ShownWidth() const { return Highlighted ? Width * Clamp01(Strength) : 0; }

  PELLMAR_FIELDS(Highlighted, Strength, Width, Color)
};

}  // namespace Pellmar::Engine
