#pragma once

#include "core/namespaces.h"
#include "engine/render/material.h"

namespace Pellmar {

/// Gives its node's mesh `materialB` when the threshold is above a half, and `materialA` otherwise.
class MaterialSwitcher : public Component {
  PELLMAR_CLASS(MaterialSwitcher, Component)

 public:
  Material materialA;
  Material materialB;
  float switchThreshold = 0.5F;

  void UpdateMaterial();
  void OnFieldsChanged() override { UpdateMaterial(); }

 protected:
  void OnStart() override { UpdateMaterial(); }

  PELLMAR_FIELDS(materialA, materialB, switchThreshold)
};

/// Lays its children out on a square grid in the world's x and z.
class DistributeObjectsFromParent : public Component {
  PELLMAR_CLASS(DistributeObjectsFromParent, Component)

 public:
  float spacing = 3;

  void DistributeChildrenObjects();

 protected:
  void OnStart() override { DistributeChildrenObjects(); }

  PELLMAR_FIELDS(spacing)
};

/// Hides a node that only helps in laying a scene out.
class DisableIfNotInEditor : public Component {
  PELLMAR_CLASS(DisableIfNotInEditor, Component)

 protected:
  void OnStart() override { SetActive(false); }
};

}  // namespace Pellmar

namespace Nubkit::Notifier {

/// The base of a notifier, which outlives scene loads.
class NotifierBase : public Component {
  PELLMAR_CLASS(NotifierBase, Component)

 public:
  virtual void Init() {}

 protected:
  void OnCreate() override { Scenes::KeepAcrossLoads(GetNode()); }
};

/// The notifiers' shared start, which has nothing to set up.
struct Notifier {
  static void Init() {}
};

}  // namespace Nubkit::Notifier
