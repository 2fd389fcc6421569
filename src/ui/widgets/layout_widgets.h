#pragma once

#include "core/namespaces.h"
#include "engine/canvas/layout.h"
#include "engine/text/text.h"

namespace Pellmar {

/// A row or column that can keep the places of its inactive children.
template <class Group>
class CvLayoutGroup : public Group {
  PELLMAR_CLASS(CvLayoutGroup, Group)

 public:
  bool IncludeInactive = false;

  PELLMAR_FIELDS(IncludeInactive)

 protected:
  bool Includes(const Node& child) const override { return IncludeInactive || child.IsActiveSelf(); }
};

class CvHorizontalLayoutGroup : public CvLayoutGroup<Row> {
  PELLMAR_CLASS(CvHorizontalLayoutGroup, CvLayoutGroup<Row>)
};

class CvVerticalLayoutGroup : public CvLayoutGroup<Column> {
  PELLMAR_CLASS(CvVerticalLayoutGroup, CvLayoutGroup<Column>)
};

/// For content that is turned by a quarter: its width becomes the box's height, and the other way round.
class RotatedContentSizeFitter : public ContentFitter {
  PELLMAR_CLASS(RotatedContentSizeFitter, ContentFitter)

 protected:
  int FittedAxis(int axis) const override { return 1 - axis; }
};

/// Shifts a stretched node by fractions of its parent, so that an animation can slide it off a screen of any size.
class SlidingPanel : public Component {
  PELLMAR_CLASS(SlidingPanel, Component)

 public:
  float X = 0;
  float Y = 0;

  void OnFieldsChanged() override;

  PELLMAR_FIELDS(X, Y)

 private:
  /// The authored anchors.
  std::optional<Rect> home_;
};

/// For each name, the active texts below it of that name are drawn at one size, that of the one that has to shrink
/// most to fit, as the labels of a row of buttons should read.
class SharedTextSize : public Component {
  PELLMAR_CLASS(SharedTextSize, Component)

 public:
  std::vector<std::string> Names;

  PELLMAR_FIELDS(Names)

 protected:
  void OnLateUpdate() override;
  void OnDisable() override;
};

/// Keeps its node as wide as the inside of the nearest column above.
class ForceUpdateChildWidth : public Component {
  PELLMAR_CLASS(ForceUpdateChildWidth, Component)

 protected:
  void OnEnable() override { OnResize(); }
  void OnResize() override;
};

}  // namespace Pellmar
