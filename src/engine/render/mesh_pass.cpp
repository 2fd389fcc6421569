/*
 * Draws one camera's meshes and the outlines of highlighted ones. `Draw` gathers lit meshes into
 * batches that share a model, one instanced draw call each, and then draws the other meshes one by
 * one with their own shader. `DrawOutlines` belongs after it, since an outline ignores the depth
 * already there and has to land on top. Both take their geometry from `buffers_`, which is filled
 * on first use and pruned at the start of `Draw`.
 */
#include "engine/render/mesh_pass.h"

#include <array>

#include "engine/core/input.h"
#include "engine/gl/gl.h"
#include "engine/gl/shader.h"
#include "engine/render/camera.h"
#include "engine/render/drawable.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/shadow_map.h"

namespace Pellmar::Engine {
namespace {

/// As MeshInstance.glsl reads it.
struct Instance {
  std::array<Vec4, 3> Rows;
  Vec3 Tint;
  float Glow;
};

/// Lit meshes that one draw call can take.
struct Batch {
  const VisibleMesh* First;
  bool Mirrored;
  std::vector<Instance> Instances;
};

Instance InstanceOf(const VisibleMesh& mesh) {
  const Material& material = mesh.Source->Material;
  const float brightness = material.GetFloat(Material::Brightness);
  const Mat4 rows = glm::transpose(mesh.ModelView);
  return {{rows[0], rows[1], rows[2]},
          Vec3(material.Tint.ToVec4()) * Clamp01(brightness / Material::RestBrightness),
          InverseLerp(Material::RestBrightness, Material::FullBrightness, brightness)};
}

// A negative determinant means that an odd number of axes is flipped, which reverses the winding
// of every triangle.
bool IsMirrored(const VisibleMesh& mesh) {
  return glm::determinant(glm::mat3(mesh.ModelView)) < 0;
}

void DrawInstances(const Geometry& geometry, std::span<const Instance> instances, bool mirrored) {
  // With culling on, the wrong winding would show a mesh's far inside in place of its front.
  glFrontFace(mirrored ? GL_CCW : GL_CW);
  geometry.DrawInstances(std::as_bytes(instances));
}

void DrawOne(const Geometry& geometry, const VisibleMesh& mesh) {
  DrawInstances(geometry, std::array{InstanceOf(mesh)}, IsMirrored(mesh));
}

std::unique_ptr<Geometry> Upload(const MeshData& mesh) {
  // Attribute 2 reads four floats from `Tint` on, so the gloss must follow it without a gap.
  // Attribute 6 reads an instance's tint and glow in the same way.
  static_assert(offsetof(MeshVertex, Gloss) == offsetof(MeshVertex, Tint) + sizeof(Vec3));
  auto geometry = std::make_unique<Geometry>(
      VertexLayout{sizeof(MeshVertex),
                   {{0, 3, offsetof(MeshVertex, Position)},
                    {1, 3, offsetof(MeshVertex, Normal)},
                    {2, 4, offsetof(MeshVertex, Tint)}}},
      VertexLayout{sizeof(Instance),
                   {{3, 4, 0}, {4, 4, sizeof(Vec4)}, {5, 4, 2 * sizeof(Vec4)}, {6, 4, offsetof(Instance, Tint)}}});
  geometry->Upload(std::as_bytes(std::span(mesh.Vertices)), mesh.Indices);
  return geometry;
}

MeshData WithSharedNormals(MeshData mesh) {
  constexpr float CellsPerUnit = 1000;
  const auto cell_of = [](const MeshVertex& vertex) {
    const Vec3 cell = glm::round(vertex.Position * CellsPerUnit);
    return std::array{cell.x, cell.y, cell.z};
  };
  std::map<std::array<float, 3>, Vec3> sums;
  for (const MeshVertex& vertex : mesh.Vertices) sums.try_emplace(cell_of(vertex), 0).first->second += vertex.Normal;
  for (MeshVertex& vertex : mesh.Vertices) {
    const Vec3 shared = Normalized(sums.at(cell_of(vertex)));
    // Normals that cancel each other out leave no direction to share, so the vertex keeps its own.
    if (shared != Vec3(0)) vertex.Normal = shared;
  }
  return mesh;
}

void ApplyCamera(const Shader& shader, const DrawContext& context) {
  shader.Set("uProjection", context.Viewer.Projection());
  context.Shadows.Apply(shader);
}

}  // namespace

void MeshPass::Draw(std::span<const VisibleMesh> meshes, DrawContext& context) {
  if (meshes.empty()) return;
  // A count of 1 means that only this map still holds the model, so its buffers can go.
  std::erase_if(buffers_, [](const auto& entry) { return entry.first.use_count() == 1; });

  context.ResetState();
  glDisable(GL_BLEND);
  glEnable(GL_CULL_FACE);
  glDepthMask(GL_TRUE);
  Guarded([&] { DrawLit(meshes, context); });
  // Backdrops come after what stands on them, which spares shading their hidden pixels.
  for (const VisibleMesh& mesh : meshes) {
    if (!mesh.Source->Material.IsLit()) Guarded([&] { DrawSingly(mesh, context); });
  }
}

void MeshPass::Prepare(const ShadowMap& shadows) {
  MeshData triangle;
  triangle.Vertices.resize(3);
  triangle.Indices = {0, 1, 2};
  const std::unique_ptr<Geometry> geometry = Upload(triangle);
  const std::array<Instance, 1> instance{};
  const auto draw = [&](const Shader& shader) {
    shader.Use();
    shader.Set("uProjection", Mat4(1));
    shadows.Apply(shader);
    geometry->DrawInstances(std::as_bytes(std::span(instance)));
  };
  // There is no `DrawContext` to reset here, so the state is set by hand. It has to match what
  // `Draw` uses, or the first real draw would still have to build its code.
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDisable(GL_BLEND);
  glEnable(GL_CULL_FACE);
  glDepthMask(GL_TRUE);
  draw(Shader::Get("Lit"));
  const Material backdrop{.Shader = "Backdrop"};
  draw(backdrop.Apply());
}

void MeshPass::DrawOutlines(std::span<const VisibleMesh> meshes, DrawContext& context) {
  context.ResetState();
  for (const Highlight* highlight : Highlight::All()) {
    if (highlight->ShownWidth() > 0) Guarded([&] { DrawOutline(*highlight, meshes, context); });
  }
}

void MeshPass::DrawLit(std::span<const VisibleMesh> meshes, const DrawContext& context) {
  std::vector<Batch> batches;
  for (const VisibleMesh& mesh : meshes) {
    if (!mesh.Source->Material.IsLit()) continue;
    const bool mirrored = IsMirrored(mesh);
    auto batch = std::ranges::find_if(batches, [&](const Batch& candidate) {
      // Winding is set for a whole draw call, so mirrored and plain instances of one model need
      // separate batches.
      return candidate.First->Source->Model.Get() == mesh.Source->Model.Get() && candidate.Mirrored == mirrored;
    });
    // The insertion may move the vector's storage, so the iterator is taken anew from its result.
    if (batch == batches.end()) batch = batches.insert(batch, {&mesh, mirrored, {}});
    batch->Instances.push_back(InstanceOf(mesh));
  }
  if (batches.empty()) return;

  const Shader& shader = Shader::Get("Lit");
  shader.Use();
  ApplyCamera(shader, context);
  for (const Batch& batch : batches) DrawInstances(SurfaceOf(*batch.First), batch.Instances, batch.Mirrored);
}

void MeshPass::DrawSingly(const VisibleMesh& mesh, const DrawContext& context) {
  const Shader& shader = mesh.Source->Material.Apply();
  const Bounds bounds = mesh.Source->LocalBounds();
  ApplyCamera(shader, context);
  shader.Set("uViewToWorld", glm::inverse(context.View));
  shader.Set("uBoundsCenter", bounds.Center());
  shader.Set("uBoundsSize", bounds.Size());
  DrawOne(SurfaceOf(mesh), mesh);
}

void MeshPass::DrawOutline(const Highlight& highlight, std::span<const VisibleMesh> meshes, DrawContext& context) {
  const Shader& shader = Shader::Get("Outline");
  const auto draw_grown = [&](float pixels) {
    // Clip space is 2 wide, from -1 to 1, so 9 pixels on a screen 1800 wide come to 0.01.
    shader.Set("uWidth", 2 * pixels / Screen::Size());
    for (const VisibleMesh& mesh : meshes) {
      if (mesh.Source->GetNode().IsWithin(highlight.GetNode())) DrawOne(WeldedOf(mesh), mesh);
    }
  };
  shader.Use();
  shader.Set("uProjection", context.Viewer.Projection());
  shader.Set("uTint", highlight.Color.WithAlpha(1).ToVec4());

  // The meshes are first drawn at their own size into the mask, leaving depth as it was. The
  // widened copy then shows only outside that shape, which leaves just the line.
  glDepthFunc(GL_ALWAYS);
  glDepthMask(GL_FALSE);
  context.BeginMask();
  draw_grown(0);
  context.EndMask(MaskSide::Outside);
  // The line writes depth, or a background picture would be drawn over it.
  glDepthMask(GL_TRUE);
  draw_grown(highlight.ShownWidth());
  context.ClearMask();
}

const Geometry& MeshPass::SurfaceOf(const VisibleMesh& mesh) {
  // The key shares ownership, so a model outlives its last renderer until `Draw` prunes it. The
  // reference returned holds until then.
  std::unique_ptr<Geometry>& geometry = buffers_[mesh.Source->Model.Shared()].Surface;
  if (!geometry) geometry = Upload(mesh.Source->Model->Mesh());
  return *geometry;
}

const Geometry& MeshPass::WeldedOf(const VisibleMesh& mesh) {
  std::unique_ptr<Geometry>& geometry = buffers_[mesh.Source->Model.Shared()].Welded;
  if (!geometry) geometry = Upload(WithSharedNormals(mesh.Source->Model->Mesh()));
  return *geometry;
}

}  // namespace Pellmar::Engine
