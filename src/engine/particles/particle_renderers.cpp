/*
 * Turns the looks of a particle system into textured quads, by one of two routes. On a canvas, the
 * screen positions are mapped into the root canvas's space and added to its mesh; in the world,
 * they are projected back to the system's depth and drawn in batches. Both start from `QuadOf` and
 * read the place that the system measured in its last step.
 */
#include "engine/particles/particle_renderers.h"

#include "engine/canvas/canvas.h"
#include "engine/particles/particle_system.h"

namespace Pellmar::Engine {

PELLMAR_REGISTER(UIParticleSystem)
PELLMAR_REGISTER(WorldParticles)

namespace {

/// The screen positions of a particle's corners, in a `GraphicQuad`.
GraphicQuad QuadOf(const ParticleLook& look, bool additive) {
  const SpriteRegion region =
      look.Picture != nullptr ? look.Picture->Region(look.FullWidth / look.Picture->Size().x) : Sprite::White();
  const auto corner = [&](float x, float y) {
    // Maps 0 to 1 onto -1 to 1, since `Right` and `Up` reach from the centre to an edge: x = 0
    // gives the centre minus `Right`.
    return GraphicVertex{look.Center + look.Right * (2 * x - 1) + look.Up * (2 * y - 1),
                         glm::mix(region.UvMin, region.UvMax, Vec2(x, y)), look.Tint};
  };
  return {region.Page, {corner(0, 0), corner(0, 1), corner(1, 1), corner(1, 0)}, additive};
}

}  // namespace

void UIParticleSystem::Emit(GraphicMesh& mesh) {
  const ParticleSystem* system = RunningOn<ParticleSystem>(GetNode());
  const Canvas* canvas = Canvas::RootOf(GetNode());
  if (system == nullptr || canvas == nullptr || system->ParticleCount() == 0) return;

  // Far enough apart for a precise measure of the canvas's axes.
  constexpr float Probe = 256;
  const Vec2 anchor = system->Place().Point;
  // Three converted points describe the whole mapping from screen to canvas, so the corners below
  // need no conversion of their own.
  const auto origin = canvas->ScreenToLocal(canvas->GetNode(), anchor);
  const auto right = canvas->ScreenToLocal(canvas->GetNode(), anchor + Vec2(Probe, 0));
  const auto up = canvas->ScreenToLocal(canvas->GetNode(), anchor + Vec2(0, Probe));
  if (!origin || !right || !up) return;

  const std::optional<Rect> bounds = Bounds ? std::optional(ScreenRectOf(*Bounds)) : std::nullopt;
  for (const ParticleLook& look : system->Looks()) {
    // Only the centre is tested: a particle is drawn whole or not at all.
    if (bounds && !bounds->Contains(look.Center)) continue;
    GraphicQuad& quad = mesh.Quads.emplace_back(QuadOf(look, system->Additive));
    for (GraphicVertex& corner : quad.Corners) {
      // The offset from the anchor in units of `Probe`: a corner 64 pixels to the right gives x =
      // 0.25, a quarter of the way from `origin` to `right`.
      const Vec2 probes = (corner.Position - anchor) / Probe;
      corner.Position = *origin + (*right - *origin) * probes.x + (*up - *origin) * probes.y;
      corner.Tint = corner.Tint * Color;
    }
  }
}

int WorldParticles::DrawOrder() const {
  const ParticleSystem* system = RunningOn<ParticleSystem>(GetNode());
  return system != nullptr ? system->Order : 0;
}

bool WorldParticles::IsSeenBy(const Camera& camera) const {
  const ParticleSystem* system = RunningOn<ParticleSystem>(GetNode());
  return system != nullptr && system->ParticleCount() > 0 && system->Place().Viewer == &camera &&
         system->Place().Depth > 0;
}

void WorldParticles::Draw(DrawContext& context) {
  const ParticleSystem& system = *Get<ParticleSystem>();
  std::vector<FlatVertex> corners;
  const Texture* page = nullptr;
  // Draws the corners gathered so far in one call. A change of texture page has to flush first, as
  // a call takes a single page; the particles keep their order.
  const auto flush = [&] {
    if (!corners.empty() && page != nullptr) context.DrawQuads(corners, *page);
    corners.clear();
  };

  context.SetDepthTest(system.BehindMeshes);
  for (const ParticleLook& look : system.Looks()) {
    const GraphicQuad quad = QuadOf(look, system.Additive);
    if (quad.Source != page) flush();
    page = quad.Source;
    for (const GraphicVertex& corner : quad.Corners) {
      corners.push_back({context.Viewer.ScreenToWorld({corner.Position, system.Place().Depth}), corner.Uv,
                         PackPremultiplied(corner.Tint, quad.Additive)});
    }
  }
  flush();
}

}  // namespace Pellmar::Engine
