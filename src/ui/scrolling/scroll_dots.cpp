/*
 * Lights the dot of the current element and shows or hides the whole row, which fades in but
 * vanishes at once.
 */
#include "ui/scrolling/scroll_dots.h"

#include "engine/tween/tween.h"
#include "ui/tabs/tab_controller.h"

namespace Pellmar {
namespace {

constexpr float DotFadeSeconds = 0.5F;
constexpr float RowFadeSeconds = 1;

}  // namespace

void ScrollDot::SetOn(bool on) {
  // Repeating a state must not restart its fade.
  if (std::exchange(on_, on) == on) return;
  Tweens::Kill(EnabledImage);
  Tweens::Fade(EnabledImage, on ? 1 : 0, DotFadeSeconds);
}

void ScrollDots::OnEnable() {
  Listen(TabController::TabShowing, &ScrollDots::TabChanged);
  Show();
}

void ScrollDots::SetElement(int element) {
  // CurrentElement starts at -1, so choosing element 0 first still lights its dot.
  if (std::exchange(CurrentElement, element) == element) return;
  for (int i = 0; i < std::ssize(ScrollDotList); ++i) ScrollDotList[i]->SetOn(i == element);
}

void ScrollDots::Show() const {
  Tweens::Kill(CanvasGroup);
  Tweens::Fade(CanvasGroup, 1, RowFadeSeconds);
}

void ScrollDots::Hide() const {
  // A fade still running would raise the alpha again.
  Tweens::Kill(CanvasGroup);
  CanvasGroup->Alpha = 0;
}

void ScrollDots::TabChanged(TabType type) const {
  if (type != TabType::Home) Hide();
}

PELLMAR_REGISTER(ScrollDot)
PELLMAR_REGISTER(ScrollDots)

}  // namespace Pellmar
