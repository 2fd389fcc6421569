#pragma once

#include <memory>

#include "engine/core/component.h"

namespace Pellmar::Engine {

/// The life cycle of nodes and components. Internal to the engine's core.
struct Tree {
  using Step = void (Component::*)();

  static Node& World();
  static Node& Kept();
  static Node& Scene();
  /// Destroys the current scene and puts an empty one in its place.
  static Node& ReplaceScene(const std::string& name);
  static void DestroyWorld();

  /// These two tell no component; `RefreshActive` does.
  static Node& Attach(std::unique_ptr<Node> node, Node& parent);
  static std::unique_ptr<Node> Detach(Node& node);
  static Component& Attach(std::unique_ptr<Component> component, Node& node);
  /// Runs `build` on a branch that is not active yet, then activates it if it should be.
  static void Build(Node& node, const std::function<void()>& build);
  static std::shared_ptr<const NodePlan>& PlanOf(Node& node) { return node.plan_; }

  /// Makes a branch's state follow its flags and its parent.
  static void RefreshActive(Node& node);
  static void Create(Component& component);
  static void RefreshEnabled(Component& component);

  static void DestroyLater(Node& node);
  static void DestroyLater(Component& component);
  static void Destroy(Node& node);
  static void Destroy(Component& component);
  static void DestroyDue();

  static void TellRunning(Node& node, Step step);
  static void TellParentChanged(Node& node);
  static void TellBackground(bool in_background);
  static void TellQuit();

  static void StartNew();
  static void PhysicsStep() { TellStarted(&Component::OnPhysicsStep); }
  static void Update() { TellStarted(&Component::OnUpdate); }
  static void LateUpdate() { TellStarted(&Component::OnLateUpdate); }

 private:
  static void Tell(Component& component, Step step);
  static void TellStarted(Step step);
  static void TellCreated(Node& branch, Step step);
  static void SetActiveFlags(Node& node, bool active, std::vector<Component*>& affected);
  static void EndLifetimes(Node& node);
};

}  // namespace Pellmar::Engine
