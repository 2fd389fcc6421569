/*
 * Draws two things that are laid over a camera's picture: a full-screen material, and a plane that
 * receives the meshes' shadows. The plane is worked out in view space, where the shadow map and
 * its light live, and needs that map to be up to date.
 */
#include "engine/render/screen_pass.h"

#include "engine/core/input.h"
#include "engine/core/scenes.h"
#include "engine/gl/geometry.h"
#include "engine/gl/shader.h"
#include "engine/render/shadow_map.h"

namespace Pellmar::Engine {

PELLMAR_REGISTER(ScreenPass)
PELLMAR_REGISTER(ShadowCatcher)

Ref<ScreenPass> ScreenPass::Find(std::string_view name) {
  // Where several share the name, the first one found wins.
  for (const Ref<ScreenPass>& pass : Scenes::FindAll<ScreenPass>(Search::All)) {
    if (pass->GetNode().Name() == name) return pass;
  }
  return nullptr;
}

void ScreenPass::Draw(DrawContext& context) {
  context.SetDepthTest(false);
  Material.Apply().Set("uScreenSize", Screen::Size());
  DrawFullScreen();
}

void ShadowCatcher::Draw(DrawContext& context) {
  constexpr float LeastSlope = 0.01F;
  const Vec3 point = context.View * Vec4(GetNode().Position(), 1);
  const Vec3 normal = context.View * Vec4(GetNode().Rotation() * Normal, 0);
  const float slope = glm::dot(ShadowMap::LightDirection(), normal);
  // Light that runs almost along the plane would meet it far away or nowhere, and the division by
  // `slope` below would blow up.
  if (context.Shadows.IsEmpty() || std::abs(slope) < LeastSlope) return;

  // Follows the light from a point of the map to the plane: 6 away along the normal, at a slope of
  // 0.5, is met at 12.
  const auto corner = [&](Vec2 uv) {
    const Ray light{context.Shadows.RayOrigin(uv), ShadowMap::LightDirection()};
    return FlatVertex{light.At(glm::dot(point - light.Origin, normal) / slope), uv,
                      PackPremultiplied(Color::White().WithAlpha(Strength))};
  };
  const Vec2 min = context.Shadows.Covered().Min();
  const Vec2 max = context.Shadows.Covered().Max();
  const Shader& shader = Shader::Get("ShadowCatcher");
  shader.Use();
  context.Shadows.Apply(shader);
  context.DrawQuads(std::array{corner(min), corner({min.x, max.y}), corner(max), corner({max.x, min.y})}, shader,
                    glm::inverse(context.View));
}

}  // namespace Pellmar::Engine
