/*
 * Owns the tree of nodes and takes each component through its steps, from `OnCreate` to
 * `OnDestroy`. Attaching only links; `RefreshActive` then works out which nodes are active and
 * tells their components, creating before enabling. An enabled component waits in `Unstarted` for
 * `OnStart`, and once started gets its steps through the list of running ones. Destroying tells
 * the components, ends their lifetimes and moves the objects to `Remains`, which `DestroyDue`
 * empties. Steps may change the tree while it is being walked, so the lists hold `Ref`s and flags
 * are set before a step is called.
 */
#include "engine/core/tree.h"

#include "engine/core/frame.h"
#include "engine/core/shape.h"

namespace Pellmar::Engine {
namespace {

struct TreeState {
  std::unique_ptr<Node> World;
  // This and `Scene` point to children that `World` owns.
  Node* Kept = nullptr;
  Node* Scene = nullptr;
  /// In the order of enabling; those that have stopped running are swept out once a frame.
  std::vector<Ref<Component>> Running;
  // May hold a component twice, if it was disabled and enabled again before its start; `started_`
  // lets only the first count.
  std::vector<Ref<Component>> Unstarted;
  std::vector<Ref<Node>> DoomedNodes;
  std::vector<Ref<Component>> DoomedComponents;
  /// What was destroyed keeps its memory until the frame ends, since its code may still be on the stack.
  std::vector<std::unique_ptr<Object>> Remains;
};

TreeState& State() {
  static auto& state = *new TreeState;  // Never destroyed: the host ends the world through App::Quit.
  return state;
}

std::uint64_t ShapeChanges = 0;

// Hands the entry over without moving the object itself, so pointers to it stay good. The entry
// must be in the list.
template <class T>
std::unique_ptr<T> Extract(std::vector<std::unique_ptr<T>>& list, T& entry) {
  const auto found = std::ranges::find(list, &entry, &std::unique_ptr<T>::get);
  std::unique_ptr<T> extracted = std::move(*found);
  list.erase(found);
  return extracted;
}

const FrameHook StartHook(Phase::Start, &Tree::StartNew);
const FrameHook PhysicsHook(Phase::BeforePhysics, &Tree::PhysicsStep);
const FrameHook UpdateHook(Phase::Update, &Tree::Update);
const FrameHook LateUpdateHook(Phase::LateUpdate, &Tree::LateUpdate);
const FrameHook DestructionHook(Phase::Destruction, &Tree::DestroyDue);

}  // namespace

std::uint64_t Shape::Changes() {
  return ShapeChanges;
}

void Shape::NoteChange() {
  ++ShapeChanges;
}

Node& Tree::World() {
  TreeState& state = State();
  if (!state.World) {
    state.World = std::make_unique<Node>("World");
    state.Kept = &Attach(std::make_unique<Node>("Kept"), *state.World);
    state.Scene = &Attach(std::make_unique<Node>(""), *state.World);
    // Set by hand, because `RefreshActive` makes a node active only below an active parent, and
    // the world has none.
    state.World->active_ = state.Kept->active_ = state.Scene->active_ = true;
  }
  return *state.World;
}

Node& Tree::Kept() {
  World();
  return *State().Kept;
}

Node& Tree::Scene() {
  World();
  return *State().Scene;
}

// The old scene gets its `OnDisable` and `OnDestroy` before the new node exists. Nodes under
// `Kept` are untouched.
Node& Tree::ReplaceScene(const std::string& name) {
  Destroy(Scene());
  State().Scene = &Attach(std::make_unique<Node>(name), World());
  RefreshActive(Scene());
  return Scene();
}

void Tree::DestroyWorld() {
  Destroy(World());
  // The world has no parent, so `Destroy` does not move it to `Remains`. It is held here until
  // `DestroyDue` has let go of the rest, and freed on return.
  const std::unique_ptr<Node> world = std::move(State().World);
  DestroyDue();
}

// Makes nothing active: the caller follows with `RefreshActive` or builds inside `Tree::Build`.
Node& Tree::Attach(std::unique_ptr<Node> node, Node& parent) {
  node->parent_ = &parent;
  node->MarkPoseStale();
  Shape::NoteChange();
  return *parent.children_.emplace_back(std::move(node));
}

std::unique_ptr<Node> Tree::Detach(Node& node) {
  Shape::NoteChange();
  return Extract(std::exchange(node.parent_, nullptr)->children_, node);
}

Component& Tree::Attach(std::unique_ptr<Component> component, Node& node) {
  component->node_ = &node;
  ++node.components_version_;
  Shape::NoteChange();
  return *node.components_.emplace_back(std::move(component));
}

// While `building_` is set the branch is held inactive. The second refresh then brings it up as a
// whole, so that its components find each other complete.
void Tree::Build(Node& node, const std::function<void()>& build) {
  node.building_ = true;
  RefreshActive(node);
  Guarded(build);
  node.building_ = false;
  RefreshActive(node);
  if (node.parent_ != nullptr) node.parent_->TellChildrenChanged();
}

// Sets the flags of the whole branch before any component is told, so that steps see the final
// state. A child switched off by its own flag is skipped with all below it.
void Tree::SetActiveFlags(Node& node, bool active, std::vector<Component*>& affected) {
  node.active_ = active;
  if (!active) node.active_span_.Renew();
  for (const auto& component : node.components_) affected.push_back(component.get());
  for (const auto& child : node.children_) {
    if (child->WantsToBeActive() && child->active_ != active) SetActiveFlags(*child, active, affected);
  }
}

void Tree::RefreshActive(Node& node) {
  const bool parent_active = node.parent_ != nullptr && node.parent_->active_;
  const bool active = node.WantsToBeActive() && parent_active;
  if (active == node.active_) return;

  std::vector<Component*> affected;
  SetActiveFlags(node, active, affected);
  // Two passes, so that every `OnCreate` in the branch comes before the first `OnEnable`. The
  // plain pointers stay good if a step destroys a component, since `Remains` keeps its memory.
  for (Component* component : affected) Create(*component);
  for (Component* component : affected) RefreshEnabled(*component);
}

void Tree::Create(Component& component) {
  // The exchange stands last, so a component on an inactive node is not marked and gets its
  // `OnCreate` when the node first becomes active.
  if (component.dying_ || !component.node_->active_ || std::exchange(component.created_, true)) return;
  Tell(component, &Component::OnCreate);
}

void Tree::RefreshEnabled(Component& component) {
  const bool running = component.created_ && !component.dying_ && component.Enabled.Value && component.node_->active_;
  // Stored before the step is called, so that a nested call finds nothing left to change.
  if (std::exchange(component.running_, running) == running) return;
  Shape::NoteChange();
  if (!running) {
    component.enabled_span_.Renew();
    return Tell(component, &Component::OnDisable);
  }
  // `listed_` stays set until the sweep in `DestroyDue`, so switching off and on within a frame
  // does not list the component twice.
  if (!std::exchange(component.listed_, true)) State().Running.emplace_back(component);
  if (!component.started_) State().Unstarted.emplace_back(component);
  Tell(component, &Component::OnEnable);
}

void Tree::DestroyLater(Node& node) {
  if (std::exchange(node.doomed_, true)) return;
  State().DoomedNodes.emplace_back(node);
  Shape::NoteChange();
}

void Tree::DestroyLater(Component& component) {
  // Needs no flag against duplicates: `Destroy` acts on a component only once.
  State().DoomedComponents.emplace_back(component);
}

void Tree::Destroy(Node& node) {
  if (!node.IsAlive() || std::exchange(node.dying_, true)) return;
  Shape::NoteChange();
  RefreshActive(node);
  for (const Ref<Component>& component : node.GetAllInChildren<Component>(Search::All)) {
    // Marked one by one, so that a component destroyed by another's `OnDestroy` is not told twice.
    // Those never created are not told.
    if (component && !std::exchange(component->dying_, true) && component->created_)
      Tell(*component, &Component::OnDestroy);
  }
  // Only after all the steps, so that an `OnDestroy` can still reach the rest of its branch.
  EndLifetimes(node);
  if (Node* parent = node.parent_) {
    State().Remains.push_back(Detach(node));
    parent->TellChildrenChanged();
  }
}

void Tree::Destroy(Component& component) {
  if (std::exchange(component.dying_, true)) return;
  // With `dying_` set this can only switch off, so `OnDisable` comes before `OnDestroy`.
  RefreshEnabled(component);
  if (component.created_) Tell(component, &Component::OnDestroy);
  component.enabled_span_.End();
  component.EndLifetime();
  ++component.node_->components_version_;
  Shape::NoteChange();
  State().Remains.push_back(Extract(component.node_->components_, component));
}

void Tree::EndLifetimes(Node& node) {
  node.active_span_.End();
  node.EndLifetime();
  for (const auto& component : node.components_) {
    component->enabled_span_.End();
    component->EndLifetime();
  }
  for (const auto& child : node.children_) EndLifetimes(*child);
}

void Tree::DestroyDue() {
  TreeState& state = State();
  // Repeated because an `OnDestroy` may doom more. Each list is taken out before it is walked, so
  // additions go to a fresh one.
  while (!state.DoomedNodes.empty() || !state.DoomedComponents.empty()) {
    for (const Ref<Component>& component : std::exchange(state.DoomedComponents, {})) {
      if (component) Destroy(*component);
    }
    for (const Ref<Node>& node : std::exchange(state.DoomedNodes, {})) {
      if (node) Destroy(*node);
    }
  }
  std::erase_if(state.Running, [](const Ref<Component>& component) {
    if (component) component->listed_ = component->running_;
    return !component || !component->running_;
  });
  // The list is emptied before the objects are freed, so a destructor that adds to it does not
  // disturb the one being cleared.
  std::exchange(state.Remains, {});
}

void Tree::Tell(Component& component, Step step) {
  try {
    (component.*step)();
  } catch (const std::exception& error) {
    Fault(error, fmt::format("{} on \"{}\"", component.ClassName(), component.node_->Path()));
  }
}

void Tree::TellRunning(Node& node, Step step) {
  if (!node.active_) return;
  // By index, since a step may add components.
  for (std::size_t i = 0; i < node.components_.size(); ++i) {
    if (node.components_[i]->running_) Tell(*node.components_[i], step);
  }
}

void Tree::TellParentChanged(Node& node) {
  for (const Ref<Component>& component : node.GetAllInChildren<Component>()) {
    if (component && component->running_) Tell(*component, &Component::OnParentChanged);
  }
}

void Tree::TellCreated(Node& branch, Step step) {
  for (const Ref<Component>& component : branch.GetAllInChildren<Component>(Search::All)) {
    if (component && component->created_) Tell(*component, step);
  }
}

void Tree::TellBackground(bool in_background) {
  TellCreated(World(), in_background ? &Component::OnBackground : &Component::OnForeground);
}

void Tree::TellQuit() {
  TellCreated(World(), &Component::OnQuit);
}

void Tree::StartNew() {
  // What an `OnStart` enables is started in this same call. A component disabled before its turn
  // is dropped, and listed again when it is next enabled.
  while (!State().Unstarted.empty()) {
    for (const Ref<Component>& component : std::exchange(State().Unstarted, {})) {
      if (component && component->running_ && !std::exchange(component->started_, true))
        Tell(*component, &Component::OnStart);
    }
  }
}

void Tree::TellStarted(Step step) {
  StartNew();
  const std::vector<Ref<Component>>& running = State().Running;
  // The count is fixed beforehand, so components enabled during the pass wait for the next one.
  // The index stays good when the list grows.
  for (std::size_t i = 0, count = running.size(); i < count; ++i) {
    Component* component = running[i].Get();
    if (component != nullptr && component->running_ && component->started_) Tell(*component, step);
  }
}

}  // namespace Pellmar::Engine
