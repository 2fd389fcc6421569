#include "menus/overlay/floating_buttons.h"

#include <algorithm>

namespace Pellmar {
namespace {

constexpr std::string_view Folder = "Menus/FloatingButtons";

}  // namespace

PELLMAR_REGISTER(FloatingButtonPlace)
PELLMAR_REGISTER(FloatingButtonsColumn)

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
  const float room = Box().Size().y;
  const float needed = Buttons->Box().Size().y;
  Buttons->SetLocalScale(needed > room ? room / needed : 1);
}

}  // namespace Pellmar
