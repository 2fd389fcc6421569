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

std::vector<FloatingButtonsCeiling*>& Ceilings() {
  static std::vector<FloatingButtonsCeiling*> ceilings;
  return ceilings;
}

/// On the screen, the lowest edge of what is shown of the node and all it holds over that span.
void LowestOf(Node& node, float left, float right, std::optional<float>& lowest) {
  if (!node.IsActive()) return;
  if (node.HasBox() && IsOnScreen(node)) {
    const Rect area = ScreenRectOf(node);
    if (area.X < right && area.Max().x > left) lowest = std::min(lowest.value_or(area.Y), area.Y);
  }
  for (const Ref<Node>& child : node.Children()) LowestOf(*child, left, right, lowest);
}

}  // namespace

PELLMAR_REGISTER(FloatingButtonPlace)
PELLMAR_REGISTER(FloatingButtonsCeiling)
PELLMAR_REGISTER(FloatingButtonsColumn)

std::optional<float> FloatingButtonsCeiling::LowestOver(float left, float right) {
  std::optional<float> lowest;
  for (FloatingButtonsCeiling* ceiling : Ceilings()) LowestOf(ceiling->GetNode(), left, right, lowest);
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

void FloatingButtonsColumn::OnLateUpdate() {
  KeepBelowCeilings();
  const float room = Box().Size().y;
  const float needed = Buttons->Box().Size().y - CloseUpGaps(room);
  Buttons->SetLocalScale(needed > room ? room / needed : 1);
}

float FloatingButtonsColumn::CloseUpGaps(float room) {
  const Ref<Column> column = Buttons->Get<Column>();
  const auto shown =
      std::ranges::count_if(Buttons->Children(), [](const Ref<Node>& each) { return each->IsActiveSelf(); });
  if (!column || shown < 2) return 0;
  if (!OwnSpacing) OwnSpacing = column->Spacing;
  // A full column gives up its gaps before its buttons shrink, so that they stay as large as they can.
  const auto gaps = static_cast<float>(shown - 1);
  const float buttons = Buttons->Box().Size().y - column->Spacing * gaps;
  const float spacing = std::clamp((room - buttons) / gaps, std::min(TightSpacing, *OwnSpacing), *OwnSpacing);
  const float change = column->Spacing - spacing;
  column->Spacing = spacing;
  return change * gaps;
}

void FloatingButtonsColumn::KeepBelowCeilings() {
  // A page that slides past would make the column jump; it follows once the page rests.
  if (FloatingButtonsCeiling::AnySliding()) return;
  const Ref<Node> parent = GetNode().Parent();
  const Rect area = ScreenRectOf(GetNode());
  const Rect around = parent ? ScreenRectOf(*parent) : Rect{};
  if (around.Height <= 0) return;
  const std::optional<float> lowest = FloatingButtonsCeiling::LowestOver(area.X, area.Max().x);
  const float per_pixel = parent->Box().Size().y / around.Height;
  const float drop = lowest ? std::max(0.0F, around.Max().y - *lowest) * per_pixel : 0;
  if (std::abs(Box().OffsetMax().y + drop) < 0.5F) return;
  Box().SetOffsets({Box().OffsetMin().x, Box().OffsetMin().y}, {Box().OffsetMax().x, -drop});
}

}  // namespace Pellmar
