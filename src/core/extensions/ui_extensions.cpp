/*
 * Adjusts boxes, scroll views, images and lines on a canvas. Each margin setter replaces one
 * coordinate of the box's offsets and passes the other three back as read. SetHue hands its result
 * to SetColor, which decides about alpha. The material walk goes down the tree and carries along
 * whether a mask lies above.
 */
#include "core/extensions/ui_extensions.h"

#include "core/extensions/color_extensions.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/scroll_view.h"
#include "engine/render/sprite_renderer.h"

namespace Pellmar {

namespace RectTransformExtensions {

Node& SetWidth(Node& rect, float width) {
  rect.Box().SetSizeDelta({width, rect.Box().SizeDelta().y});
  return rect;
}

Node& SetHeight(Node& rect, float height) {
  rect.Box().SetSizeDelta({rect.Box().SizeDelta().x, height});
  return rect;
}

void SetLeft(Node& rect, float left) {
  rect.Box().SetOffsets({left, rect.Box().OffsetMin().y}, rect.Box().OffsetMax());
}

void SetBottom(Node& rect, float bottom) {
  rect.Box().SetOffsets({rect.Box().OffsetMin().x, bottom}, rect.Box().OffsetMax());
}

void SetRight(Node& rect, float right) {
  // The maximum offset grows outward while a margin grows inward, hence the minus: a margin of 20
  // is stored as -20.
  rect.Box().SetOffsets(rect.Box().OffsetMin(), {-right, rect.Box().OffsetMax().y});
}

void SetTop(Node& rect, float top) {
  rect.Box().SetOffsets(rect.Box().OffsetMin(), {rect.Box().OffsetMax().x, -top});
}

Vec3 CenteredWorldPosition(Node& rect) {
  return rect.Box().WorldCenter();
}

Vec2 CenteredAnchoredPosition(Node& rect) {
  // The anchored position is that of the pivot. For a box 100 wide with its pivot on the left
  // edge, the centre adds 50, so 30 becomes 80.
  return rect.Box().AnchoredPosition() + rect.Box().LocalRect().Center();
}

}  // namespace RectTransformExtensions

void ScrollRectExtensions::FocusOnElement(ScrollView& view, Node& element) {
  // Nothing to scroll; a negative range would also give std::clamp bounds in the wrong order.
  if (view.Range() <= 0) return;
  // In a view 400 high, an element at y -500 gives -200 + 500 = 300. One at -100 gives -100, which
  // is raised to 0.
  view.SetOffset(std::clamp(-view.Box().Size().y / 2 - element.Box().AnchoredPosition().y, 0.0F, view.Range()));
}

namespace ImageExtensions {

Graphic& SetColor(Graphic& image, Color color, bool keep_alpha) {
  image.Color = ColorExtensions::SetColor(image.Color, color, keep_alpha);
  return image;
}

Graphic& SetAlpha(Graphic& image, float alpha) {
  image.SetAlpha(alpha);
  return image;
}

Graphic& SetHue(Graphic& image, float hue, bool keep_alpha) {
  // Saturation and value are kept, so a grey image, whose saturation is 0, stays grey under every
  // hue.
  const Vec3 hsv = ColorExtensions::ToHsv(image.Color);
  return SetColor(image, ColorExtensions::FromHsv({hue, hsv.y, hsv.z}), keep_alpha);
}

void SetAllMaskable(Node& object) {
  for (const Ref<Image>& image : object.GetAllInChildren<Image>(Search::All)) image->Maskable = true;
}

void SetAllUnmaskable(Node& object) {
  for (const Ref<Image>& image : object.GetAllInChildren<Image>()) image->Maskable = false;
}

}  // namespace ImageExtensions

namespace MaterialExtensions {

void AssignSelected(Node& object, ImageMaterial material) {
  if (const Ref<Image> image = object.Get<Image>()) image->Greyed = material == ImageMaterial::Greyed;
}

void AssignSelectedAndChildren(Node& object, ImageMaterial material, ImageMaterial mask_material, bool is_masked,
                               bool auto_masked) {
  // A mask on this node counts for its children, not for the node's own image.
  const bool has_mask = static_cast<bool>(object.Get<Mask>());
  const Ref<Image> image = object.Get<Image>();
  if (!auto_masked) {
    AssignSelected(object, material);
  } else if (!has_mask && image) {
    AssignSelected(object, is_masked && image->Maskable ? mask_material : material);
  }
  for (const auto& child : object.ChildList()) {
    // The mask state, once true, stays true down the branch and does not reach siblings. Below a
    // mask, a maskable image gets `mask_material` and an unmaskable one `material`.
    AssignSelectedAndChildren(*child, material, mask_material, is_masked || has_mask, true);
  }
}

}  // namespace MaterialExtensions

namespace LineRendererExtensions {

LineRenderer& SetPositions(LineRenderer& line, const std::vector<Ref<Node>>& nodes, float z_offset) {
  line.Points.clear();
  for (const Ref<Node>& node : nodes) {
    // The offset is added in world space, before any conversion, so the line's own rotation does
    // not turn its direction.
    const Vec3 world = node->Position() + Vec3(0, 0, z_offset);
    line.Points.push_back(line.UseWorldSpace ? world : line.GetNode().WorldToLocal(world));
  }
  return line;
}

float Lenght(const LineRenderer& line, int index) {
  // Without points this is -1 and the sum stays 0. For (0, 0), (3, 4) and (3, 10), index 1 gives 5
  // and index -1 gives 5 + 6 = 11.
  const int last = static_cast<int>(line.Points.size()) - 1;
  const int end = index == -1 ? last : std::min(index, last);
  float length = 0;
  for (int i = 0; i < end; ++i) length += glm::distance(line.Points[i], line.Points[i + 1]);
  return length;
}

Tween DoFade(Ref<LineRenderer> line, float alpha, float duration) {
  // Both alphas travel in one vector, so a single tween takes the two ends from their own starting
  // values to the same target.
  const auto set = [line](Vec2 alphas) {
    line->StartColor.A = alphas.x;
    line->EndColor.A = alphas.y;
  };
  return Tweens::To(line, [line] { return Vec2(line->StartColor.A, line->EndColor.A); }, set, Vec2(alpha), duration);
}

}  // namespace LineRendererExtensions
}  // namespace Pellmar
