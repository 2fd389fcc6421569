#include "menus/overlay/floating_buttons.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <vector>

#include "engine/canvas/canvas.h"
#include "engine/canvas/layout.h"
#include "engine/core/shape.h"
#include "engine/render/camera.h"
#include "ui/widgets/layout_widgets.h"

namespace Pellmar {
namespace {

constexpr std::string_view Folder = "Menus/FloatingButtons";
/// Between the buttons of a full column: the tag of one still clears the plate of the next.
constexpr float TightSpacing = 6;
/// What comes this near a column, in the units of the columns, is as good as over it: a finger needs the room.
constexpr float NearColumn = 30;

std::vector<FloatingButtonsCeiling*>& Ceilings() {
  static std::vector<FloatingButtonsCeiling*> ceilings;
  return ceilings;
}

std::vector<FloatingButtonsColumn*>& Columns() {
  static std::vector<FloatingButtonsColumn*> columns;
  return columns;
}

/// What the walk down a ceiling carries from the nodes above: their canvas state and the masks that clip.
struct Above {
  CanvasState State;
  std::vector<Rect> Masks;
};

Above AboveOf(const Node& node) {
  Above above;
  if (const Ref<Node> parent = node.Parent()) above.State = CanvasState::Of(*parent);
  for (Ref<Node> each = node.Parent(); each; each = each->Parent()) {
    if (RunningOn<Mask>(*each) != nullptr) above.Masks.push_back(ScreenRectOf(*each));
  }
  return above;
}

/// On the screen, the lowest edge of what is shown of the node and all it holds over that span; `below` reaches
/// further down from the node's own box, in its units. One pass, which hands each node's state to its children rather
/// than working it out again from the root for every node.
void LowestOf(Node& node, const Above& above, float left, float right, float below, std::optional<float>& lowest) {
  if (!node.IsActive()) return;
  Above here{above.State.Entering(node), {}};
  const Rect area = node.HasBox() ? ScreenRectOf(node) : Rect{};
  const bool shown = node.HasBox() && here.State.Drawn && here.State.Alpha > 0 && area.Width > 0 && area.Height > 0 &&
                     std::ranges::all_of(above.Masks, [&](const Rect& mask) { return area.Overlaps(mask); }) &&
                     area.Overlaps(Rect::Between(Vec2(0), Screen::Size()));
  if (shown) {
    const float height = node.Box().Size().y;
    const float bottom = area.Y - (height > 0 ? below * area.Height / height : 0);
    if (area.X < right && area.Max().x > left) lowest = std::min(lowest.value_or(bottom), bottom);
  }
  if (node.Children().empty()) return;
  here.Masks = above.Masks;
  if (RunningOn<Mask>(node) != nullptr) here.Masks.push_back(area);
  for (const Ref<Node>& child : node.Children()) LowestOf(*child, here, left, right, 0, lowest);
}

/// What the columns' slots are worked out from besides the tree's shape, which `Shape::Changes` counts: the world pose
/// of every node of the ceilings and above them and of the columns, and of the cameras their canvases are seen by, the
/// alpha of their groups, the sliding pages' places and the screen. The nodes are found again after the shape changes.
class Inputs {
 public:
  /// Differs whenever any of them has changed since the last call, and on the first.
  std::uint64_t Stamp(const std::vector<FloatingButtonsCeiling*>& ceilings,
                      const std::vector<FloatingButtonsColumn*>& columns, std::uint64_t more) {
    if (shape_ != Shape::Changes()) Find(ceilings, columns);
    std::uint64_t stamp = Shape::Changes() ^ more;
    const auto mix = [&stamp](std::uint64_t value) { stamp = stamp * 0x100000001b3ULL ^ value; };
    mix(std::bit_cast<std::uint32_t>(Screen::Size().x));
    mix(std::bit_cast<std::uint32_t>(Screen::Size().y));
    for (const Node* node : nodes_) mix(node->PoseVersion());
    for (const Camera* camera : cameras_) mix(camera->GetNode().PoseVersion());
    for (const CanvasGroup* group : groups_) mix(std::bit_cast<std::uint32_t>(group->Alpha));
    for (const SlidingPanel* page : pages_) {
      mix(std::bit_cast<std::uint32_t>(page->X));
      mix(std::bit_cast<std::uint32_t>(page->Y));
    }
    return stamp;
  }

 private:
  void Find(const std::vector<FloatingButtonsCeiling*>& ceilings, const std::vector<FloatingButtonsColumn*>& columns) {
    shape_ = Shape::Changes();
    nodes_.clear();
    groups_.clear();
    pages_.clear();
    cameras_.clear();
    for (const FloatingButtonsCeiling* ceiling : ceilings) {
      for (Ref<Node> above = ceiling->GetNode().Parent(); above; above = above->Parent()) Watch(*above);
      WatchAll(ceiling->GetNode());
    }
    for (const FloatingButtonsColumn* column : columns) {
      for (Ref<Node> each = column->GetNode(); each; each = each->Parent()) Watch(*each);
    }
  }

  void WatchAll(Node& node) {
    if (!node.IsActive()) return;
    Watch(node);
    for (const Ref<Node>& child : node.Children()) WatchAll(*child);
  }

  void Watch(Node& node) {
    nodes_.push_back(&node);
    for (const auto& component : node.ComponentList()) {
      if (const auto* group = dynamic_cast<const CanvasGroup*>(component.get())) groups_.push_back(group);
      if (const auto* page = dynamic_cast<const SlidingPanel*>(component.get())) pages_.push_back(page);
      const auto* canvas = dynamic_cast<const Canvas*>(component.get());
      if (const Camera* camera = canvas != nullptr ? canvas->Viewer() : nullptr) cameras_.push_back(camera);
    }
  }

  std::optional<std::uint64_t> shape_;
  std::vector<const Node*> nodes_;
  std::vector<const CanvasGroup*> groups_;
  std::vector<const SlidingPanel*> pages_;
  std::vector<const Camera*> cameras_;
};

}  // namespace

PELLMAR_REGISTER(FloatingButtonPlace)
PELLMAR_REGISTER(FloatingButtonsCeiling)
PELLMAR_REGISTER(FloatingButtonsColumn)

std::optional<float> FloatingButtonsCeiling::LowestOver(float left, float right) {
  std::optional<float> lowest;
  for (FloatingButtonsCeiling* ceiling : Ceilings()) {
    LowestOf(ceiling->GetNode(), AboveOf(ceiling->GetNode()), left, right, ceiling->Below, lowest);
  }
  return lowest;
}

bool FloatingButtonsCeiling::AnySliding() {
  return std::ranges::any_of(Ceilings(), [](const FloatingButtonsCeiling* ceiling) {
    const Ref<SlidingPanel> page = ceiling->GetInParents<SlidingPanel>();
    return page && (page->X != 0 || page->Y != 0);
  });
}

void FloatingButtonsCeiling::OnEnable() {
  Ceilings().push_back(this);
}

void FloatingButtonsCeiling::OnDisable() {
  std::erase(Ceilings(), this);
}

void FloatingButtonsColumn::OnCreate() {
  for (const auto& button : Template<FloatingButtonPlace>::InFolder(Folder)) {
    if (button.Peek()->Side == Side) Add(button);
  }
}

Ref<FloatingButtonPlace> FloatingButtonsColumn::Add(const Template<FloatingButtonPlace>& source) const {
  const auto above = std::ranges::count_if(Buttons->Children(), [&](const Ref<Node>& other) {
    return other->Get<FloatingButtonPlace>()->Order <= source.Peek()->Order;
  });
  const Ref<FloatingButtonPlace> button = source.Instantiate(Buttons);
  button->GetNode().SetSiblingIndex(static_cast<int>(above));
  return button;
}

void FloatingButtonsColumn::OnEnable() {
  Columns().push_back(this);
}

void FloatingButtonsColumn::OnDisable() {
  std::erase(Columns(), this);
}

void FloatingButtonsColumn::OnLateUpdate() {
  const Ref<Column> column = Buttons->Get<Column>();
  if (column && !OwnSpacing) OwnSpacing = column->Spacing;
  // Both sides share them: worked out by the side that comes first in a frame, and only when what they rest on has
  // changed.
  static std::int64_t shared_in_frame = -1;
  static Inputs inputs;
  static std::optional<std::uint64_t> shared_for;
  static Slots shared;
  if (std::exchange(shared_in_frame, Clock::FrameCount()) != Clock::FrameCount()) {
    std::uint64_t own = 0;
    for (const FloatingButtonsColumn* each : Columns()) {
      own = own * 31 + std::bit_cast<std::uint32_t>(each->OwnSpacing.value_or(-1)) +
            std::bit_cast<std::uint32_t>(each->LargestScale);
    }
    const std::uint64_t stamp = inputs.Stamp(Ceilings(), Columns(), own);
    if (std::exchange(shared_for, stamp) != stamp) shared = SharedSlots();
  }
  const Slots& slots = shared;
  if (column) column->Spacing = slots.Spacing;
  Buttons->SetLocalScale(slots.Scale);
  if (std::abs(Box().OffsetMax().y + slots.Drop) < 0.5F) return;
  Box().SetOffsets({Box().OffsetMin().x, Box().OffsetMin().y}, {Box().OffsetMax().x, -slots.Drop});
}

FloatingButtonsColumn::Slots FloatingButtonsColumn::SharedSlots() {
  Slots slots;
  int shown = 0;
  float tallest = 0;
  float own_spacing = 0;
  float largest = 1;
  std::optional<float> height;
  for (FloatingButtonsColumn* each : Columns()) {
    const Ref<Node> parent = each->GetNode().Parent();
    if (!parent) continue;
    slots.Drop = std::max(slots.Drop, each->DropBelowCeilings().value_or(-each->Box().OffsetMax().y));
    shown = std::max(shown, each->ShownButtons());
    tallest = std::max(tallest, each->TallestButton());
    own_spacing = std::max(own_spacing, each->OwnSpacing.value_or(0));
    largest = std::min(largest, each->LargestScale);
    height = std::min(height.value_or(parent->Box().Size().y), parent->Box().Size().y);
  }
  const float room = height.value_or(0) - slots.Drop;
  const auto gaps = static_cast<float>(std::max(shown - 1, 0));
  const float buttons = tallest * static_cast<float>(shown);
  // A full column gives up its gaps before its buttons shrink, so that they stay as large as they can.
  slots.Spacing =
      gaps > 0 ? std::clamp((room - buttons) / gaps, std::min(TightSpacing, own_spacing), own_spacing) : own_spacing;
  const float needed = buttons + gaps * slots.Spacing;
  slots.Scale = std::min(largest, needed > room && room > 0 ? room / needed : 1);
  return slots;
}

int FloatingButtonsColumn::ShownButtons() const {
  return static_cast<int>(
      std::ranges::count_if(Buttons->Children(), [](const Ref<Node>& each) { return each->IsActiveSelf(); }));
}

float FloatingButtonsColumn::TallestButton() const {
  float tallest = 0;
  for (const Ref<Node>& each : Buttons->Children()) {
    if (each->IsActiveSelf() && each->HasBox()) tallest = std::max(tallest, each->Box().Size().y);
  }
  return tallest;
}

std::optional<float> FloatingButtonsColumn::DropBelowCeilings() {
  // A page that slides past would make the columns jump; they follow once the page rests.
  if (FloatingButtonsCeiling::AnySliding()) return std::nullopt;
  const Ref<Node> parent = GetNode().Parent();
  const Rect area = ScreenRectOf(GetNode());
  const Rect around = parent ? ScreenRectOf(*parent) : Rect{};
  if (around.Height <= 0) return std::nullopt;
  const float per_pixel = parent->Box().Size().y / around.Height;
  const float near = NearColumn / per_pixel;
  const std::optional<float> lowest = FloatingButtonsCeiling::LowestOver(area.X - near, area.Max().x + near);
  return lowest ? std::max(0.0F, around.Max().y - *lowest) * per_pixel : 0;
}

}  // namespace Pellmar
