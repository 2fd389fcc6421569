#pragma once

#include <string>
#include <vector>

#include "engine/core/assets.h"
#include "engine/core/clock.h"
#include "engine/core/describe.h"
#include "engine/core/event.h"
#include "engine/core/log.h"
#include "engine/core/node.h"
#include "engine/core/registry.h"
#include "engine/core/routine.h"

namespace Pellmar::Engine {

namespace Detail {
/// The field `Enabled`, which switches its component when data or an animation writes it.
struct EnabledFlag {
  Component* Of = nullptr;
  bool Value = true;
};
}  // namespace Detail

PELLMAR_DECLARE_CODEC(Detail::EnabledFlag);

/// A piece of behaviour on a node. When a branch becomes active, all its components are created, parents first, and
/// then all are enabled. What a step throws is a fault.
class Component : public Object {
  PELLMAR_CLASS(Component, Object)

 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  Node& GetNode() const { return *node_; }
  UiBox& Box() const { return node_->Box(); }
  /// Activates or deactivates the whole node.
  void SetActive(bool active) { node_->SetActive(active); }

  bool IsEnabled() const { return Enabled.Value; }
  void SetEnabled(bool enabled);
  /// Between `OnEnable` and `OnDisable`.
  bool IsActiveAndEnabled() const { return running_; }
  /// Ends when the component is next disabled.
  Owner WhileEnabled() const { return enabled_span_.Watch(); }

  /// Removes this component alone, at the end of the frame or inside the call.
  void DestroyComponent();
  void DestroyComponentNow();

  template <class T>
  Ref<T> Get() const {
    return node_->Get<T>();
  }
  template <class T>
  Ref<T> GetInChildren(Search search = Search::Active) const {
    return node_->GetInChildren<T>(search);
  }
  template <class T>
  std::vector<Ref<T>> GetAllInChildren(Search search = Search::Active) const {
    return node_->GetAllInChildren<T>(search);
  }
  template <class T>
  Ref<T> GetInParents() const {
    return node_->GetInParents<T>();
  }

  /// Runs until the node is deactivated or the component destroyed; on an inactive node it does not start.
  RoutineHandle StartRoutine(Routine routine);
  void StopAllRoutines() { Routines::StopAll(this); }
  /// Calls `action` after some game time, as a routine of this component.
  RoutineHandle After(float seconds, Action action);

  /// Subscribes a method or callable until the component is disabled. Call it in `OnEnable`.
  template <class... Args, class Class, class Method>
  void Listen(Event<Args...>& event, Method Class::* method) {
    event.Subscribe(static_cast<Class*>(this), method, WhileEnabled());
  }
  template <class... Args, class Callable>
  void Listen(Event<Args...>& event, Callable handler) {
    event.Subscribe(WhileEnabled(), std::move(handler));
  }

  /// An animation has written one of the described fields.
  virtual void OnFieldsChanged() {}
  /// Called only by the check of all assets, on a tree that never runs: throw or fault for a name that does not bind.
  virtual void OnCheck() {}

 protected:
  /// Once, when the node is first active, even if the component is disabled. Its fields have been read by then.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  /// Once, before the first `OnUpdate`.
  virtual void OnStart() {}
  virtual void OnPhysicsStep() {}
  virtual void OnUpdate() {}
  virtual void OnLateUpdate() {}
  /// The node's rectangle has another size. This and the next two reach only running components.
  virtual void OnResize() {}
  /// The node or an ancestor has another parent.
  virtual void OnParentChanged() {}
  /// A child came, went, moved among its siblings or was switched on or off.
  virtual void OnChildrenChanged() {}
  virtual void OnBackground() {}
  virtual void OnForeground() {}
  /// Before anything is destroyed.
  virtual void OnQuit() {}
  virtual void OnDisable() {}
  /// Only after `OnCreate`.
  virtual void OnDestroy() {}

 private:
  friend class Node;
  friend class UiBox;
  friend struct Tree;

  Node* node_ = nullptr;
  Detail::EnabledFlag Enabled{this};
  bool created_ = false;
  bool running_ = false;
  bool started_ = false;
  bool listed_ = false;
  bool dying_ = false;
  Lifetime enabled_span_;

  PELLMAR_FIELDS(Enabled)
  PELLMAR_OPERATIONS(SetEnabled)
};

}  // namespace Pellmar::Engine
