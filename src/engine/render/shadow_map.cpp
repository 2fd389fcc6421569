/*
 * Draws the shadow casters, as seen along the light, into a small map of heights and blurs it for
 * soft edges. `Update` picks the casters, has `Fit` lay the map over them, turns each into a flat
 * polygon and renders the map again only when the vertices have changed. `Apply` then hands the
 * map and its transform to a shader. Everything is in view space, so the light keeps its slant on
 * the screen wherever the camera turns.
 */
#include "engine/render/shadow_map.h"

#include <glm/ext/matrix_transform.hpp>
#include <ranges>

#include "engine/gl/gl.h"
#include "engine/gl/shader.h"
#include "engine/render/mesh_renderer.h"

namespace Pellmar::Engine {
namespace {

constexpr int MapSize = 256;
constexpr int MapUnit = 1;
/// How far the light moves across the screen for each unit of depth.
constexpr Vec2 LightSlant{0.26F, -0.36F};

// In texels: the empty border that the blur needs, the depth over which a shadow comes to full strength, and the least
// depth that the map's heights span.
constexpr float Margin = 5;
constexpr float FadeDepth = 9;
constexpr float LeastRange = 64;

/// A caster's height is that of a point this share of its radius behind its centre.
constexpr float CasterSink = 0.2F;

bool Casts(const VisibleMesh& mesh) {
  return mesh.Source->CastShadows && !mesh.Source->Material.IsBackdrop();
}

/// Reorders the points and appends the corners of the convex polygon round them.
void AppendOutline(std::span<Vec2> points, float height, std::vector<Vec3>& corners) {
  // Sorted from left to right, the points are walked forth for one side of the polygon and back
  // for the other. A point stays only while the path turns left at it, so duplicates and points on
  // a straight line drop out: of (0,0), (1,0), (2,0) the middle one goes.
  std::ranges::sort(points, {}, [](Vec2 point) { return std::pair(point.x, point.y); });
  const auto append_side = [&](auto&& ordered) {
    const std::size_t first = corners.size();
    for (const Vec2& point : ordered) {
      while (corners.size() >= first + 2) {
        const Vec2 last = Vec2(corners.back()) - point;
        const Vec2 before = Vec2(corners[corners.size() - 2]) - point;
        if (before.x * last.y > before.y * last.x) break;
        corners.pop_back();
      }
      corners.emplace_back(point, height);
    }
    // The last point of each side is the first of the other. Points that all lie on one line leave
    // two corners, and so no triangle.
    corners.pop_back();
  };
  append_side(points);
  append_side(points | std::views::reverse);
}

void Blur(const RenderTarget& from, const RenderTarget& to, Vec2 direction) {
  const Shader& shader = Shader::Get("Blur");
  to.Bind();
  from.BindAsTexture(0);
  shader.Use();
  shader.Set("uStep", direction / static_cast<float>(MapSize));
  DrawFullScreen();
}

}  // namespace

ShadowMap::ShadowMap() : geometry_({sizeof(Vec3), {{0, 3, 0}}}) {}

Vec3 ShadowMap::LightDirection() {
  return {LightSlant, 1};
}

void ShadowMap::Update(std::span<const VisibleMesh> meshes, float grain) {
  std::vector<const VisibleMesh*> casters;
  for (const VisibleMesh& mesh : meshes) {
    if (grain > 0 && Casts(mesh)) casters.push_back(&mesh);
  }
  // A grain of 0 or less lets no mesh cast, which turns the shadows off. The old map stays, and
  // `Apply` sends a strength of 0.
  empty_ = casters.empty();
  if (empty_) return;

  Fit(casters, grain);
  vertices_.clear();
  indices_.clear();
  for (const VisibleMesh* caster : casters) AddCaster(*caster);
  // `Fit` has renewed the transform and sharpness by now, so these are current even when the map
  // is kept.
  if (vertices_ != rendered_vertices_) Render();
}

void ShadowMap::Prepare() {
  vertices_.assign(3, Vec3(0));
  indices_ = {0, 1, 2};
  Render();
  // The map holds only a triangle of no area, so it must not count as shadow.
  empty_ = true;
}

void ShadowMap::Fit(std::span<const VisibleMesh* const> casters, float grain) {
  Mat4 along_light(1);
  // Shears space so that points on one ray of light share x and y: (0.26, -0.36, 1) lands on (0,
  // 0, 1), straight behind the origin.
  along_light[2] = Vec4(-LightSlant, 1, 0);
  const auto place_of = [&](const VisibleMesh* caster) { return Vec3(along_light * Vec4(caster->Center, 1)); };

  Bounds reach{place_of(casters.front()), place_of(casters.front())};
  for (const VisibleMesh* caster : casters) {
    // The shear stretches a sphere by up to 1.063 along an axis; the length of the light's
    // direction, about 1.094, covers that.
    const float radius = caster->Radius * glm::length(LightDirection());
    reach.Include(place_of(caster) - radius);
    reach.Include(place_of(caster) + radius);
  }
  const Vec3 size = reach.Size();
  // Of 256 texels, 245 are left for the casters after both margins and one spare for the rounding
  // down of the origin. With a grain of 1, a reach of 100 keeps texels of 1, while 490 needs
  // texels of 2.
  const float texel = std::max(grain, std::max(size.x, size.y) / (MapSize - 2 * Margin - 1));
  const float range = std::max(size.z, LeastRange * texel);

  // Moving by whole texels keeps still shadows from shimmering.
  origin_ = glm::floor(Vec2(reach.Min) / texel - Margin) * texel;
  extent_ = texel * MapSize;
  // A height difference times this reaches 1 at a depth of 9 grains: with a range of 64 and a
  // grain of 1, 9/64 times 64/9.
  sharpness_ = range / (FadeDepth * grain);
  covered_ = Rect::Between({0, 0}, (Vec2(reach.Max) - origin_ + Margin * texel) / extent_);
  // Depth is turned round: the farthest reach becomes height 0, and what is nearer to the viewer
  // stands higher.
  view_to_map_ = glm::scale(Mat4(1), 1.0F / Vec3(extent_, extent_, -range)) *
                 glm::translate(Mat4(1), -Vec3(origin_, reach.Max.z)) * along_light;
}

void ShadowMap::AddCaster(const VisibleMesh& caster) {
  const std::vector<Vec3>& hull = caster.Source->Model->Hull();
  if (hull.size() < 3) return;
  const Mat4 to_map = view_to_map_ * caster.ModelView;
  std::array<Vec2, Model::MaxHullPoints> storage{};
  // Hull points beyond the storage's size are left out.
  const std::span<Vec2> points = std::span(storage).first(std::min(hull.size(), storage.size()));
  for (std::size_t i = 0; i < points.size(); ++i) points[i] = to_map * Vec4(hull[i], 1);

  const auto first = static_cast<std::uint32_t>(vertices_.size());
  const float height = (view_to_map_ * Vec4(caster.Center + Vec3(0, 0, caster.Radius * CasterSink), 1)).z;
  AppendOutline(points, height, vertices_);
  // A fan round the first corner fills the polygon, which works because it is convex. Four corners
  // give the triangles 0 1 2 and 0 2 3.
  for (std::uint32_t corner = first + 2; corner < vertices_.size(); ++corner) {
    indices_.insert(indices_.end(), {first, corner - 1, corner});
  }
}

void ShadowMap::Render() {
  rendered_vertices_ = vertices_;
  map_.Resize(MapSize, MapSize);
  scratch_.Resize(MapSize, MapSize);

  map_.Bind();
  glClearColor(0, 0, 0, 0);
  glClear(GL_COLOR_BUFFER_BIT);
  Shader::Get("ShadowCaster").Use();
  geometry_.Upload(std::as_bytes(std::span(vertices_)), indices_);
  glEnable(GL_BLEND);
  // Where casters overlap, the highest one stays, whatever the order in which they are drawn.
  glBlendEquation(GL_MAX);
  geometry_.Draw();
  // Left at the maximum, later blending would go wrong; left on, blending would mix the blur with
  // the targets' old contents.
  glBlendEquation(GL_FUNC_ADD);
  glDisable(GL_BLEND);

  // A target cannot be read while it is drawn into, so the sideways pass goes to `scratch_` and
  // the upright one brings the result back to `map_`.
  Blur(map_, scratch_, {1, 0});
  Blur(scratch_, map_, {0, 1});
}

void ShadowMap::Apply(const Shader& shader) const {
  map_.BindAsTexture(MapUnit);
  shader.Set("uShadowMap", MapUnit);
  shader.Set("uViewToShadow", view_to_map_);
  shader.Set("uShadowSharpness", sharpness_);
  shader.Set("uShadowStrength", empty_ ? 0.0F : 1.0F);
}

}  // namespace Pellmar::Engine
