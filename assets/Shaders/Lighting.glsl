// The toy lighting. The lamps are fixed to the line of sight, so an item looks the same anywhere on any camera.
// An item's triangles are a few pixels each, so all but the highlight is worked out at their corners.
#ifdef VERTEX
#include "MeshInstance.glsl"
#include "ShadowLookup.glsl"
out vec3 vShine;  // how far the normal is from the highlight's, and the highlight's strength

const vec3 KeyDirection = vec3(-0.42, 0.56, 0.714);
const vec3 KeyColor = vec3(0.72, 0.66, 0.54);
const vec3 FillDirection = vec3(0.80, -0.45, 0.40);
const vec3 FillColor = vec3(0.09, 0.13, 0.22);
const vec3 Ambient = vec3(0.47, 0.46, 0.51);
const vec3 RimColor = vec3(0.80, 0.90, 1.0);
const vec2 HighlightNormal = vec2(-0.31, 0.41);

struct Corner {
  vec3 Position;
  vec3 Normal;  // z points at the viewer
  vec3 Albedo;
  float Lit;
};

Corner PlaceCorner(float gloss) {
  Corner corner;
  corner.Position = ViewPosition();
  vec3 toward = TowardViewer(corner.Position);
  vec3 right = normalize(vec3(-toward.z, 0.0, toward.x));
  corner.Normal = ViewNormal() * mat3(right, cross(right, toward), toward);
  corner.Albedo = aSurface.rgb * aTint.rgb * (1.0 + aTint.a) + aTint.a * 0.7;
  corner.Lit = 1.0 - ShadowAt(corner.Position);
  vShine = vec3(corner.Normal.xy - HighlightNormal, gloss * corner.Lit * step(0.0, corner.Normal.z));
  gl_Position = uProjection * vec4(corner.Position, 1.0);
  return corner;
}

vec3 Light(Corner corner, vec3 albedo) {
  float key = clamp(dot(corner.Normal, KeyDirection) * 0.8 + 0.2, 0.0, 1.0) * (0.12 + 0.88 * corner.Lit);
  float fill = max(dot(corner.Normal, FillDirection), 0.0);
  float edge = 1.0 - clamp(corner.Normal.z, 0.0, 1.0);
  // The shaded side deepens in colour instead of going grey.
  vec3 deep = albedo * (0.62 + 0.38 * albedo);
  return deep * (Ambient * (0.8 + 0.2 * corner.Lit) + FillColor * fill) + albedo * KeyColor * key +
         RimColor * (0.35 + albedo * 0.65) * (edge * edge * fill * corner.Lit * 0.55);
}
#endif

#ifdef FRAGMENT
in vec3 vShine;

float Shine() {
  float away = dot(vShine.xy, vShine.xy);
  float sheen = max(1.0 - away * 4.0, 0.0);
  float glint = max(1.0 - away * 20.0, 0.0);
  return vShine.z * (sheen * sheen * 0.2 + glint * glint * 0.85);
}
#endif
