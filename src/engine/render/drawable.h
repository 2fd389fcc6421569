#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "engine/core/math.h"
#include "engine/gl/display.h"
#include "engine/render/listed.h"

namespace Pellmar::Engine {

class Camera;
class Shader;
class ShadowMap;
class Texture;

/// A corner of an unlit textured triangle.
struct FlatVertex {
  Vec3 Position;
  Vec2 UV;
  std::uint32_t Tint;  ///< From `PackPremultiplied`.
};

/// RGBA8 with the colour multiplied by its alpha. An additive colour lightens what is behind and covers nothing.
std::uint32_t PackPremultiplied(Color color, bool additive = false);

enum class MaskSide { Inside, Outside };

/// The camera being drawn, and the means to draw into it. A drawable starts with premultiplied blending, no culling,
/// no scissor or stencil, and a depth test against the meshes that writes no depth. It may also use `Shader` and
/// `Geometry` directly.
struct DrawContext {
  const Camera& Viewer;
  Mat4 View;
  Mat4 ViewProjection;
  PixelRect Viewport;  ///< In device pixels; `Viewport.Width / 1080.f` of them make one logical pixel.
  const ShadowMap& Shadows;
  /// In device pixels, the part of the frame that nothing drawn later covers: what is drawn now is cut to it. None for
  /// the whole frame.
  std::optional<PixelRect> Shown;

  /// One draw call. `to_world` places the vertices in the world.
  void DrawTriangles(std::span<const FlatVertex> vertices, std::span<const std::uint32_t> indices,
                     const Texture& texture, const Mat4& to_world = Mat4(1)) const;
  /// The same for quads: four corners each, in order round the quad.
  void DrawQuads(std::span<const FlatVertex> corners, const Texture& texture, const Mat4& to_world = Mat4(1)) const;

  /// The same with another shader, which includes FlatVertex.glsl and is in use.
  void DrawQuads(std::span<const FlatVertex> corners, const Shader& shader, const Mat4& to_world = Mat4(1)) const;

  /// With the test off, what follows covers every mesh, however near.
  void SetDepthTest(bool enabled) const;

  /// What is drawn between `BeginMask` and `EndMask` shows nothing, but limits all that follows to its pixels of at
  /// least half alpha, until `ClearMask`.
  void BeginMask();
  void EndMask(MaskSide shown = MaskSide::Inside);
  void ClearMask();

  /// Goes back to the state that a drawable starts with.
  void ResetState();
  /// Cuts what follows to `Shown`.
  void CutToShown() const;

  bool WritingMask = false;
};

/// Whatever draws itself after a camera's meshes: canvases, world sprites, particles. They are drawn in rising
/// `DrawOrder`, and those of one order from far to near. A subclass that overrides `OnEnable` or `OnDisable` calls the
/// base's.
class Drawable : public Listed<Drawable> {
  PELLMAR_CLASS(Drawable, Listed<Drawable>)

 public:
  virtual int DrawOrder() const { return 0; }
  /// By default, whether the camera's mask holds the node's layer.
  virtual bool IsSeenBy(const Camera& camera) const;
  /// Starts, on other threads, what `Draw` would wait for: called for every drawable of a frame before the first is
  /// drawn, so that the pictures of all of them are painted side by side. The same rule holds as for `Draw`.
  virtual void Prepare() {}
  /// Must change nothing that the game can observe: it is often not called at all.
  virtual void Draw(DrawContext& context) = 0;
  /// Found by the last `Prepare`: the part of the screen, in logical pixels, that `Draw` fills with opaque colour,
  /// leaving nothing of what was drawn there before it. Empty by default.
  virtual Rect Cover() const { return {}; }
};

}  // namespace Pellmar::Engine
