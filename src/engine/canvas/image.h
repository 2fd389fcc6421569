#pragma once

#include <optional>

#include "engine/canvas/graphic.h"
#include "engine/sprite/sprite.h"

namespace Pellmar::Engine {

/// How a sprite meets its box. `Auto` is `Sliced` for a sprite with a border and `Simple` (stretched) for any other.
PELLMAR_ENUM(ImageType, Auto, Simple, KeepAspect, Cover, Sliced, Tiled);
/// Fills grow from the left, from the bottom, or clockwise from the top.
PELLMAR_ENUM(ImageFill, None, Horizontal, Vertical, Radial);

/// A sprite, or without one a plain rectangle, in its node's box.
class Image : public Graphic, public LayoutSize {
  PELLMAR_CLASS(Image, Graphic)

 public:
  static constexpr std::string_view MainField = "Sprite";

  Asset<Engine::Sprite> Sprite;
  ImageType Type = ImageType::Auto;
  /// Scales the border of a sliced sprite and the tiles of a tiled one.
  float BorderScale = 1;

  /// A sliced sprite keeps both its ends while it fills along an axis; any other is cut.
  ImageFill Fill = ImageFill::None;
  float FillAmount = 1;
  /// From the right, from the top, or counter-clockwise.
  bool FillReversed = false;

  /// The tint runs from `Color` at the top (or left) to this at the bottom (or right).
  std::optional<Engine::Color> GradientTo;
  bool GradientAcross = false;

  /// Gives the box the sprite's own size.
  void SetNativeSize();

  void Emit(GraphicMesh& mesh) override;
  /// Paints its whole box in opaque plain colour, hiding whatever lies behind it there.
  bool IsOpaque() const;
  /// Starts painting, on another thread, what drawing this picture here would want, as if it were `Sprite`.
  void Prepare(const Asset<Engine::Sprite>& picture);
  /// The same for every image that a template shows at first, at the size that it takes on a canvas over the whole
  /// screen: for a screen that is still to come.
  static void PrepareAll(std::string_view template_path);
  float PreferredWidth() override;
  float PreferredHeight() override;

  PELLMAR_FIELDS(Sprite, Type, BorderScale, Fill, FillAmount, FillReversed, GradientTo, GradientAcross)

 private:
  bool IsSliced() const;
  /// Returns the area that the picture covers.
  Rect EmitPicture(GraphicMesh& mesh) const;
  Rect FilledPart(Rect area, float least_length = 0) const;
  void CutToFill(GraphicMesh& mesh, std::size_t first, const Rect& area) const;
  void Shade(GraphicMesh& mesh, std::size_t first, const Rect& area) const;
};

}  // namespace Pellmar::Engine
