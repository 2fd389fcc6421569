/*
 * Keeps a node's place in the scene's tree, its cached world pose, and the searches for nodes and
 * components. Attaching, detaching and destroying go through `Tree`, while sibling order and pose
 * are changed here. World setters convert to local values through the parent, and a changed local
 * value marks the node and everything below it stale. `WorldMatrix` then rebuilds a pose when it
 * is next read, parents first.
 */
#include "engine/core/node.h"

#include <algorithm>

#include "engine/core/layers.h"
#include "engine/core/shape.h"
#include "engine/core/tree.h"

namespace Pellmar::Engine {
namespace {

/// An axis that would be divided by nothing gives `fallback`.
Vec3 Divided(Vec3 value, Vec3 by, Vec3 fallback) {
  for (int axis = 0; axis < 3; ++axis)
    value[axis] = std::abs(by[axis]) > 1e-20F ? value[axis] / by[axis] : fallback[axis];
  return value;
}

}  // namespace

Ref<Node> Node::Create(std::string name, Ref<Node> parent) {
  Node& node = Tree::Attach(std::make_unique<Node>(std::move(name)), parent ? *parent : Tree::Scene());
  // Copied once, after `Attach` has set the parent. A later `SetLayer` on the parent does not
  // reach this node; `SetLayerRecursively` does.
  node.layer_ = node.parent_->layer_;
  Tree::Build(node, [] {});
  return node;
}

Node::Node(std::string name) : name_(std::move(name)) {}

Node::~Node() = default;

// The scene's own node is left out: "Title" in "Menu" at the top of the scene gives "Menu/Title".
std::string Node::Path() const {
  const std::string above = parent_ == nullptr || parent_->parent_ == nullptr ? "" : parent_->Path();
  return above.empty() ? name_ : above + '/' + name_;
}

void Node::SetLayer(std::string_view name) {
  layer_ = Layers::Named(name);
}

void Node::SetLayerRecursively(std::string_view name) {
  SetLayer(name);
  for (const auto& child : children_) child->SetLayerRecursively(name);
}

// Changes only the node's own flag; under an inactive ancestor the node stays inactive. The parent
// hears of it after the refresh, so its components see the new state.
void Node::SetActive(bool active) {
  if (std::exchange(active_self_, active) == active) return;
  Tree::RefreshActive(*this);
  if (parent_ != nullptr) parent_->TellChildrenChanged();
}

void Node::Destroy() {
  Tree::DestroyLater(*this);
}

void Node::DestroyChildren() {
  // The live list can be walked because `Destroy` leaves the children in place until the end of
  // the frame. `DestroyNow` would change the list under the loop.
  for (const auto& child : children_) child->Destroy();
}

void Node::DestroyNow() {
  Tree::Destroy(*this);
}

bool Node::IsBeingDestroyed() const {
  // Asks the ancestors too, so a child below a doomed node answers true while its own flags are
  // still clear.
  return doomed_ || dying_ || (parent_ != nullptr && parent_->IsBeingDestroyed());
}

void Node::SetParent(Ref<Node> parent, Keep keep) {
  Node& target = parent ? *parent : Tree::Scene();
  // A node without a parent, such as the scene's own, cannot be moved.
  if (&target == parent_ || parent_ == nullptr) return;
  // Checked before anything changes, so a throw leaves the tree as it was. A node counts as within
  // itself, which also rules out making it its own parent.
  if (target.IsWithin(*this)) throw std::logic_error(fmt::format("\"{}\" cannot be its own ancestor", Path()));

  // The world pose must be read while the old parent is still in place; after the attach the same
  // calls would answer for the new one.
  const Vec3 position = Position();
  const Quat rotation = Rotation();
  const Vec3 scale = WorldScale();
  Node& former = *parent_;
  Tree::Attach(Tree::Detach(*this), target);
  if (keep == Keep::WorldPose) {
    if (box_) box_->SetSize(box_->Size());
    // A world scale of 2 under a parent scaled by 4 needs a local 0.5. On an axis the new parent
    // scales to nothing, the local scale stays as it was.
    SetLocalScale(Divided(scale, target.WorldScale(), scale_));
    SetRotation(rotation);
    SetPosition(position);
  } else if (box_) {
    box_->Refresh();
  }
  // The messages come last, when pose and parent are settled, so that components which look around
  // see the finished move.
  Tree::RefreshActive(*this);
  Tree::TellParentChanged(*this);
  former.TellChildrenChanged();
  target.TellChildrenChanged();
}

bool Node::IsWithin(const Node& ancestor) const {
  return this == &ancestor || (parent_ != nullptr && parent_->IsWithin(ancestor));
}

Ref<Node> Node::Child(int index) const {
  return index >= 0 && index < ChildCount() ? children_[index].get() : nullptr;
}

std::vector<Ref<Node>> Node::Children() const {
  std::vector<Ref<Node>> children;
  children.reserve(children_.size());
  for (const auto& child : children_) children.emplace_back(child.get());
  return children;
}

int Node::SiblingIndex() const {
  if (parent_ == nullptr) return 0;
  const auto& siblings = parent_->children_;
  return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

// Moves one child and keeps the order of the others. In A B C D, moving A to 2 gives B C A D, and
// moving D to 1 gives A D B C.
void Node::SetSiblingIndex(int index) {
  if (parent_ == nullptr) return;
  const int from = SiblingIndex();
  const int to = std::clamp(index, 0, parent_->ChildCount() - 1);
  if (from == to) return;
  const auto first = parent_->children_.begin();
  std::rotate(first + std::min(from, to), first + (from < to ? from + 1 : from), first + std::max(from, to) + 1);
  parent_->TellChildrenChanged();
}

void Node::SetAsLastSibling() {
  SetSiblingIndex(std::numeric_limits<int>::max());
}

void Node::TellChildrenChanged() {
  Shape::NoteChange();
  Tree::TellRunning(*this, &Component::OnChildrenChanged);
}

// Follows only the first child that bears each name. With two children called "Row", "Row/Icon" is
// looked for in the first one alone.
Ref<Node> Node::Find(std::string_view path) const {
  const std::size_t slash = path.find('/');
  const std::string_view first = path.substr(0, slash);
  for (const auto& child : children_) {
    if (child->name_ == first)
      return slash == std::string_view::npos ? child.get() : child->Find(path.substr(slash + 1));
  }
  return nullptr;
}

Ref<Node> Node::FindDeep(std::string_view path) const {
  std::vector<const Node*> queue{this};
  // Goes level by level, which is why the shallowest match wins. Walks by index because
  // `push_back` may move the queue's storage.
  for (std::size_t i = 0; i < queue.size(); ++i) {
    if (const Ref<Node> found = queue[i]->Find(path)) return found;
    for (const auto& child : queue[i]->children_) queue.push_back(child.get());
  }
  return nullptr;
}

// Each "../" climbs one parent, and the rest is then searched from there in the same way, further
// ancestors included. At each level what lies below is tried before the node's own name.
Ref<Node> Node::FindNearest(std::string_view path) {
  if (path == ".") return this;
  if (path == "..") return parent_;
  if (path.starts_with("../")) return parent_ != nullptr ? parent_->FindNearest(path.substr(3)) : nullptr;
  for (Node* scope = this; scope != nullptr; scope = scope->parent_) {
    if (const Ref<Node> found = scope->FindDeep(path)) return found;
    if (scope->name_ == path) return scope;
  }
  return nullptr;
}

void Node::SetLocalPosition(Vec3 position) {
  // An unchanged position stops here, so the box is not moved and no pose below goes stale.
  if (std::exchange(position_, position) == position) return;
  if (box_) box_->FollowNode();
  MarkPoseStale();
}

void Node::SetLocalRotation(Quat rotation) {
  if (std::exchange(rotation_, rotation) != rotation) MarkPoseStale();
}

void Node::SetLocalScale(Vec3 scale) {
  if (std::exchange(scale_, scale) != scale) MarkPoseStale();
}

void Node::SetPosition(Vec3 position) {
  SetLocalPosition(parent_ != nullptr ? parent_->WorldToLocal(position) : position);
}

Quat Node::Rotation() const {
  return parent_ != nullptr ? parent_->Rotation() * rotation_ : rotation_;
}

void Node::SetRotation(Quat rotation) {
  // The conjugate is the inverse only for unit rotations; normalising keeps rounding errors from
  // piling up over many calls.
  SetLocalRotation(glm::normalize(parent_ != nullptr ? glm::conjugate(parent_->Rotation()) * rotation : rotation));
}

void Node::SetPositionAndRotation(Vec3 position, Quat rotation) {
  if (parent_ != nullptr) {
    position = parent_->WorldToLocal(position);
    rotation = glm::conjugate(parent_->Rotation()) * rotation;
  }
  rotation = glm::normalize(rotation);
  const bool moved = std::exchange(position_, position) != position;
  const bool turned = std::exchange(rotation_, rotation) != rotation;
  if (moved && box_) box_->FollowNode();
  if (moved || turned) MarkPoseStale();
}

Vec3 Node::WorldScale() const {
  return parent_ != nullptr ? parent_->WorldScale() * scale_ : scale_;
}

// Undoes each ancestor from the top down, in the reverse order of `RefreshPose`: position,
// rotation, scale. At position (1, 0, 0) with scale 2, the point (5, 0, 0) becomes (2, 0, 0).
// Inverting the matrix would fail for a scale of 0.
Vec3 Node::WorldToLocal(Vec3 point) const {
  const Vec3 in_parent = parent_ != nullptr ? parent_->WorldToLocal(point) : point;
  return Divided(glm::conjugate(rotation_) * (in_parent - position_), scale_, Vec3(0));
}

void Node::RefreshPose() const {
  Mat4 local = glm::mat4_cast(rotation_);
  for (int axis = 0; axis < 3; ++axis) local[axis] *= scale_[axis];
  local[3] = Vec4(position_, 1);
  // Asking the parent for its matrix refreshes any stale ancestor first, which upholds the rule
  // that `MarkPoseStale` depends on.
  world_ = parent_ != nullptr ? parent_->WorldMatrix() * local : local;
  pose_stale_ = false;
  ++pose_version_;
}

// Below a stale node all are stale, since a pose is only worked out after its parent's.
void Node::MarkPoseStale() {
  // Moving a node many times between two reads therefore walks its subtree only once.
  if (std::exchange(pose_stale_, true)) return;
  for (const auto& child : children_) child->MarkPoseStale();
}

UiBox& Node::Box() {
  if (!box_) {
    box_ = std::make_unique<UiBox>(*this);
    box_->Refresh(true);
  }
  return *box_;
}

// The node owns the component from the attach on; it is created before it can be enabled.
void Node::Add(std::unique_ptr<Component> component) {
  Component& added = Tree::Attach(std::move(component), *this);
  Tree::Create(added);
  Tree::RefreshEnabled(added);
}

Object* Node::FirstOwn(Filter accepts) const {
  for (const auto& component : components_) {
    if (accepts(*component)) return component.get();
  }
  return nullptr;
}

Object* Node::FirstBelow(Filter accepts, Search search) const {
  if (Object* own = FirstOwn(accepts)) return own;
  for (const auto& child : children_) {
    // Tests the child's own flag instead of `active_`, so a search that starts inside an inactive
    // tree still finds the children that are off only because of an ancestor.
    if (search == Search::Active && !child->active_self_) continue;
    if (Object* found = child->FirstBelow(accepts, search)) return found;
  }
  return nullptr;
}

void Node::Collect(Filter accepts, Search search, bool descend, std::vector<Object*>& found) const {
  for (const auto& component : components_) {
    if (accepts(*component)) found.push_back(component.get());
  }
  if (!descend) return;
  for (const auto& child : children_) {
    if (search == Search::All || child->active_self_) child->Collect(accepts, search, true, found);
  }
}

std::vector<Object*> Node::Collect(Filter accepts, Search search, bool descend) const {
  std::vector<Object*> found;
  Collect(accepts, search, descend, found);
  return found;
}

}  // namespace Pellmar::Engine
