/*
 * Adjusts boxes and text sizes from values that change at run time. The panel recomputes its
 * anchors from a remembered start, and the child width follows the column on enabling and on each
 * resize. The shared text size is worked out anew in each late update and lifted on disabling.
 */
#include "ui/widgets/layout_widgets.h"

#include <algorithm>
#include <map>
#include <string_view>

namespace Pellmar {

void SlidingPanel::OnFieldsChanged() {
  // Taken once, before the first shift, so that shifts do not add up: anchors 0 to 1 with X = -1
  // give -1 to 0, however often this runs.
  if (!home_) home_ = Rect::Between(Box().AnchorMin(), Box().AnchorMax());
  Box().SetAnchors(home_->Min() + Vec2(X, Y), home_->Max() + Vec2(X, Y));
}

void ForceUpdateChildWidth::OnResize() {
  const Ref<Column> column = GetInParents<Column>();
  if (!column || &column->GetNode() == &GetNode()) return;
  Box().SetPivot({0, 1});
  // A column 300 wide with 40 of padding in total gives 260.
  Box().SetSizeDelta({column->Box().Size().x - column->Padding.Total().x, Box().SizeDelta().y});
}

void SharedTextSize::OnLateUpdate() {
  std::map<std::string_view, float> smallest;
  const std::vector<Ref<Text>> texts = GetNode().GetAllInChildren<Text>(Search::All);
  for (const Ref<Text>& text : texts) {
    const std::string& name = text->GetNode().Name();
    if (!text->GetNode().IsActive() || std::ranges::find(Names, name) == Names.end()) continue;
    const float own = text->OwnFittedSize();
    // Own sizes of 30, 24 and 28 under one name leave 24.
    const auto [place, first] = smallest.try_emplace(name, own);
    if (!first) place->second = std::min(place->second, own);
  }
  for (const Ref<Text>& text : texts) {
    const auto place = smallest.find(text->GetNode().Name());
    // Zero also goes to inactive texts and to those whose names are not listed.
    text->SizeLimit = place != smallest.end() && text->GetNode().IsActive() ? place->second : 0;
  }
}

void SharedTextSize::OnDisable() {
  for (const Ref<Text>& text : GetNode().GetAllInChildren<Text>(Search::All)) {
    if (std::ranges::find(Names, text->GetNode().Name()) != Names.end()) text->SizeLimit = 0;
  }
}

PELLMAR_REGISTER(CvHorizontalLayoutGroup)
PELLMAR_REGISTER(CvVerticalLayoutGroup)
PELLMAR_REGISTER(RotatedContentSizeFitter)
PELLMAR_REGISTER(SlidingPanel)
PELLMAR_REGISTER(SharedTextSize)
PELLMAR_REGISTER(ForceUpdateChildWidth)

}  // namespace Pellmar
