// The toy lighting. The lamps are fixed to the line of sight, so an item looks the same anywhere on any camera.
#include "ShadowLookup.glsl"

#ifdef VERTEX
#include "MeshInstance.glsl"
out vec3 vNormal;  // z points at the viewer
out vec4 vSurface;
out vec3 vShadow;

vec3 PrepareLighting() {
  vec3 position = ViewPosition();
  vec3 toward = TowardViewer(position);
  vec3 right = normalize(vec3(-toward.z, 0.0, toward.x));
  vNormal = ViewNormal() * mat3(right, cross(right, toward), toward);
  vSurface = vec4(aSurface.rgb * aTint.rgb * (1.0 + aTint.a) + aTint.a * 0.7, aSurface.a);
  vShadow = ShadowPlace(position);
  gl_Position = uProjection * vec4(position, 1.0);
  return position;
}
#endif

#ifdef FRAGMENT
in vec3 vNormal;
in vec4 vSurface;
in vec3 vShadow;

const vec3 KeyDirection = vec3(-0.42, 0.56, 0.714);
const vec3 KeyHalfway = vec3(-0.31, 0.41, 0.858);
const vec3 KeyColor = vec3(0.72, 0.66, 0.54);
const vec3 FillDirection = vec3(0.80, -0.45, 0.40);
const vec3 FillColor = vec3(0.09, 0.13, 0.22);
const vec3 Ambient = vec3(0.42, 0.42, 0.47);
const vec3 RimColor = vec3(0.80, 0.90, 1.0);

vec3 Light(vec3 albedo, float gloss) {
  vec3 normal = normalize(vNormal);
  float lit = 1.0 - ShadowAt(vShadow);
  float key = clamp(dot(normal, KeyDirection) * 0.8 + 0.2, 0.0, 1.0) * (0.12 + 0.88 * lit);
  float fill = max(dot(normal, FillDirection), 0.0);

  // Light that has passed through the material: the shaded side deepens in colour instead of going grey.
  vec3 deep = albedo * (0.62 + 0.38 * albedo);
  vec3 color = deep * (Ambient * (0.8 + 0.2 * lit) + FillColor * fill) + albedo * KeyColor * key;

  float edge = 1.0 - clamp(normal.z, 0.0, 1.0);
  color += RimColor * (0.35 + albedo * 0.65) * (edge * edge * fill * lit * 0.62);

  float facing = max(dot(normal, KeyHalfway), 0.0);
  float sheen = facing * facing;
  sheen *= sheen;
  sheen *= sheen;
  sheen *= sheen;
  float glint = clamp(sheen * 3.2 - 1.9, 0.0, 1.0);
  return color + gloss * lit * (sheen * 0.14 + glint * glint * gloss * 0.62);
}
#endif
