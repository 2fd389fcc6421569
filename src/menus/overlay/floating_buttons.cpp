#include "menus/overlay/floating_buttons.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/canvas/canvas.h"
#include "engine/canvas/layout.h"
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
  // Both sides share them: worked out once a frame, by the side that comes first.
  static std::int64_t shared_in_frame = -1;
  static Slots shared;
  if (std::exchange(shared_in_frame, Clock::FrameCount()) != Clock::FrameCount()) shared = SharedSlots();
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
