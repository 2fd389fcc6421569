#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/ui_box.h"

namespace Pellmar::Engine {

class Component;
struct NodePlan;

/// Whether a search looks at inactive nodes too.
enum class Search { Active, All };
/// What a node keeps when it gets another parent.
enum class Keep { WorldPose, LocalPose };

/// A place in the scene's tree, with a pose, children and components, all of which it owns.
class Node final : public Object {
 public:
  /// An empty node under `parent`, or at the top of the scene.
  static Ref<Node> Create(std::string name, Ref<Node> parent = nullptr);

  explicit Node(std::string name);
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;
  ~Node() override;

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  /// The names from the top of the scene down to here, for messages.
  std::string Path() const;
  const std::string& Tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  int Layer() const { return layer_; }
  void SetLayer(int layer) { layer_ = layer; }
  void SetLayer(std::string_view name);
  void SetLayerRecursively(std::string_view name);

  bool IsActiveSelf() const { return active_self_; }
  /// Active itself, like all its ancestors.
  bool IsActive() const { return active_; }
  /// Tells the components below, inside this call.
  void SetActive(bool active);
  /// Ends when the node next becomes inactive.
  Owner WhileActive() const { return active_span_.Watch(); }
  /// At the end of the frame.
  void Destroy();
  void DestroyChildren();
  /// Tells the components and empties every `Ref` inside this call.
  void DestroyNow();
  /// `Destroy` was called on this node or an ancestor.
  bool IsBeingDestroyed() const;

  /// The parent of the topmost nodes is the scene's own node.
  Ref<Node> Parent() const { return parent_; }
  /// An empty `parent` means the top of the scene. The node becomes the last child.
  void SetParent(Ref<Node> parent, Keep keep = Keep::WorldPose);
  bool IsWithin(const Node& ancestor) const;
  int ChildCount() const { return static_cast<int>(children_.size()); }
  /// Empty when out of range.
  Ref<Node> Child(int index) const;
  /// A copy, safe to walk while the tree changes.
  std::vector<Ref<Node>> Children() const;
  /// The tree's own lists, for walks that change nothing.
  const std::vector<std::unique_ptr<Node>>& ChildList() const { return children_; }
  const std::vector<std::unique_ptr<Component>>& ComponentList() const { return components_; }
  int SiblingIndex() const;
  /// Clamped to the siblings. Later siblings are drawn in front.
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  /// By the exact path below this node, as in "Panel/Title"; empty when there is none.
  Ref<Node> Find(std::string_view path) const;
  /// Like `Find`, but the path may start at any depth; the shallowest wins.
  Ref<Node> FindDeep(std::string_view path) const;
  /// As templates bind names: "." for this node, else `FindDeep` from here and then from each ancestor.
  Ref<Node> FindNearest(std::string_view path);

  Vec3 LocalPosition() const { return position_; }
  void SetLocalPosition(Vec3 position);
  Quat LocalRotation() const { return rotation_; }
  void SetLocalRotation(Quat rotation);
  Vec3 LocalEuler() const { return ToEuler(rotation_); }
  void SetLocalEuler(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
  Vec3 LocalScale() const { return scale_; }
  void SetLocalScale(Vec3 scale);
  void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }

  Vec3 Position() const { return WorldMatrix()[3]; }
  void SetPosition(Vec3 position);
  Quat Rotation() const;
  void SetRotation(Quat rotation);
  /// Both at once, which dirties the pose once: what physics does to every moving body each frame.
  void SetPositionAndRotation(Vec3 position, Quat rotation);
  Vec3 Euler() const { return ToEuler(Rotation()); }
  void SetEuler(Vec3 degrees) { SetRotation(FromEuler(degrees)); }
  /// The product of the local scales, which is exact unless an uneven scale lies above a rotation.
  Vec3 WorldScale() const;
  Vec3 Right() const { return Rotation() * Direction::Right; }
  Vec3 Up() const { return Rotation() * Direction::Up; }
  Vec3 Forward() const { return Rotation() * Direction::Forward; }
  void LookAt(Vec3 target, Vec3 up = Direction::Up) { SetRotation(LookRotation(target - Position(), up)); }

  const Mat4& WorldMatrix() const {
    if (pose_stale_) RefreshPose();
    return world_;
  }
  Vec3 LocalToWorld(Vec3 point) const { return WorldMatrix() * Vec4(point, 1); }
  /// An axis that is scaled to nothing gives 0.
  Vec3 WorldToLocal(Vec3 point) const;
  /// Differs after every change of the world pose.
  std::uint32_t PoseVersion() const {
    WorldMatrix();
    return pose_version_;
  }

  /// Differs after a component is added or removed.
  std::uint32_t ComponentsVersion() const { return components_version_; }

  bool HasBox() const { return box_ != nullptr; }
  /// The node's rectangle, which it gets on first use.
  UiBox& Box();

  /// Created and enabled inside this call when the node is active.
  template <class T>
  Ref<T> Add() {
    auto component = std::make_unique<T>();
    const Ref<T> added = component.get();
    if constexpr (requires { requires T::NeedsBox; }) Box();
    Add(std::move(component));
    return added;
  }
  void Add(std::unique_ptr<Component> component);

  /// The searches by type cover subclasses and interfaces, and give an empty `Ref` when nothing is found.
  template <class T>
  Ref<T> Get() const {
    return RefAs<T>(FirstOwn(&Accepts<T>));
  }
  template <class T>
  Ref<T> GetOrAdd() {
    const Ref<T> found = Get<T>();
    return found ? found : Add<T>();
  }
  template <class T>
  std::vector<Ref<T>> GetAll() const {
    return RefsAs<T>(Collect(&Accepts<T>, Search::All, false));
  }
  /// This node, active or not, and then its descendants, depth first.
  template <class T>
  Ref<T> GetInChildren(Search search = Search::Active) const {
    return RefAs<T>(FirstBelow(&Accepts<T>, search));
  }
  template <class T>
  std::vector<Ref<T>> GetAllInChildren(Search search = Search::Active) const {
    return RefsAs<T>(Collect(&Accepts<T>, search, true));
  }
  /// This node and then its ancestors.
  template <class T>
  Ref<T> GetInParents() const {
    for (const Node* node = this; node != nullptr; node = node->parent_) {
      if (const Ref<T> found = node->Get<T>()) return found;
    }
    return nullptr;
  }

  using Filter = bool (*)(Object&);
  Object* FirstOwn(Filter accepts) const;
  Object* FirstBelow(Filter accepts, Search search) const;

 private:
  friend class Component;
  friend class UiBox;
  friend struct Tree;

  template <class T>
  static bool Accepts(Object& object) {
    return dynamic_cast<T*>(&object) != nullptr;
  }
  template <class T>
  static std::vector<Ref<T>> RefsAs(const std::vector<Object*>& objects) {
    std::vector<Ref<T>> refs;
    refs.reserve(objects.size());
    for (Object* object : objects) refs.push_back(RefAs<T>(object));
    return refs;
  }
  std::vector<Object*> Collect(Filter accepts, Search search, bool descend) const;
  void Collect(Filter accepts, Search search, bool descend, std::vector<Object*>& found) const;
  bool WantsToBeActive() const { return active_self_ && !building_ && !dying_; }
  void RefreshPose() const;
  void MarkPoseStale();
  void TellChildrenChanged();

  std::string name_;
  std::string tag_;
  int layer_ = 0;
  bool active_self_ = true;
  bool active_ = false;
  bool building_ = false;
  bool doomed_ = false;
  bool dying_ = false;
  Lifetime active_span_;

  Node* parent_ = nullptr;
  std::vector<std::unique_ptr<Node>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  std::unique_ptr<UiBox> box_;
  /// What the node was built from, for `Clone`.
  std::shared_ptr<const NodePlan> plan_;

  Vec3 position_{0};
  Quat rotation_ = NoRotation;
  Vec3 scale_{1};
  mutable Mat4 world_{1};
  mutable bool pose_stale_ = true;
  mutable std::uint32_t pose_version_ = 0;
  std::uint32_t components_version_ = 0;
};

}  // namespace Pellmar::Engine
