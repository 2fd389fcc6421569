#pragma once

#include "core/namespaces.h"
#include "engine/canvas/image.h"
#include "engine/canvas/layout.h"
#include "engine/text/text.h"

namespace Pellmar::UI {

/// One thing that a level paid out or that its loss will cost.
class BonusItemView : public Component {
  PELLMAR_CLASS(BonusItemView, Component)

 public:
  Ref<BonusItemView> SetData(const Asset<Sprite>& icon, int count);

 private:
  Ref<Image> Icon;
  Ref<Text> Count;

  PELLMAR_FIELDS(Icon, Count)
};

/// Shares a width among the children of a row. A few keep the width that `MaxElements` would have; many shrink, but
/// overflow rather than go below `MinElementSize`.
class ConstrainedHorizontalLayout : public Component {
  PELLMAR_CLASS(ConstrainedHorizontalLayout, Component)

 public:
  void Refresh();

 private:
  Ref<Row> LayoutGroup;
  Ref<Node> Container;
  float PreferredWidth = 620;
  int MaxElements = 5;
  float MinElementSize = 50;

  PELLMAR_FIELDS(LayoutGroup, Container, PreferredWidth, MaxElements, MinElementSize)
};

/// The row of event items that the won level paid out. It is active only while it holds any.
class BonusItemController : public Component {
  PELLMAR_CLASS(BonusItemController, Component)

 public:
  void Initialize();
  void SpawnBonusItem(const Asset<Sprite>& icon, int count);
  void ClearView();

 private:
  Template<BonusItemView> BonusItemPrefab;
  Ref<Node> Parent;
  Ref<Pellmar::UI::ConstrainedHorizontalLayout> ConstrainedHorizontalLayout;

  PELLMAR_FIELDS(BonusItemPrefab, Parent, ConstrainedHorizontalLayout)
};

}  // namespace Pellmar::UI
