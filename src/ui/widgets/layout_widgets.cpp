#include "ui/widgets/layout_widgets.h"

#include <algorithm>

namespace Pellmar {

void SlidingPanel::OnFieldsChanged() {
  if (!home_) home_ = Rect::Between(Box().AnchorMin(), Box().AnchorMax());
  Box().SetAnchors(home_->Min() + Vec2(X, Y), home_->Max() + Vec2(X, Y));
}

void ForceUpdateChildWidth::OnResize() {
  const Ref<Column> column = GetInParents<Column>();
  if (!column || &column->GetNode() == &GetNode()) return;
  Box().SetPivot({0, 1});
  Box().SetSizeDelta({column->Box().Size().x - column->Padding.Total().x, Box().SizeDelta().y});
}

void SharedTextSize::OnLateUpdate() {
  float smallest = 0;
  for (const Ref<Text>& text : Texts) {
    if (!text || !text->GetNode().IsActive()) continue;
    const float own = text->OwnFittedSize();
    smallest = smallest > 0 ? std::min(smallest, own) : own;
  }
  for (const Ref<Text>& text : Texts) {
    if (text) text->SizeLimit = text->GetNode().IsActive() ? smallest : 0;
  }
}

void SharedTextSize::OnDisable() {
  for (const Ref<Text>& text : Texts) {
    if (text) text->SizeLimit = 0;
  }
}

PELLMAR_REGISTER(CvHorizontalLayoutGroup)
PELLMAR_REGISTER(CvVerticalLayoutGroup)
PELLMAR_REGISTER(RotatedContentSizeFitter)
PELLMAR_REGISTER(SlidingPanel)
PELLMAR_REGISTER(SharedTextSize)
PELLMAR_REGISTER(ForceUpdateChildWidth)

}  // namespace Pellmar
