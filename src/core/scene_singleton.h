#pragma once

#include "core/namespaces.h"

namespace Pellmar {

/// The base of a component that exists once: `class Shop : public SceneSingleton<Shop>`. Main thread only.
/// A subclass that overrides `OnCreate` calls `Base::OnCreate()` first.
/// A kind's base may stand between (events_controller.h), so its constructor is protected rather than T's alone.
template <class T, class BaseComponent = Component>
class SceneSingleton : public BaseComponent {
  PELLMAR_CLASS(SceneSingleton, BaseComponent)

 public:
  /// The one in the scene, active or not; else a new one that outlives scene loads. Empty while there are several.
  static Ref<T> Instance() { return instance_ ? instance_ : Resolve(); }

 protected:
  using BaseComponent::BaseComponent;
  SceneSingleton() = default;  // NOLINT(bugprone-crtp-constructor-accessibility)

  void OnCreate() override {
    // One that `Create` makes is the only one: the tree has just been searched.
    if (!creating_) {
      const Ref<T> instance = Instance();
      if (instance && instance.Get() != this) this->GetNode().Destroy();
    }
    BaseComponent::OnCreate();
  }

 private:
  static Ref<T> Resolve() {
    const std::vector<Ref<T>> found = Scenes::FindAll<T>(Search::All);
    if (found.size() > 1) {
      Log::Error("[Core]: More than one object of type {} found!", SimpleNameOf(typeid(T)));
      return nullptr;
    }
    instance_ = found.empty() ? Create() : found.front();
    return instance_;
  }

  static Ref<T> Create() {
    const Ref<Node> node = Node::Create(SimpleNameOf(typeid(T)));
    Scenes::KeepAcrossLoads(*node);
    struct Making {
      Making() { creating_ = true; }
      Making(const Making&) = delete;
      Making& operator=(const Making&) = delete;
      ~Making() { creating_ = false; }
    } const making;
    return node->template Add<T>();
  }

  static inline Ref<T> instance_;
  static inline bool creating_ = false;
};

}  // namespace Pellmar
