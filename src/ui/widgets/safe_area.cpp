/*
 * Fits boxes to the screen's safe area, at the start and, for the container, after each resize.
 */
#include "ui/widgets/safe_area.h"

namespace CorvaneGames::UI {

void SafeAreaContainer::OnStart() {
  ApplySafeArea();
  Screen::OnResized().Subscribe(this, &SafeAreaContainer::SafeAreaChanged);
}

void SafeAreaContainer::ApplySafeArea() const {
  if (!GetNode().HasBox() || safeAreaType == SafeAreaType::None) return;
  const Rect safe = Screen::SafeArea();
  // Anchors are fractions: a safe area from 100 to 1900 on a height of 2000 gives 0.05 and 0.95.
  // Top and Bottom each keep the opposite edge's anchors.
  Box().SetAnchors(safeAreaType == SafeAreaType::Top ? Box().AnchorMin() : safe.Min() / Screen::Size(),
                   safeAreaType == SafeAreaType::Bottom ? Box().AnchorMax() : safe.Max() / Screen::Size());
}

void CvSafeZone::ApplySafeZone() const {
  if (Screen::SafeArea().Height >= Screen::Height()) return;
  Box().SetOffsets(Box().OffsetMin(), {Box().OffsetMax().x, -SafeZone.Top});
}

PELLMAR_REGISTER(SafeAreaContainer)
PELLMAR_REGISTER(CvSafeZone)

}  // namespace CorvaneGames::UI
