#include "menus/overlay/floating_buttons.h"

#include <algorithm>

namespace Pellmar {
namespace {

constexpr std::string_view Folder = "Menus/FloatingButtons";

}  // namespace

PELLMAR_REGISTER(FloatingButtonPlace)
PELLMAR_REGISTER(FloatingButtonsColumn)

void FloatingButtonsColumn::OnCreate() {
  std::vector<Template<FloatingButtonPlace>> buttons = Template<FloatingButtonPlace>::InFolder(Folder);
  std::erase_if(buttons, [this](const auto& button) { return button.Peek()->Side != Side; });
  std::ranges::stable_sort(buttons, {}, [](const auto& button) { return button.Peek()->Order; });
  for (const auto& button : buttons) button.Instantiate(Buttons);
}

void FloatingButtonsColumn::OnLateUpdate() {
  const float room = Box().Size().y;
  const float needed = Buttons->Box().Size().y;
  Buttons->SetLocalScale(needed > room ? room / needed : 1);
}

}  // namespace Pellmar
