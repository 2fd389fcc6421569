#include "engine/canvas/layout.h"

#include <algorithm>
#include <ranges>

#include "engine/canvas/canvas.h"
#include "engine/core/frame.h"

namespace Pellmar::Engine {
namespace {

std::vector<Ref<LayoutDriver>> Drivers;

int DepthOf(const Ref<LayoutDriver>& driver) {
  int depth = 0;
  for (Ref<Node> above = driver->GetNode().Parent(); above; above = above->Parent()) ++depth;
  return depth;
}

/// `drivers` lists parents before their children.
void Run(const std::vector<Ref<LayoutDriver>>& drivers, bool force) {
  for (int axis = 0; axis < 2; ++axis) {
    for (const auto& driver : drivers | std::views::reverse) {
      if (driver && driver->IsEnabled()) driver->Fit(axis);
    }
    for (const auto& driver : drivers) {
      if (driver && driver->IsEnabled()) driver->Arrange(axis, force);
    }
  }
}

void LayOutFrame() {
  for (Drawable* drawable : std::vector(Drawable::All())) {
    if (auto* canvas = dynamic_cast<Canvas*>(drawable)) canvas->Place();
  }
  if (!std::ranges::is_sorted(Drivers, {}, DepthOf)) std::ranges::stable_sort(Drivers, {}, DepthOf);
  Run(std::vector(Drivers), false);
}

const FrameHook LayoutHook(Phase::Layout, &LayOutFrame);

/// The components of a node that layout reads, found by type once and then kept until the node's components change:
/// looking them up by type on every frame was much of its cost.
struct Facts final : UiBox::LayoutCache {
  struct Content {
    const Component* Owner = nullptr;
    LayoutSize* Size = nullptr;
    bool IsGroup = false;
  };

  const LayoutElement* Element = nullptr;
  std::vector<Content> Contents;
};

Facts Find(const Node& node) {
  Facts facts;
  facts.ComponentsVersion = node.ComponentsVersion();
  for (const auto& component : node.ComponentList()) {
    if (facts.Element == nullptr) facts.Element = dynamic_cast<const LayoutElement*>(component.get());
    if (auto* content = dynamic_cast<LayoutSize*>(component.get()))
      facts.Contents.push_back({component.get(), content, dynamic_cast<LayoutGroup*>(content) != nullptr});
  }
  return facts;
}

/// A node without a box takes no part in layout but its size; it is not given a box for this.
template <class Read>
auto WithFacts(Node& node, Read read) {
  if (!node.HasBox()) return read(Find(node));
  std::unique_ptr<UiBox::LayoutCache>& kept = node.Box().Layout();
  if (!kept || kept->ComponentsVersion != node.ComponentsVersion()) kept = std::make_unique<Facts>(Find(node));
  return read(static_cast<const Facts&>(*kept));
}

const LayoutElement* ElementOf(Node& node) {
  return WithFacts(node, [](const Facts& facts) {
    return facts.Element != nullptr && facts.Element->IsEnabled() ? facts.Element : nullptr;
  });
}

float ContentOpinion(Node& node, int axis) {
  return WithFacts(node, [axis](const Facts& facts) {
    float size = -1;
    for (const Facts::Content& content : facts.Contents) {
      if (!content.Owner->IsEnabled()) continue;
      const float preferred = axis == 0 ? content.Size->PreferredWidth() : content.Size->PreferredHeight();
      // A picture on a group's node is the group's background.
      if (content.IsGroup) return preferred;
      size = std::max(size, preferred);
    }
    return size;
  });
}

void Resize(UiBox& box, int axis, float length) {
  Vec2 size = box.Size();
  if (size[axis] == length) return;
  size[axis] = length;
  box.SetSize(size);
}

/// `start` runs from the parent's left or top edge.
void PutInSlot(UiBox& box, int axis, float start, float length) {
  constexpr Vec2 TopLeft(0, 1);
  if (box.AnchorMin() != TopLeft || box.AnchorMax() != TopLeft) {
    const Vec2 size = box.Size();
    box.SetAnchors(TopLeft, TopLeft);
    box.SetSize(size);
  }
  Resize(box, axis, length);
  Vec2 position = box.AnchoredPosition();
  position[axis] = axis == 0 ? start + length * box.Pivot().x : -start - length * (1 - box.Pivot().y);
  box.SetAnchoredPosition(position);
}

}  // namespace

void Codec<Margins>::Read(const Data& data, Margins& value, const ReadContext& /*context*/) {
  const bool paired = data.IsList() && data.Items().size() == 2;
  const Vec4 sides = paired ? Vec4(data.As<Vec2>(), data.As<Vec2>()) : data.As<Vec4>();
  value = {sides.x, sides.y, sides.z, sides.w};
}

Data Codec<Margins>::Write(const Margins& value) {
  return ToData(Vec4(value.Left, value.Top, value.Right, value.Bottom));
}

void Layout::Rebuild(Node& node) {
  Run(node.GetAllInChildren<LayoutDriver>(), true);
}

float Layout::MinimumSize(Node& node, int axis) {
  const LayoutElement* element = ElementOf(node);
  return element != nullptr ? std::max(element->MinSize[axis], 0.0F) : 0;
}

float Layout::PreferredSize(Node& node, int axis) {
  const LayoutElement* element = ElementOf(node);
  float size = element != nullptr ? element->PreferredSize[axis] : -1;
  if (size < 0) size = ContentOpinion(node, axis);
  if (size < 0) size = node.Box().Size()[axis];
  if (element == nullptr) return size;
  if (element->MaxSize[axis] >= 0) size = std::min(size, element->MaxSize[axis]);
  return std::max(size, element->MinSize[axis]);
}

void LayoutDriver::OnEnable() {
  Drivers.emplace_back(this);
}

void LayoutDriver::OnDisable() {
  std::erase_if(Drivers, [this](const Ref<LayoutDriver>& driver) { return driver.Get() == this; });
}

void ContentFitter::Fit(int axis) {
  const FitMode mode = axis == 0 ? Horizontal : Vertical;
  if (mode == FitMode::Unconstrained) return;
  const auto measure = mode == FitMode::Minimum ? Layout::MinimumSize : Layout::PreferredSize;
  Resize(Box(), FittedAxis(axis), measure(GetNode(), axis));
}

std::vector<Node*> LayoutGroup::Members() const {
  std::vector<Node*> members;
  for (const auto& child : GetNode().ChildList()) {
    if (!child->HasBox() || !Includes(*child) || child->IsBeingDestroyed()) continue;
    const LayoutElement* element = ElementOf(*child);
    if (element == nullptr || !element->IgnoreLayout) members.push_back(child.get());
  }
  return members;
}

float LayoutGroup::Lead(int axis) const {
  const int index = static_cast<int>(Align);
  return static_cast<float>(axis == 0 ? index % 3 : index / 3) / 2;
}

void LayoutGroup::Arrange(int axis, bool force) {
  std::vector<Slot> slots = Divide(Members(), axis, Box().Size()[axis] - Padding.Total()[axis]);
  for (Slot& slot : slots) slot.Start += axis == 0 ? Padding.Left : Padding.Top;
  if (!force && slots == placed_[axis]) return;
  placed_[axis] = slots;
  for (const Slot& slot : slots) PutInSlot(slot.Child->Box(), axis, slot.Start, slot.Size);
}

float LineGroup::Wanted(Node& child, int axis) const {
  return Controls(axis) ? Layout::PreferredSize(child, axis) : child.Box().Size()[axis];
}

/// A child's weight when the line has room to share out, or must save some.
float LineGroup::Give(Node& child, bool growing) const {
  if (!growing) return Controls(main_axis_) ? Wanted(child, main_axis_) - Layout::MinimumSize(child, main_axis_) : 0;
  const LayoutElement* element = ElementOf(child);
  return std::max(element != nullptr ? element->Flexible : 0, Expands(main_axis_) ? 1.0F : 0.0F);
}

float LineGroup::ContentSize(const std::vector<Node*>& members, int axis) {
  if (members.empty()) return 0;
  float size = axis == main_axis_ ? -Spacing : 0;
  for (Node* child : members) {
    const float wanted = Wanted(*child, axis);
    size = axis == main_axis_ ? size + Spacing + wanted : std::max(size, wanted);
  }
  return size;
}

std::vector<LayoutGroup::Slot> LineGroup::Divide(const std::vector<Node*>& members, int axis, float room) {
  if (axis == main_axis_) return DivideAlong(members, room);
  std::vector<Slot> slots;
  for (Node* child : members) {
    float size = Wanted(*child, axis);
    if (Controls(axis) && (Expands(axis) || size > room)) size = std::max(room, Layout::MinimumSize(*child, axis));
    slots.push_back({child, (room - size) * Lead(axis), size});
  }
  return slots;
}

std::vector<LayoutGroup::Slot> LineGroup::DivideAlong(std::vector<Node*> members, float room) {
  if (Reverse) std::ranges::reverse(members);
  const int axis = main_axis_;
  const float spare = room - ContentSize(members, axis);
  float total_give = 0;
  for (Node* child : members) total_give += Give(*child, spare > 0);
  const float per_weight = total_give > 0 ? std::max(spare / total_give, -1.0F) : 0;

  std::vector<Slot> slots;
  float start = (spare - per_weight * total_give) * Lead(axis);
  for (Node* child : members) {
    const float wanted = Wanted(*child, axis);
    const float cell = wanted + Give(*child, spare > 0) * per_weight;
    const float size = Controls(axis) ? cell : wanted;
    slots.push_back({child, start + (cell - size) * Lead(axis), size});
    start += cell + Spacing;
  }
  return slots;
}

int Grid::ColumnCount() const {
  if (Columns > 0) return Columns;
  constexpr float Slack = 0.01F;
  const float room = Box().Size().x - Padding.Total().x + Spacing.x + Slack;
  return std::max(1, static_cast<int>(room / std::max(CellSize.x + Spacing.x, 1.0F)));
}

float Grid::Span(int cells, int axis) const {
  return cells > 0 ? static_cast<float>(cells) * (CellSize[axis] + Spacing[axis]) - Spacing[axis] : 0;
}

float Grid::ContentSize(const std::vector<Node*>& members, int axis) {
  const int count = static_cast<int>(members.size());
  const int columns = ColumnCount();
  return Span(axis == 0 ? std::min(count, columns) : (count + columns - 1) / columns, axis);
}

std::vector<LayoutGroup::Slot> Grid::Divide(const std::vector<Node*>& members, int axis, float room) {
  const int count = static_cast<int>(members.size());
  const int columns = ColumnCount();
  std::vector<Slot> slots;
  for (int i = 0; i < count; ++i) {
    const int row = i / columns;
    const int in_row = std::min(columns, count - row * columns);
    const float span = axis == 0 ? Span(in_row, 0) : ContentSize(members, 1);
    const int column = Reverse ? in_row - 1 - i % columns : i % columns;
    const auto index = static_cast<float>(axis == 0 ? column : row);
    slots.push_back(
        {members[i], (room - span) * Lead(axis) + index * (CellSize[axis] + Spacing[axis]), CellSize[axis]});
  }
  return slots;
}

PELLMAR_REGISTER(LayoutElement)
PELLMAR_REGISTER(LayoutDriver)
PELLMAR_REGISTER(ContentFitter)
PELLMAR_REGISTER(LayoutGroup)
PELLMAR_REGISTER(LineGroup)
PELLMAR_REGISTER(Row)
PELLMAR_REGISTER(Column)
PELLMAR_REGISTER(Grid)

}  // namespace Pellmar::Engine
