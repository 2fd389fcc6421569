#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/assets.h"
#include "engine/core/component.h"

namespace Pellmar::Engine {

/// A template's tree with every `extends` and override worked in. docs/engine/templates.md tells the format.
struct NodePlan {
  struct ComponentPlan {
    const ClassInfo* Class = nullptr;
    /// What follows "#" in the key, which tells two components of one class apart.
    std::string Label;
    Data Fields;
  };

  static constexpr std::string_view Extension = ".yaml";
  /// The folder of the templates that are scenes.
  static constexpr std::string_view ScenesFolder = "Scenes";
  static std::shared_ptr<NodePlan> Load(const AssetFile& file);
  /// Builds the tree without running it, so that every name is checked.
  void Check() const;
  /// The root's first component that is a `type`, with its plain fields read but on no running node; or null.
  Component* Peek(const std::type_info& type) const;

  std::string Name;
  Data Properties = Data::Map();
  std::vector<ComponentPlan> Components;
  /// Shared with the templates that this one builds on.
  std::vector<std::shared_ptr<const NodePlan>> Children;
  mutable std::shared_ptr<Node> Peeked;
};

/// Builds a plan under a node of no scene, as `NodePlan::Check` does: nothing of it runs, so it only shows what its
/// template would look like.
Node& BuildStill(const std::shared_ptr<const NodePlan>& plan, Node& parent);
/// Builds a plan under `parent`, or at the top of the scene. `prepare` runs before any component is told.
Ref<Node> Instantiate(const std::shared_ptr<const NodePlan>& plan, Ref<Node> parent = nullptr,
                      const std::function<void(Node&)>& prepare = {});
/// The same on an existing, empty node.
void InstantiateInto(Node& root, const std::shared_ptr<const NodePlan>& plan,
                     const std::function<void(Node&)>& prepare = {});
/// Builds a template's text, for tests and tools.
Ref<Node> InstantiateYaml(const std::string& yaml, Ref<Node> parent = nullptr);
/// Builds `original` again as its template describes it, with the name, pose, size and active flag that it has now.
Ref<Node> Clone(Node& original, Ref<Node> parent);
template <std::derived_from<Component> T>
Ref<T> Clone(const Ref<T>& original, Ref<Node> parent) {
  return Clone(original->GetNode(), parent)->template Get<T>();
}

/// A template whose root carries a T, named by its resource path.
template <class T = Node>
class Template {
 public:
  Template() = default;
  Template(std::nullptr_t) {}
  Template(std::string path) : plan_(std::move(path)) {}
  Template(const char* path) : plan_(path) {}
  template <class U>
  explicit Template(const Template<U>& other) : plan_(other.Path()) {}

  /// Empty, with no fault, when there is no such template.
  static Template TryFind(std::string path) {
    return Assets::Exists<NodePlan>(path) ? Template(std::move(path)) : Template();
  }
  /// Those of a folder and its sub-folders whose root carries a T, sorted by path.
  static std::vector<Template> InFolder(std::string_view folder) {
    std::vector<Template> found;
    for (std::string& path : Assets::List(folder, NodePlan::Extension)) {
      if (Template candidate(std::move(path)); candidate.Fits()) found.push_back(std::move(candidate));
    }
    return found;
  }

  const std::string& Path() const { return plan_.Path(); }
  /// Also the name of each instance.
  std::string Name() const { return plan_.Name(); }
  explicit operator bool() const { return static_cast<bool>(plan_); }
  bool operator==(const Template&) const = default;

  /// The template's authored values, without an instance; its references to nodes are empty. Null when there is no U.
  template <class U = T>
  const U* Peek() const {
    return plan_.Get() != nullptr ? dynamic_cast<const U*>(plan_->Peek(typeid(U))) : nullptr;
  }

  /// Under `parent` with the authored local pose, or at the top of the scene. Throws when the template is empty.
  Ref<T> Instantiate(Ref<Node> parent = nullptr, const std::function<void(Node&)>& prepare = {}) const {
    if (plan_.Get() == nullptr) throw DataError(fmt::format("The template \"{}\" is missing", Path()));
    const Ref<Node> root = Engine::Instantiate(plan_.Shared(), parent, prepare);
    if constexpr (std::is_same_v<T, Node>) {
      return root;
    } else {
      return root ? root->Get<T>() : nullptr;
    }
  }
  /// At a pose in the world.
  Ref<T> Instantiate(Vec3 position, Quat rotation, Ref<Node> parent = nullptr) const {
    return Instantiate(parent, [&](Node& root) {
      root.SetPosition(position);
      root.SetRotation(rotation);
    });
  }

  /// It loads, and its root carries a T.
  bool Fits() const {
    if (plan_.Get() == nullptr) return false;
    return std::is_same_v<T, Node> || std::ranges::any_of(plan_->Components, [](const auto& component) {
             return component.Class->IsA(typeid(T));
           });
  }

 private:
  Asset<NodePlan> plan_;
};

template <class T>
struct Codec<Template<T>> {
  static void Read(const Data& data, Template<T>& value, const ReadContext& /*context*/) {
    value = data.As<Asset<NodePlan>>().Path();
  }
  static Data Write(const Template<T>& value) { return value.Path(); }
};

}  // namespace Pellmar::Engine
