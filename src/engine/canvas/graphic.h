#pragma once

#include <array>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace Pellmar::Engine {

class Texture;

struct GraphicVertex {
  Vec2 Position;
  Vec2 Uv;
  Color Tint;
};

/// One textured quad in its node's local space. Corners go bottom left, top left, top right, bottom right.
struct GraphicQuad {
  /// Premultiplied alpha. Null draws the plain tint.
  const Texture* Source = nullptr;
  std::array<GraphicVertex, 4> Corners;
  /// Adds light instead of covering what lies behind.
  bool Additive = false;
};

/// The quads of one graphic, back to front. Tints are not premultiplied; the canvas multiplies them by the alpha of
/// the groups above, but not by the graphic's own `Color`: that is the graphic's business.
struct GraphicMesh {
  std::vector<GraphicQuad> Quads;

  /// `uv` holds the texture coordinates of the area's bottom left corner and their extent, which may be negative.
  void Add(const Texture* texture, const Rect& area, const Rect& uv, const Color& tint);
};

/// Something that draws on a canvas, inside its node's box: an image, a text, particles.
class Graphic : public Component {
  PELLMAR_CLASS(Graphic, Component)

 public:
  static constexpr bool NeedsBox = true;

  Engine::Color Color{1, 1, 1, 1};
  /// Pointers hit this graphic. A node with a pointer handler is hit on its whole box without any.
  bool TakesInput = false;
  /// Masks above cut this graphic.
  bool Maskable = true;
  /// Drawn without colour, as something locked or used up.
  bool Greyed = false;

  void SetAlpha(float alpha) { Color.A = alpha; }

  /// Appends the quads. Called for every drawn frame and never otherwise, so it must not change the game's state.
  virtual void Emit(GraphicMesh& mesh) = 0;
  /// The quads are in the space of the topmost canvas, however the graphic's own node is posed.
  virtual bool EmitsInRootSpace() const { return false; }

  PELLMAR_FIELDS(Color, TakesInput, Maskable, Greyed)
};

/// Implemented by components that have a natural size, for layout groups and content fitters.
class LayoutSize {
 public:
  virtual ~LayoutSize() = default;
  /// Negative for no opinion.
  virtual float PreferredWidth() = 0;
  /// At the present width of the node's box. Negative for no opinion.
  virtual float PreferredHeight() = 0;
};

}  // namespace Pellmar::Engine
