/*
 * Draws batches of flat triangles and quads for drawables and keeps the GL state they rely on.
 * Vertices go through one shared geometry, refilled for each draw, with a transform into the
 * camera's clip space. Masks work through the stencil: `BeginMask` marks pixels, `EndMask` limits
 * later drawing to one side of them, and `ClearMask` lifts the limit. `ResetState` restores the
 * common starting point.
 */
#include "engine/render/drawable.h"

#include <glm/packing.hpp>

#include "engine/gl/geometry.h"
#include "engine/gl/gl.h"
#include "engine/gl/shader.h"
#include "engine/gl/texture.h"
#include "engine/render/camera.h"

namespace Pellmar::Engine {

PELLMAR_REGISTER(Drawable)

namespace {

constexpr GLuint StencilBits = 0xFF;

/// Each mask marks the stencil with a value of its own, which saves wiping the stencil between them.
GLuint mask_value = 0;

// One list serves all quads and only grows, so a smaller batch takes its front part. Eight corners
// give 0 1 2 0 2 3 and 4 5 6 4 6 7. The span holds only until a larger request makes the list
// grow.
std::span<const std::uint32_t> QuadIndices(std::size_t corners) {
  static std::vector<std::uint32_t> indices;
  const std::size_t needed = corners / 4 * 6;
  while (indices.size() < needed) {
    const auto first = static_cast<std::uint32_t>(indices.size() / 6 * 4);
    indices.insert(indices.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
  }
  return std::span(indices).first(needed);
}

void Submit(std::span<const FlatVertex> vertices, std::span<const std::uint32_t> indices, const Shader& shader,
            const Mat4& transform) {
  static Geometry geometry({sizeof(FlatVertex),
                            {{0, 3, offsetof(FlatVertex, Position)},
                             {1, 2, offsetof(FlatVertex, UV)},
                             {2, 4, offsetof(FlatVertex, Tint), Attribute::Type::NormalizedByte}}});
  // The shader must already be in use, since nothing here binds it.
  if (indices.empty()) return;
  shader.Set("uTransform", transform);
  geometry.Upload(std::as_bytes(vertices), indices);
  geometry.Draw();
}

}  // namespace

std::uint32_t PackPremultiplied(Color color, bool additive) {
  const float alpha = Clamp01(color.A);
  // Blending keeps one minus the source alpha of what is behind, so an additive colour's alpha of
  // 0 keeps it all. Red at half alpha packs as (0.5, 0, 0, 0.5), or (0.5, 0, 0, 0) when additive.
  return glm::packUnorm4x8({color.R * alpha, color.G * alpha, color.B * alpha, additive ? 0 : alpha});
}

void DrawContext::DrawTriangles(std::span<const FlatVertex> vertices, std::span<const std::uint32_t> indices,
                                const Texture& texture, const Mat4& to_world) const {
  const Shader& shader = Shader::Get(WritingMask ? "FlatMask" : "Flat");
  shader.Use();
  texture.Bind();
  Submit(vertices, indices, shader, ViewProjection * to_world);
}

void DrawContext::DrawQuads(std::span<const FlatVertex> corners, const Texture& texture, const Mat4& to_world) const {
  DrawTriangles(corners, QuadIndices(corners.size()), texture, to_world);
}

void DrawContext::DrawQuads(std::span<const FlatVertex> corners, const Shader& shader, const Mat4& to_world) const {
  Submit(corners, QuadIndices(corners.size()), shader, ViewProjection * to_world);
}

void DrawContext::SetDepthTest(bool enabled) const {
  SetCapability(GL_DEPTH_TEST, enabled);
}

void DrawContext::BeginMask() {
  WritingMask = true;
  // Runs from 1 to 255 and then back to 1, so it is never 0.
  mask_value = mask_value % StencilBits + 1;
  glEnable(GL_STENCIL_TEST);
  glStencilFunc(GL_ALWAYS, static_cast<GLint>(mask_value), StencilBits);
  // The second replace applies where the depth test fails, so a mask also marks pixels hidden
  // behind meshes.
  glStencilOp(GL_KEEP, GL_REPLACE, GL_REPLACE);
  glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
}

void DrawContext::EndMask(MaskSide shown) {
  WritingMask = false;
  glStencilFunc(shown == MaskSide::Inside ? GL_EQUAL : GL_NOTEQUAL, static_cast<GLint>(mask_value), StencilBits);
  glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
}

void DrawContext::ClearMask() {
  // Also turns colour writes back on if a mask was left open.
  EndMask();
  glDisable(GL_STENCIL_TEST);
}

void DrawContext::ResetState() {
  ClearMask();
  CutToShown();
  glDisable(GL_CULL_FACE);
  glEnable(GL_DEPTH_TEST);
  // Lets flat things at the same depth as a mesh still show.
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_FALSE);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void DrawContext::CutToShown() const {
  if (!Shown) return glDisable(GL_SCISSOR_TEST);
  glEnable(GL_SCISSOR_TEST);
  glScissor(Shown->X, Shown->Y, Shown->Width, Shown->Height);
}

bool Drawable::IsSeenBy(const Camera& camera) const {
  return camera.Sees(GetNode());
}

}  // namespace Pellmar::Engine
