/*
 * Sizes and places boxes once in a frame, in a pass over the layout drivers: on each axis fitting
 * goes from the children up, then arranging from the parents down. Before a pass, stamps of what
 * the last one read are compared, and if nothing differs the pass is skipped. Element settings and
 * content sizes are read through `WithFacts`, which caches a node's components and records the
 * node during a pass. `Layout::Rebuild` runs the same steps on one subtree at once, without that
 * comparison.
 */
#include "engine/canvas/layout.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <ranges>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/core/frame.h"
#include "engine/core/shape.h"
#include "engine/text/text.h"

namespace Pellmar::Engine {
namespace {

std::vector<Ref<LayoutDriver>> Drivers;

int DepthOf(const Ref<LayoutDriver>& driver) {
  int depth = 0;
  for (Ref<Node> above = driver->GetNode().Parent(); above; above = above->Parent()) ++depth;
  return depth;
}

/// The components of a node that layout reads, found by type once and then kept until the node's components change:
/// looking them up by type on every frame was much of its cost.
struct Facts final : UiBox::LayoutCache {
  // One component with a natural size. The casts are kept beside it; a null one means that it is
  // not of that kind.
  struct Content {
    const Component* Owner = nullptr;
    LayoutSize* Size = nullptr;
    bool IsGroup = false;
    const Text* Words = nullptr;
    const Image* Picture = nullptr;
  };

  const LayoutElement* Element = nullptr;
  std::vector<Content> Contents;
  /// The pass that last read the node.
  std::uint64_t ReadIn = 0;
};

Facts Find(const Node& node) {
  Facts facts;
  facts.ComponentsVersion = node.ComponentsVersion();
  for (const auto& component : node.ComponentList()) {
    // The first element counts, even a disabled one. Whether it is enabled can change without a
    // new components version, so that is asked at each use and stamped.
    if (facts.Element == nullptr) facts.Element = dynamic_cast<const LayoutElement*>(component.get());
    if (auto* content = dynamic_cast<LayoutSize*>(component.get())) {
      facts.Contents.push_back({component.get(), content, dynamic_cast<LayoutGroup*>(content) != nullptr,
                                dynamic_cast<const Text*>(content), dynamic_cast<const Image*>(content)});
    }
  }
  return facts;
}

/// Mixes the values into one number, which differs when any of them does.
template <class... Values>
void Mix(std::size_t& stamp, const Values&... values) {
  const auto one = [&stamp]<class Value>(const Value& value) {
    std::size_t hash = 0;
    if constexpr (std::is_enum_v<Value>) {
      hash = std::hash<int>()(static_cast<int>(value));
    } else if constexpr (std::is_same_v<Value, Vec2>) {
      // The two parts weigh differently, so that swapping them changes the stamp. The same goes
      // for the sides of the margins.
      hash = std::hash<float>()(value.x) * 31 + std::hash<float>()(value.y);
    } else if constexpr (std::is_same_v<Value, Margins>) {
      hash = std::hash<float>()(value.Left) ^ std::hash<float>()(value.Top) * 3 ^ std::hash<float>()(value.Right) * 7 ^
             std::hash<float>()(value.Bottom) * 11;
    } else if constexpr (std::is_same_v<Value, std::optional<float>>) {
      // One is added so that a value hashing to zero is told from an empty one.
      hash = value ? std::hash<float>()(*value) + 1 : 0;
    } else {
      hash = std::hash<Value>()(value);
    }
    // Mixes in the stamp so far, so the order of the values counts as well.
    stamp ^= hash + 0x9e3779b97f4a7c15 + (stamp << 6) + (stamp >> 2);
  };
  (one(values), ...);
}

/// What layout reads of a node's components: their fields can be written at any time, so they are compared rather
/// than marked.
std::size_t Stamp(const Facts& facts) {
  std::size_t stamp = 0;
  if (const LayoutElement* element = facts.Element) {
    Mix(stamp, element->IsEnabled(), element->IgnoreLayout, element->MinSize, element->PreferredSize, element->MaxSize,
        element->Flexible);
  }
  for (const Facts::Content& content : facts.Contents) {
    // Of a group nothing but this is stamped here; its settings are stamped by `Driver`.
    Mix(stamp, content.Owner->IsEnabled());
    if (const Text* text = content.Words) {
      Mix(stamp, text->Value, text->Style, text->Size, text->Font, text->Outline, text->Wrap, text->Spacing,
          text->RightToLeft, text->Language, text->Rich);
    } else if (const Image* image = content.Picture) {
      // By its path, which loads nothing; a picture made in code has none, and is loaded.
      const std::string& path = image->Sprite.Path();
      // The type matters because a sliced image has no natural size. Its `BorderScale` plays no
      // part in the preferred sizes and is left out.
      Mix(stamp, path, path.empty() ? image->Sprite.Get() : nullptr, image->Type);
    }
  }
  return stamp;
}

/// A driver, by each of its kinds whose settings layout reads.
struct Driver {
  // The casts are made once, so that the comparison in later frames needs none. A row is both a
  // `Group` and a `Line`, and both parts enter its stamp.
  explicit Driver(const LayoutDriver& driver)
      : Own(&driver),
        Fitter(dynamic_cast<const ContentFitter*>(&driver)),
        Group(dynamic_cast<const LayoutGroup*>(&driver)),
        Line(dynamic_cast<const LineGroup*>(&driver)),
        Cells(dynamic_cast<const Grid*>(&driver)) {}

  // A setting that layout reads has to be mixed in here, or else changing it does not start a
  // pass.
  std::size_t Stamp() const {
    std::size_t stamp = 0;
    Mix(stamp, Own->IsEnabled());
    if (Fitter != nullptr) Mix(stamp, Fitter->Horizontal, Fitter->Vertical);
    if (Group != nullptr) Mix(stamp, Group->Padding, Group->Align);
    if (Line != nullptr) {
      Mix(stamp, Line->Spacing, Line->ControlWidth, Line->ControlHeight, Line->ExpandWidth, Line->ExpandHeight,
          Line->Reverse);
    }
    if (Cells != nullptr) Mix(stamp, Cells->CellSize, Cells->Spacing, Cells->Columns, Cells->Reverse);
    return stamp;
  }

  const LayoutDriver* Own;
  const ContentFitter* Fitter;
  const LayoutGroup* Group;
  const LineGroup* Line;
  const Grid* Cells;
};

/// What the last pass read, to tell whether another would lay anything out otherwise. Of the tree's shape it keeps
/// only the count of its changes, which the engine's setters mark; of the components, what they held when read.
struct Reading {
  /// `Shape::Changes()` as the last pass began: a pass that moves or sizes anything is followed by another.
  std::optional<std::uint64_t> Shape;
  std::string WordsLanguage;
  std::vector<Node*> Nodes;
  // Parallel to `Nodes`, entry by entry, as `DriverStamps` is to `Drivers`.
  std::vector<std::size_t> NodeStamps;
  std::vector<Driver> Drivers;
  std::vector<std::size_t> DriverStamps;
  // Raised before a pass records anything, so the first pass is 1 and fresh facts, at 0, do not
  // pass for read.
  std::uint64_t Pass = 0;
  // Off while `ReadingHolds` compares, which also goes through `WithFacts` and must not add to the
  // lists it walks.
  bool Recording = false;
};

Reading& Last() {
  static Reading reading;
  return reading;
}

/// A node without a box takes no part in layout but its size; it is not given a box for this.
template <class Read>
auto WithFacts(Node& node, Read read) {
  Reading& last = Last();
  // Nothing is cached here, so such a node may be recorded more than once in a pass; the repeats
  // are merely compared again.
  if (!node.HasBox()) {
    const Facts facts = Find(node);
    if (last.Recording) {
      last.Nodes.push_back(&node);
      last.NodeStamps.push_back(Stamp(facts));
    }
    return read(facts);
  }
  std::unique_ptr<UiBox::LayoutCache>& kept = node.Box().Layout();
  if (!kept || kept->ComponentsVersion != node.ComponentsVersion()) kept = std::make_unique<Facts>(Find(node));
  // The cast is unchecked: this slot must hold nothing but `Facts`.
  auto& facts = static_cast<Facts&>(*kept);
  // The exchange marks the node as read, so it is stamped once in a pass, at the first reading.
  if (last.Recording && std::exchange(facts.ReadIn, last.Pass) != last.Pass) {
    last.Nodes.push_back(&node);
    last.NodeStamps.push_back(Stamp(facts));
  }
  return read(std::as_const(facts));
}

/// Whatever has changed since the last pass, the tree's shape, a node's components or its content, is marked or
/// stamped; the nodes read are gone only after a change to the shape.
bool ReadingHolds() {
  const Reading& last = Last();
  // An empty `Shape` equals no count, so the first frame and one after a failed pass lay out. This
  // test must come before the loop, which follows plain pointers to nodes.
  if (last.Shape != Shape::Changes() || last.WordsLanguage != Text::WordsLanguage()) return false;
  for (std::size_t i = 0; i < last.Nodes.size(); ++i) {
    Node& node = *last.Nodes[i];
    const std::size_t stamp = WithFacts(node, [](const Facts& facts) { return Stamp(facts); });
    if (stamp != last.NodeStamps[i]) return false;
  }
  for (std::size_t i = 0; i < last.Drivers.size(); ++i) {
    if (last.Drivers[i].Stamp() != last.DriverStamps[i]) return false;
  }
  return true;
}

/// `drivers` lists parents before their children.
void Run(const std::vector<Ref<LayoutDriver>>& drivers, bool force) {
  // Widths are finished before heights begin, because a preferred height, such as that of wrapped
  // text, depends on the width.
  for (int axis = 0; axis < 2; ++axis) {
    // Children first, since a parent fits itself to their sizes; arranging then runs the other
    // way, since children share out their parent's final size.
    for (const auto& driver : drivers | std::views::reverse) {
      if (driver && driver->IsEnabled()) driver->Fit(axis);
    }
    for (const auto& driver : drivers) {
      if (driver && driver->IsEnabled()) driver->Arrange(axis, force);
    }
  }
}

/// The canvases among everything drawn, found again after the tree's shape changes.
std::vector<Canvas*> Canvases() {
  static std::optional<std::uint64_t> shape;
  static std::vector<Canvas*> canvases;
  if (shape != Shape::Changes()) {
    canvases.clear();
    for (Drawable* drawable : Drawable::All()) {
      if (auto* canvas = dynamic_cast<Canvas*>(drawable)) canvases.push_back(canvas);
    }
    shape = Shape::Changes();
  }
  return canvases;
}

void LayOutFrame() {
  // Placed before the comparison, so that a change this makes to the shape is seen in the same
  // frame.
  for (Canvas* canvas : Canvases()) canvas->Place();
  if (ReadingHolds()) return;
  // `Run` needs parents before children. The stable sort keeps drivers of equal depth, such as two
  // on one node, in their order.
  if (!std::ranges::is_sorted(Drivers, {}, DepthOf)) std::ranges::stable_sort(Drivers, {}, DepthOf);
  Reading& last = Last();
  // Kept only once the pass has run through.
  last.Shape.reset();
  // Taken before the pass: if it starts at 7 and its changes raise the count to 9, 7 is kept and
  // the next frame runs again. Once a pass changes nothing, the frames after it can be skipped.
  const std::uint64_t begun = Shape::Changes();
  last.WordsLanguage = Text::WordsLanguage();
  last.Nodes.clear();
  last.NodeStamps.clear();
  last.Drivers.clear();
  last.DriverStamps.clear();
  for (const Ref<LayoutDriver>& driver : Drivers) {
    if (!driver) continue;
    // Stamped before the pass, so a setting that changes while it runs is noticed in the next
    // frame.
    last.DriverStamps.push_back(last.Drivers.emplace_back(*driver).Stamp());
  }
  ++last.Pass;
  last.Recording = true;
  try {
    // A copy, because drivers enabled or disabled during the pass change the list itself.
    Run(std::vector(Drivers), false);
  } catch (...) {
    last.Recording = false;
    throw;
  }
  last.Recording = false;
  last.Shape = begun;
}

const FrameHook LayoutHook(Phase::Layout, &LayOutFrame);
// The reading holds plain pointers to nodes and drivers, so it is dropped on a reset.
const FrameHook ForgetReading(Phase::Reset, [] { Last() = {}; });

const LayoutElement* ElementOf(Node& node) {
  return WithFacts(node, [](const Facts& facts) {
    return facts.Element != nullptr && facts.Element->IsEnabled() ? facts.Element : nullptr;
  });
}

float ContentOpinion(Node& node, int axis) {
  return WithFacts(node, [axis](const Facts& facts) {
    // Stays negative when nothing has an opinion; otherwise the largest counts. A text of 80 and a
    // picture of 120 give 120, but beside a group of 50 the answer is 50.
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
  // An equal size is not written, so a settled layout does not mark new changes.
  if (size[axis] == length) return;
  size[axis] = length;
  box.SetSize(size);
}

/// `start` runs from the parent's left or top edge.
void PutInSlot(UiBox& box, int axis, float start, float length) {
  constexpr Vec2 TopLeft(0, 1);
  if (box.AnchorMin() != TopLeft || box.AnchorMax() != TopLeft) {
    // The size is put back afterwards, as it may depend on the anchors.
    const Vec2 size = box.Size();
    box.SetAnchors(TopLeft, TopLeft);
    box.SetSize(size);
  }
  Resize(box, axis, length);
  Vec2 position = box.AnchoredPosition();
  // Positions are those of the pivot and heights grow upward, hence the minus signs. A slot from
  // 10 of length 100 with a centred pivot gives 60 across, or -60 down.
  position[axis] = axis == 0 ? start + length * box.Pivot().x : -start - length * (1 - box.Pivot().y);
  box.SetAnchoredPosition(position);
}

}  // namespace

void Codec<Margins>::Read(const Data& data, Margins& value, const ReadContext& /*context*/) {
  const bool paired = data.IsList() && data.Items().size() == 2;
  // Two numbers stand for the sides in pairs: 10 and 5 give 10 left and right, 5 top and bottom.
  // Writing always gives four.
  const Vec4 sides = paired ? Vec4(data.As<Vec2>(), data.As<Vec2>()) : data.As<Vec4>();
  value = {sides.x, sides.y, sides.z, sides.w};
}

Data Codec<Margins>::Write(const Margins& value) {
  return ToData(Vec4(value.Left, value.Top, value.Right, value.Bottom));
}

void Layout::Rebuild(Node& node) {
  // Forced, so children that something else has moved go back to their slots even if the slots are
  // the same as before.
  Run(node.GetAllInChildren<LayoutDriver>(), true);
}

float Layout::MinimumSize(Node& node, int axis) {
  const LayoutElement* element = ElementOf(node);
  return element != nullptr ? std::max(element->MinSize[axis], 0.0F) : 0;
}

float Layout::PreferredSize(Node& node, int axis) {
  const LayoutElement* element = ElementOf(node);
  float size = element != nullptr ? element->PreferredSize[axis] : -1;
  // Falls back step by step: the element's own size, then what the content asks for, then the
  // present size of the box.
  if (size < 0) size = ContentOpinion(node, axis);
  if (size < 0) size = node.Box().Size()[axis];
  if (element == nullptr) return size;
  if (element->MaxSize[axis] >= 0) size = std::min(size, element->MaxSize[axis]);
  // The minimum is applied last and wins over the maximum: 300 with a maximum of 200 and a minimum
  // of 250 gives 250.
  return std::max(size, element->MinSize[axis]);
}

void LayoutDriver::OnEnable() {
  // Added at the end, whatever its depth; the next pass sorts the list.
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
    // Read before the child is left out, so it is recorded as well and a later change of
    // `IgnoreLayout` starts a pass.
    const LayoutElement* element = ElementOf(*child);
    if (element == nullptr || !element->IgnoreLayout) members.push_back(child.get());
  }
  return members;
}

float LayoutGroup::Lead(int axis) const {
  const int index = static_cast<int>(Align);
  // The alignments are numbered row by row in a grid of three by three. Number 5 is column 2 of
  // row 1: 1 across, at the end, and 0.5 down, in the middle.
  return static_cast<float>(axis == 0 ? index % 3 : index / 3) / 2;
}

void LayoutGroup::Arrange(int axis, bool force) {
  std::vector<Slot> slots = Divide(Members(), axis, Box().Size()[axis] - Padding.Total()[axis]);
  for (Slot& slot : slots) slot.Start += axis == 0 ? Padding.Left : Padding.Top;
  // Unchanged slots are not written again, so a child moved by something else stays there until
  // its group's slots change or a rebuild is forced.
  if (!force && slots == placed_[axis]) return;
  placed_[axis] = slots;
  for (const Slot& slot : slots) PutInSlot(slot.Child->Box(), axis, slot.Start, slot.Size);
}

float LineGroup::Wanted(Node& child, int axis) const {
  return Controls(axis) ? Layout::PreferredSize(child, axis) : child.Box().Size()[axis];
}

/// A child's weight when the line has room to share out, or must save some.
float LineGroup::Give(Node& child, bool growing) const {
  // When saving, a child gives up to the distance from its wanted size to its minimum, and nothing
  // if the line does not control sizes.
  if (!growing) return Controls(main_axis_) ? Wanted(child, main_axis_) - Layout::MinimumSize(child, main_axis_) : 0;
  const LayoutElement* element = ElementOf(child);
  return std::max(element != nullptr ? element->Flexible : 0, Expands(main_axis_) ? 1.0F : 0.0F);
}

float LineGroup::ContentSize(const std::vector<Node*>& members, int axis) {
  if (members.empty()) return 0;
  // Starts one spacing short, as the loop adds one for each child: three of 50 with a spacing of
  // 10 give 170. Padding is not included.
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
    // A child that is stretched or too large takes the room across the line, but no less than its
    // minimum, even if it then sticks out.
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
  // The limit of -1 keeps children from going below their minimum. Two that want 100, with
  // minimums of 60 and 80, in a room of 170: spare is -30, they can give 40 and 20, so the factor
  // is -0.5 and they get 80 and 90.
  const float per_weight = total_give > 0 ? std::max(spare / total_give, -1.0F) : 0;

  std::vector<Slot> slots;
  // Whatever could not be shared out shifts the whole line by its alignment.
  float start = (spare - per_weight * total_give) * Lead(axis);
  for (Node* child : members) {
    const float wanted = Wanted(*child, axis);
    const float cell = wanted + Give(*child, spare > 0) * per_weight;
    // Without control the child keeps its size and is aligned inside its wider cell.
    const float size = Controls(axis) ? cell : wanted;
    slots.push_back({child, start + (cell - size) * Lead(axis), size});
    start += cell + Spacing;
  }
  return slots;
}

int Grid::ColumnCount() const {
  if (Columns > 0) return Columns;
  constexpr float Slack = 0.01F;
  // One spacing is added because the last column has none after it: 320 with cells of 100 and a
  // spacing of 10 gives 330 / 110, three columns. The slack keeps rounding from losing a column
  // that just fits.
  const float room = Box().Size().x - Padding.Total().x + Spacing.x + Slack;
  return std::max(1, static_cast<int>(room / std::max(CellSize.x + Spacing.x, 1.0F)));
}

float Grid::Span(int cells, int axis) const {
  return cells > 0 ? static_cast<float>(cells) * (CellSize[axis] + Spacing[axis]) - Spacing[axis] : 0;
}

float Grid::ContentSize(const std::vector<Node*>& members, int axis) {
  const int count = static_cast<int>(members.size());
  const int columns = ColumnCount();
  // Rows are rounded up: seven members in three columns take (7 + 2) / 3, three rows.
  return Span(axis == 0 ? std::min(count, columns) : (count + columns - 1) / columns, axis);
}

std::vector<LayoutGroup::Slot> Grid::Divide(const std::vector<Node*>& members, int axis, float room) {
  const int count = static_cast<int>(members.size());
  const int columns = ColumnCount();
  std::vector<Slot> slots;
  for (int i = 0; i < count; ++i) {
    const int row = i / columns;
    const int in_row = std::min(columns, count - row * columns);
    // Across, each row is aligned by its own length, so a short last row can be centred; down, the
    // rows are aligned as one block.
    const float span = axis == 0 ? Span(in_row, 0) : ContentSize(members, 1);
    // Reversing mirrors within the row. With five members in three columns, the last row puts
    // member 3 in column 1 and member 4 in column 0.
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
