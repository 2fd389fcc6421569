// Builds nodes from a `NodePlan`.
#include "engine/core/template.h"

#include "engine/core/tree.h"

namespace Pellmar::Engine {
namespace {

/// The range of the parent that the words of an anchor or pivot mean, as in "top-left" or "bottom-stretch".
Rect NamedRange(const Data& name) {
  // Both axes begin at the middle, and a word moves only its own axis, so "left" alone means the
  // middle of the left edge: min and max are both (0, 0.5).
  Vec2 min(0.5F);
  Vec2 max(0.5F);
  bool stretch = false;
  std::string_view rest = name.AsString();
  while (!rest.empty()) {
    const std::string_view word = rest.substr(0, rest.find('-'));
    // The last word has no dash after it, so the count is capped: for "left" it is 4 and not 5.
    rest.remove_prefix(std::min(word.size() + 1, rest.size()));
    if (word == "left" || word == "right") {
      min.x = max.x = word == "left" ? 0 : 1;
    } else if (word == "bottom" || word == "top") {
      min.y = max.y = word == "bottom" ? 0 : 1;
    } else if (word == "stretch") {
      stretch = true;
    } else if (word != "center") {
      name.Fail(fmt::format("\"{}\" is none of top, bottom, left, right, center and stretch", word));
    }
  }
  // Applied after all words are read, so "stretch" may stand anywhere in the name. It widens the
  // axes still at the middle: "bottom-stretch" gives (0, 0) to (1, 0), and "stretch" alone the
  // whole parent.
  for (int axis = 0; axis < 2 && stretch; ++axis) {
    if (min[axis] != 0.5F) continue;
    min[axis] = 0;
    max[axis] = 1;
  }
  return Rect::Between(min, max);
}

// Takes a name, two numbers for a single point, or four as min x, min y, max x, max y.
Rect ReadRange(const Data& data) {
  if (data.IsString()) return NamedRange(data);
  if (data.Size() != 4) return Rect::Between(data.As<Vec2>(), data.As<Vec2>());
  const auto corners = data.As<Vec4>();
  return Rect::Between({corners.x, corners.y}, {corners.z, corners.w});
}

/// A number, [x, y] or [x, y, z].
Vec3 ReadAxes(const Data& data, float missing_z) {
  return data.Size() == 2 ? Vec3(data.As<Vec2>(), missing_z) : data.As<Vec3>();
}

// A key that only a box has, or a component that needs one, decides first. After that two numbers
// in `pos` mean a box and three a plain node; with no `pos` the node does as its parent, told by
// `in_box`.
bool WantsBox(const NodePlan& plan, bool in_box) {
  const auto has = [&](std::string_view key) { return plan.Properties.Find(key) != nullptr; };
  if (has("size") || has("anchor") || has("pivot") || has("fill")) return true;
  if (std::ranges::any_of(plan.Components, [](const auto& component) { return component.Class->NeedsBox; }))
    return true;
  return has("pos") ? plan.Properties["pos"].Size() == 2 : in_box;
}

void PlaceBox(UiBox& box, const Data& properties, Vec2 position) {
  const Data* fill = properties.Find("fill");
  const Data* anchor = properties.Find("anchor");
  if (const Data* pivot = properties.Find("pivot")) box.SetPivot(ReadRange(*pivot).Min());
  // `fill` wins over an explicit rectangle. A box with none of `size`, `anchor` and `pos` fills
  // its parent too, with margins of 0.
  if (fill != nullptr ||
      (anchor == nullptr && properties.Find("size") == nullptr && properties.Find("pos") == nullptr)) {
    Vec4 margins(0);
    // Two margins are repeated: [10, 20] becomes 10, 20, 10, 20.
    if (fill != nullptr) margins = fill->Size() == 2 ? Vec4(fill->As<Vec2>(), fill->As<Vec2>()) : fill->As<Vec4>();
    box.Fill(margins.x, margins.y, margins.z, margins.w);
    // Added to the position that the margins gave, so that `pos` shifts a filled box instead of
    // undoing its margins.
    box.SetAnchoredPosition(box.AnchoredPosition() + position);
    return;
  }
  const Rect range = anchor != nullptr ? ReadRange(*anchor) : Rect{0.5F, 0.5F};
  box.SetAnchors(range.Min(), range.Max());
  // The default depends on the axis: "bottom-stretch" gets (0, 100), no extra width where the
  // anchors are apart and 100 where they meet.
  box.SetSizeDelta(properties.Get("size", Vec2(range.Width > 0 ? 0 : 100, range.Height > 0 ? 0 : 100)));
  box.SetAnchoredPosition(position);
}

// Name, layer and scale are left alone when the plan lacks them, which keeps the layer that
// `BuildNodes` took from the parent. Active flag, tag, rotation and position are written in any
// case, with defaults.
void ApplyProperties(Node& node, const NodePlan& plan, bool in_box) {
  const Data& properties = plan.Properties;
  if (const Data* name = properties.Find("name")) node.SetName(name->AsString());
  if (const Data* layer = properties.Find("layer")) node.SetLayer(layer->AsString());
  if (const Data* scale = properties.Find("scale")) node.SetLocalScale(ReadAxes(*scale, 1));
  node.SetActive(properties.Get("active", true));
  node.SetTag(properties.Get<std::string>("tag", ""));
  node.SetLocalRotation(properties.Get("rot", NoRotation));
  const Data* position = properties.Find("pos");
  node.SetLocalPosition(position != nullptr ? ReadAxes(*position, 0) : Vec3(0));
  if (const Vec2 anchored = node.LocalPosition(); WantsBox(plan, in_box)) PlaceBox(node.Box(), properties, anchored);
}

// The class must be a concrete `Component`, which `ApplyComponent` checks as the plan is made.
// Attaching runs none of the component's steps.
Component& AddComponent(Node& node, const ClassInfo& info) {
  return Tree::Attach(std::unique_ptr<Component>(static_cast<Component*>(info.Create().release())), node);
}

void ReadFields(Component& component, const Data& values, Node* origin) {
  if (values.Size() == 0) return;
  const FieldList fields = FieldsOf(component);
  for (const Data::Entry& entry : values.Entries()) {
    Guarded([&] { fields.Read(entry, {.Origin = origin}, typeid(component)); });
  }
}

using UnreadFields = std::vector<std::pair<Component*, const Data*>>;

// Goes from parent to child, since a child takes over its parent's layer and, by default, its
// having a box. `unread` points into the plan's own fields, so the plan has to outlive the list.
void BuildNodes(Node& node, const std::shared_ptr<const NodePlan>& plan, bool in_box, UnreadFields& unread) {
  // Set on every node and not just the root, so that `Clone` works on any part of an instance.
  Tree::PlanOf(node) = plan;
  if (node.Parent()) node.SetLayer(node.Parent()->Layer());
  Guarded([&] { ApplyProperties(node, *plan, in_box); });
  for (const auto& component : plan->Components)
    unread.emplace_back(&AddComponent(node, *component.Class), &component.Fields);
  for (const auto& child : plan->Children) {
    BuildNodes(Tree::Attach(std::make_unique<Node>(child->Name), node), child, node.HasBox(), unread);
  }
}

/// Fields are read last, so that they can name any node.
void BuildBranch(Node& root, const std::shared_ptr<const NodePlan>& plan) {
  // The root starts with `in_box` false even below a box, so only its own keys or components give
  // it one.
  UnreadFields unread;
  BuildNodes(root, plan, false, unread);
  for (const auto& [component, values] : unread) ReadFields(*component, *values, &component->GetNode());
}

}  // namespace

// The root hangs under no active node and `Tree::Build` is not used, so no component gets
// `OnCreate`. The plan is copied because the nodes keep a shared pointer to theirs.
void NodePlan::Check() const {
  Node root(Name);
  BuildBranch(root, std::make_shared<NodePlan>(*this));
  for (const Ref<Component>& component : root.GetAllInChildren<Component>(Search::All)) {
    Guarded([&] { component->OnCheck(); });
  }
}

Node& BuildStill(const std::shared_ptr<const NodePlan>& plan, Node& parent) {
  Node& root = Tree::Attach(std::make_unique<Node>(plan->Name), parent);
  BuildBranch(root, plan);
  return root;
}

// What is built stays in `Peeked`, which owns it, so later calls return the same component.
Component* NodePlan::Peek(const std::type_info& type) const {
  const auto planned =
      std::ranges::find_if(Components, [&](const auto& component) { return component.Class->IsA(type); });
  if (planned == Components.end()) return nullptr;
  if (!Peeked) Peeked = std::make_shared<Node>(Name);
  // Compared with the planned class and not with `type`, so that asking for a base class and for
  // its subclass finds one shared component.
  for (const auto& built : Peeked->ComponentList()) {
    if (const Component& component = *built; typeid(component) == *planned->Class->Type) return built.get();
  }
  Component& component = AddComponent(*Peeked, *planned->Class);
  ReadFields(component, planned->Fields, nullptr);
  return &component;
}

void InstantiateInto(Node& root, const std::shared_ptr<const NodePlan>& plan,
                     const std::function<void(Node&)>& prepare) {
  // `prepare` belongs inside the build: what it sets, such as a pose, is then in place when
  // `OnCreate` runs.
  Tree::Build(root, [&] {
    BuildBranch(root, plan);
    if (prepare) prepare(root);
  });
}

Ref<Node> Instantiate(const std::shared_ptr<const NodePlan>& plan, Ref<Node> parent,
                      const std::function<void(Node&)>& prepare) {
  const Ref<Node> root = Tree::Attach(std::make_unique<Node>(plan->Name), parent ? *parent : Tree::Scene());
  InstantiateInto(*root, plan, prepare);
  return root;
}

Ref<Node> InstantiateYaml(const std::string& yaml, Ref<Node> parent) {
  return Instantiate(NodePlan::Load({"Root", "", "", std::make_shared<Data>(Data::ParseYaml(yaml))}), parent);
}

// Starts from the plan, so component fields changed since, and children added since, are not
// carried over.
Ref<Node> Clone(Node& original, Ref<Node> parent) {
  if (!Tree::PlanOf(original)) throw std::logic_error(fmt::format("\"{}\" comes from no template", original.Path()));
  return Instantiate(Tree::PlanOf(original), parent, [&](Node& copy) {
    copy.SetName(original.Name());
    copy.SetActive(original.IsActiveSelf());
    copy.SetLocalPosition(original.LocalPosition());
    copy.SetLocalRotation(original.LocalRotation());
    copy.SetLocalScale(original.LocalScale());
    if (!original.HasBox()) return;
    copy.Box().SetAnchors(original.Box().AnchorMin(), original.Box().AnchorMax());
    copy.Box().SetPivot(original.Box().Pivot());
    copy.Box().SetOffsets(original.Box().OffsetMin(), original.Box().OffsetMax());
  });
}

}  // namespace Pellmar::Engine
