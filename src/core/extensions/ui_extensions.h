#pragma once

#include <vector>

#include "core/namespaces.h"
#include "engine/tween/tween.h"

namespace Pellmar::Engine {
class Graphic;
class LineRenderer;
class ScrollView;
}  // namespace Pellmar::Engine

namespace Pellmar {

namespace RectTransformExtensions {

/// One axis of the size delta.
Node& SetWidth(Node& rect, float width);
Node& SetHeight(Node& rect, float height);
/// Margins, counted inward from the anchors.
void SetLeft(Node& rect, float left);
void SetBottom(Node& rect, float bottom);
void SetRight(Node& rect, float right);
void SetTop(Node& rect, float top);
/// Of the box's middle, wherever its pivot is.
Vec3 CenteredWorldPosition(Node& rect);
Vec2 CenteredAnchoredPosition(Node& rect);

}  // namespace RectTransformExtensions

namespace ScrollRectExtensions {

/// Scrolls a vertical view so that an element, anchored at the top of the content, is as near the middle as can be.
void FocusOnElement(ScrollView& view, Node& element);

}  // namespace ScrollRectExtensions

namespace ImageExtensions {

Graphic& SetColor(Graphic& image, Color color, bool keep_alpha);
Graphic& SetAlpha(Graphic& image, float alpha);
/// The hue runs from 0 to 1.
Graphic& SetHue(Graphic& image, float hue, bool keep_alpha);
/// The first reaches inactive descendants too.
void SetAllMaskable(Node& object);
void SetAllUnmaskable(Node& object);

}  // namespace ImageExtensions

namespace TextMeshExtensions {
using ImageExtensions::SetColor;
}

namespace MaterialExtensions {

/// The ways in which the canvas can draw an image.
PELLMAR_ENUM(ImageMaterial, Plain, Greyed)

void AssignSelected(Node& object, ImageMaterial material);
/// Maskable images below a mask get `mask_material`. With `auto_masked`, as always for descendants, a mask keeps its
/// own.
void AssignSelectedAndChildren(Node& object, ImageMaterial material, ImageMaterial mask_material, bool is_masked,
                               bool auto_masked);

}  // namespace MaterialExtensions

namespace LineRendererExtensions {

LineRenderer& SetPositions(LineRenderer& line, const std::vector<Ref<Node>>& nodes, float z_offset);
/// The length up to a point; -1, or an index past the end, means the last.
float Lenght(const LineRenderer& line, int index = -1);
Tween DoFade(Ref<LineRenderer> line, float alpha, float duration);

}  // namespace LineRendererExtensions
}  // namespace Pellmar
